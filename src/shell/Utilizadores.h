#pragma once

#include <string_view>

class Tabela;

// The upkeep of Utilizadores (the dataset TableUsers) behind the users page and its dialog.
// Names are kept in capitals; keys only in their protected form. The users flagged Lock
// (SUPERVISOR and NORMAL) keep their name and rights and cannot be deleted.

enum class ResultadoUtilizador { Gravado, NomeVazio, NomeRepetido, NaoGravado };

// Adds a user. An empty name sounds the warning; a name in use is told to the user.
ResultadoUtilizador InserirUtilizador(Tabela& users, std::string_view nome, std::string_view chave,
                                      bool supervisor);
// Rewrites the current user; an empty key keeps the stored one. A name that another user has
// is refused by the table's unique index, whose error the data module reports.
ResultadoUtilizador AlterarUtilizador(Tabela& users, std::string_view nome, std::string_view chave,
                                      bool supervisor);
// False, after telling why, when the current user is protected.
bool UtilizadorApagavel(Tabela& users);
