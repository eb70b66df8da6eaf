#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/Data.h"
#include "shell/Definicoes.h"

// The commands of corvapag-cli and what they share.

inline constexpr int SaidaErro = 1;        // the installation, the firm or the work failed
inline constexpr int SaidaUtilizacao = 2;  // a wrong command line

// A command line taken apart: the program folder, the command, the name it works on (mapa's
// NOME) and its options (without "--").
struct LinhaDeComando {
  std::string pasta;
  std::string comando;
  std::map<std::string, std::string> opcoes;
  std::string argumento = {};
};

class Mapas;
class TDM;
class TID;
struct DescricaoMapa;

// The identity object over the command line's program folder, cleared of what copies killed
// part-way left in its data folder; nothing (and a message on stderr) when the folder does not
// exist.
std::unique_ptr<TID> AbrirPastaDoPrograma(const LinhaDeComando& linha);

// Prints why the command line is wrong and the usage text on stderr; answers SaidaUtilizacao.
int ErroDeUtilizacao(const std::string& motivo);
// Prints why the command cannot run as asked (a value the installation refuses); answers
// SaidaUtilizacao. Nothing has been changed.
int Recusar(const std::string& motivo);

// A --firma value as the firm dialogs write the number: 1 to 999, three digits ("7" → "007");
// nothing when it is no firm number.
std::optional<std::string> CodigoFirmaDaOpcao(const std::string& texto);

// An integer option from minimo to maximo; nothing when it is anything else.
std::optional<int> InteiroDaOpcao(const std::string& texto, int minimo, int maximo);
// AAAA-MM-DD, from 1900 to 2099.
std::optional<Data> DataDaOpcao(const std::string& texto);

// Each reads options of a command that works on a firm; the text says what is wrong, empty
// when nothing is.
// --firma (padded to three digits) and --data, both required.
std::string LerFirmaEData(const LinhaDeComando& linha, std::string& firma, Data& data);
// An optional whole-number option from minimo to maximo; destino is left as it is when absent.
std::string LerInteiro(const LinhaDeComando& linha, const char* nome, int minimo, int maximo,
                       std::optional<int>& destino);
// --desde after --ate.
std::string RecusaDoIntervalo(int desde, int ate);

// The installation opened as the program opens it, on the firm of the command line.
struct FirmaAberta {
  std::unique_ptr<TID> id;
  EstadoPrincipal estado;
  std::unique_ptr<TDM> dm;
  ~FirmaAberta();
};
// Nothing (and why, on stderr) when the folder, the common database or the firm cannot be
// opened, or the firm does not exist.
std::unique_ptr<FirmaAberta> AbrirFirma(const LinhaDeComando& linha, const std::string& firma);

// Runs trabalho with a windowless Qt application: the renderer lays text out with Qt's fonts.
int ComAplicacaoGrafica(const std::function<int()>& trabalho);
// The print's steps of a map dialog with files in place of the preview: the map's data and its
// template, then the PDF and, when csv is named, the rows for a spreadsheet; the links undone.
// The pages written, or nothing and why on stderr.
std::optional<int> MapaEmFicheiros(Mapas& mapas, const DescricaoMapa& mapa,
                                   const std::filesystem::path& pdf,
                                   const std::filesystem::path& csv = {});

int Inicializar(const LinhaDeComando& linha);
int Processar(const LinhaDeComando& linha);
int EmitirRecibos(const LinhaDeComando& linha);
int EmitirMapa(const LinhaDeComando& linha);
int ProcessarEspecial(const LinhaDeComando& linha);
int Verificar(const LinhaDeComando& linha);
int TabelaIRT(const LinhaDeComando& linha);
int Copia(const LinhaDeComando& linha);
int Repor(const LinhaDeComando& linha);
int Manutencao(const LinhaDeComando& linha);
int ExportarSegurancaSocial(const LinhaDeComando& linha);
int ComandoRecalcularAcumulados(const LinhaDeComando& linha);
int ComandoLimparAcumulados(const LinhaDeComando& linha);
int ComandoDeclaracaoAnual(const LinhaDeComando& linha);
int EmitirQuadrosPessoal(const LinhaDeComando& linha);
int ImportarVersaoAntiga(const LinhaDeComando& linha);
int ProcurarActualizacaoCli(const LinhaDeComando& linha);
