#pragma once

#include <string_view>

class TDM;
class TID;

enum class ResultadoSessao { Aberta, UtilizadorDesconhecido, ChaveErrada };

// The login check: looks the name up in Utilizadores without regard to case (an empty name is
// the user "Normal"), checks the key and, when both match, opens the user's session in id. A key
// stored by an earlier version is replaced by its protected form on the way. Unknown users and
// wrong keys are told to the user; the session is then left as it was.
ResultadoSessao IniciarSessao(TDM& dm, TID& id, std::string_view nome, std::string_view chave);
