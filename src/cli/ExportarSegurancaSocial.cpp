// exportar-seguranca-social: the monthly remuneration declaration for social security ("DRI_…")
// of a period, or INSS's remuneration file of the period's last month, written in a folder as
// the dialog writes them.

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "reports/Mapas.h"
#include "shell/TID.h"
#include "statutory/FolhaINSS.h"
#include "statutory/MapaSegSocial.h"
#include "storage/TDM.h"

namespace {

struct Opcoes {
  std::string firma;
  Data inicio, fim;
  std::filesystem::path destino;
  bool inss = false;
};

// Reads and checks the options; the text says what is wrong, empty when nothing is.
std::string LerOpcoes(const LinhaDeComando& linha, Opcoes& opcoes) {
  const auto& o = linha.opcoes;
  if (!o.contains("firma")) return "falta --firma.";
  const auto firma = CodigoFirmaDaOpcao(o.at("firma"));
  if (!firma) return "--firma inválida: " + o.at("firma") + " (1 a 999).";
  opcoes.firma = *firma;
  for (const auto& [nome, destino] :
       {std::pair{"desde-data", &opcoes.inicio}, std::pair{"ate-data", &opcoes.fim}}) {
    if (!o.contains(nome)) return "falta --" + std::string(nome) + ".";
    const auto data = DataDaOpcao(o.at(nome));
    if (!data) {
      return "--" + std::string(nome) + " inválida: " + o.at(nome) +
             " (AAAA-MM-DD, de 1900 a 2099).";
    }
    *destino = *data;
  }
  if (opcoes.inicio > opcoes.fim) return "--desde-data é posterior a --ate-data.";
  if (!o.contains("destino") || o.at("destino").empty()) return "falta --destino.";
  opcoes.destino = o.at("destino");
  const std::string formato = o.contains("formato") ? o.at("formato") : "dri";
  if (formato != "dri" && formato != "inss")
    return "--formato inválido: " + formato + " (dri ou inss).";
  opcoes.inss = formato == "inss";
  return {};
}

// A folder made read-only on purpose takes no file, even from a user the system would let write.
bool SemEscrita(const std::filesystem::path& pasta) {
  using std::filesystem::perms;
  std::error_code falha;
  const perms permissoes = std::filesystem::status(pasta, falha).permissions();
  const perms escrita = perms::owner_write | perms::group_write | perms::others_write;
  return falha || (permissoes & escrita) == perms::none || access(pasta.c_str(), W_OK) != 0;
}

}  // namespace

int ExportarSegurancaSocial(const LinhaDeComando& linha) {
  Opcoes opcoes;
  if (const std::string erro = LerOpcoes(linha, opcoes); !erro.empty())
    return ErroDeUtilizacao(erro);
  // The folder is checked before the firm is opened: nothing runs for a file with nowhere to go.
  if (const std::string erro = RecusaDaPasta(opcoes.destino); !erro.empty()) return Recusar(erro);
  if (SemEscrita(opcoes.destino)) {
    return Recusar("A pasta de destino não aceita ficheiros (sem permissão de escrita): " +
                   opcoes.destino.string() + ". Nada foi gravado.");
  }
  const auto firma = AbrirFirma(linha, opcoes.firma);
  if (!firma) return SaidaErro;
  TDM& dm = *firma->dm;
  const EstadoPrincipal& estado = firma->estado;

  std::filesystem::path escrito;
  std::string erro;
  if (opcoes.inss) {
    const ResultadoFolhaINSS r =
        ExportarFolhaINSS(dm.DatabaseComum, dm.DatabaseFirma, estado.FirmaCorrente,
                          {opcoes.fim, opcoes.destino, LerResponsavelFolhaINSS(firma->id->Ini())});
    escrito = r.ficheiro;
    erro = r.erro;
  } else {
    Mapas mapas(dm, *firma->id, firma->estado);
    MapaSegSocial mapa(mapas);
    const ResultadoExportacao r =
        mapa.Exportar(opcoes.inicio, opcoes.fim, opcoes.destino, estado.NomeFirmaCorrente,
                      estado.NifFirmaCorrente, estado.FirmaCorrente);
    mapa.FecharTabelas();
    escrito = r.ficheiro;
    erro = r.erro;
  }
  if (!erro.empty()) {
    std::cerr << ParaConsola(erro) << '\n';
    return SaidaErro;
  }
  std::cout << std::filesystem::absolute(escrito).string() << '\n';
  return 0;
}
