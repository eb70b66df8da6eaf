#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Data.h"
#include "statutory/RegistoFixo.h"

class Mapas;

// The personnel tables file ("Quadros de Pessoal") of a year: the firm, its establishments, the
// collective agreements in force and one record per employee with October's pay and hours, in
// the fixed layout of records 00, 10, 20, 30 and 40 that the official personnel-tables
// application reads. How each amount and hour count is taken from the processings is told at
// the top of System/SQL/MapaQuadrosPessoal.SQL.

inline constexpr std::string_view TituloQuadrosPessoal = "Quadros de Pessoal";
inline constexpr std::string_view ScriptQuadrosPessoal = "MapaQuadrosPessoal.SQL";
inline constexpr int AnoMinimoQuadrosPessoal = 1900;
inline constexpr int AnoMaximoQuadrosPessoal = 2100;

// One row of the script: an employee's establishment, agreement (its personnel-tables code)
// and October's figures.
struct LinhaQuadrosPessoal {
  int funcionario = 0;
  int estabelecimento = 0;
  std::string irt;
  double base = 0, diuturnidades = 0, regulares = 0, extra = 0, irregulares = 0;
  double horasNormais = 0, horasExtra = 0, horasFalta = 0;
};

// The firm record's fields the file carries (firm, of the common database).
struct FirmaQuadrosPessoal {
  std::string codigo;  // three digits, for messages
  std::string contacto, telefone, email, nif, nome, morada, localidade, codigoPostal;
  std::string codDisConFre, actividade, naturezaJuridica;
  double anoConstituicao = 0, pessoas = 0, capital = 0;
  double capitalNacional = 0, capitalEstrangeiro = 0, capitalPublico = 0, vendas = 0;
};

struct EstabelecimentoQuadrosPessoal {
  int codigo = 0;
  std::string nome, morada, localidade, codigoPostal, telefone, codDisConFre, contribuinte;
  std::string actividade;
  double pessoas = 0;
};

// The employee record's fields, with the personnel-tables codes of its category, profession and
// qualification, and the codes of its situation and contract (empty when the record's code is
// not in its table).
struct FuncionarioQuadrosPessoal {
  std::string nome;
  Data nascimento, admissao, promocao;
  double horasSemana = 0;
  std::string sexo;
  std::string categoria, profissao, habilitacoes;
  std::string situacao, contrato;
};

// Everything the file is written from.
struct DadosQuadrosPessoal {
  int ano = 0;
  std::string versao;  // the program's, for record 00
  FirmaQuadrosPessoal firma;
  std::vector<LinhaQuadrosPessoal> linhas;  // by establishment, agreement and employee
  std::map<int, EstabelecimentoQuadrosPessoal> estabelecimentos;
  std::map<int, FuncionarioQuadrosPessoal> funcionarios;
};

// The situation digit of record 40, from the employee's row: "1" base pay, normal hours and
// some absence; "2" no pay and no hours at all (regular payments aside); "3" no base pay and no
// normal hours but seniority, overtime or irregular pay; "0" otherwise.
char DigitoSituacao(const LinhaQuadrosPessoal& linha);
// The last promotion's year-month, or "000000" when it is earlier than the admission (an empty
// promotion date with an admission date set); both empty give "189912".
std::string UltimaPromocao(Data promocao, Data admissao);

// The order number of records 40: it counts the employees of each run of equal establishment and
// agreement, 1 to 99 and then 1 again.
class NumeracaoQuadrosPessoal {
 public:
  int seguinte(int estabelecimento, std::string_view irt);

 private:
  int estabelecimento_ = -99;
  std::optional<std::string> irt_;
  int numero_ = 0;
};

// The records of the file, or, in erro, why it cannot be written (a value too wide for its
// field, a row whose employee or establishment is not on file), naming who and which field.
struct QuadrosPessoalMontado {
  FicheiroFixo ficheiro;
  std::string erro;
};
QuadrosPessoalMontado MontarQuadrosPessoal(const DadosQuadrosPessoal& dados);

// Firm tax number + "_" + year + ".txt".
std::string NomeFicheiroQuadrosPessoal(std::string_view nif, int ano);
// The official application's firm folder of the year, "C:\QP2012\Empresas\" on Windows; here
// the Windows drive is the user's folder (TID's UnidadeWindows), so it is
// unidadeWindows/QP2012/Empresas/. Empty when there is no such drive.
std::filesystem::path PastaCopiaQuadrosPessoal(std::string_view unidadeWindows, int ano);
// Why the year cannot be exported (outside 1900–2100), or empty.
std::string RecusaDoAnoQuadrosPessoal(int ano);

struct PedidoQuadrosPessoal {
  int ano = 0;
  std::filesystem::path pasta;  // where the file is written
  // The copy's folder, or empty for no copy; a folder that does not exist means no copy.
  std::filesystem::path pastaCopia;
  std::string versao;
};

struct ResultadoQuadrosPessoal {
  ResultadoExportacao exportacao;  // the file, or why nothing was written
  std::filesystem::path copia;     // the copy written, or empty
};

// Reads the year's data through the report frame (the script over the firm's processings, then
// the master tables) and writes the file whole, or nothing; then the copy, whose failure is
// silent. The frame's query and memory tables are closed at the end.
ResultadoQuadrosPessoal ExportarQuadrosPessoal(Mapas& mapas, std::string_view firmaCorrente,
                                               const PedidoQuadrosPessoal& pedido);
