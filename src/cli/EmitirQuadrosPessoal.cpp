// exportar-quadros-pessoal: the personnel tables file of a year (October, every establishment)
// written whole into the folder the command line names.

#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "reports/Mapas.h"
#include "shell/TID.h"
#include "statutory/QuadrosPessoal.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

// Checks every option and the destination folder before opening the firm, then exports the year
// and prints the path of the file written.
int EmitirQuadrosPessoal(const LinhaDeComando& linha) {
  const auto& o = linha.opcoes;
  if (!o.contains("firma")) return ErroDeUtilizacao("falta --firma.");
  const auto firma = CodigoFirmaDaOpcao(o.at("firma"));
  if (!firma) return ErroDeUtilizacao("--firma inválida: " + o.at("firma") + " (1 a 999).");
  if (!o.contains("ano")) return ErroDeUtilizacao("falta --ano.");
  std::optional<int> ano;
  // Presence was checked just above, so an empty text here guarantees that ano holds a value for
  // the export below.
  if (const std::string erro =
          LerInteiro(linha, "ano", AnoMinimoQuadrosPessoal, AnoMaximoQuadrosPessoal, ano);
      !erro.empty())
    return ErroDeUtilizacao(erro);
  if (!o.contains("destino") || o.at("destino").empty())
    return ErroDeUtilizacao("falta --destino.");
  std::error_code falha;
  // Made absolute first, so the check and the export receive the same full path. With the error
  // code a failure does not throw; it gives an empty path, which then goes to the folder check.
  const fs::path destino = fs::absolute(o.at("destino"), falha);
  if (const std::string recusa = RecusaDaPasta(destino); !recusa.empty())
    return Recusar(ParaConsola(recusa));

  const auto aberta = AbrirFirma(linha, *firma);
  if (!aberta) return SaidaErro;
  Mapas mapas(*aberta->dm, *aberta->id, aberta->estado);
  // The program version comes from the identity object of the opened installation and travels in
  // the request.
  const ResultadoQuadrosPessoal resultado =
      ExportarQuadrosPessoal(mapas, *firma, {*ano, destino, {}, aberta->id->VersaoPrograma});
  if (!resultado.exportacao.erro.empty()) {
    std::cerr << ParaConsola(resultado.exportacao.erro) << '\n';
    return SaidaErro;
  }
  std::cout << resultado.exportacao.ficheiro.string() << '\n';
  return 0;
}
