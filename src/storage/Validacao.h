#pragma once

#include <vector>

#include "storage/BaseDados.h"
#include "storage/Esquema.h"

// Checks a row against its table's schema before it is saved: required columns hold a value,
// numbers lie in their column's range (a small integer in 16 bits when no range is declared),
// texts fit their width in characters and the columns of each sequence come in order. The first
// fault found is returned with its message (code ebValidacao); a row without faults gives no
// error.
ErroBD ValidarLinha(const DefTabela& tabela, const std::vector<Valor>& valores);

// "5 não é um valor válido para o campo 'Dias'. Valores válidos entre 1 e 31"
std::string MensagemForaDoIntervalo(double numero, const std::string& legenda, double minimo,
                                    double maximo);
// "O campo 'Data Fim' não pode ser anterior ao campo 'Data Inicio'"
std::string MensagemForaDeOrdem(const std::string& primeira, const std::string& segunda);
