// procurar-actualizacao [--servidor URL]: the first half of the program's update check: the
// server's signed information file against the running build. Nothing is downloaded besides
// that file, and nothing is started.

#include "online/ProcurarActualizacao.h"

#include <QCoreApplication>
#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "online/EnderecosOnline.h"
#include "online/ui/DescarregadorHttp.h"
#include "shell/TID.h"

int ProcurarActualizacaoCli(const LinhaDeComando& linha) {
  std::optional<std::string> base;
  if (const auto servidor = linha.opcoes.find("servidor"); servidor != linha.opcoes.end()) {
    base = BaseDoServidor(servidor->second);
    if (!base) {
      return Recusar("o servidor \"" + servidor->second +
                     "\" não é um endereço http:// ou https://.");
    }
  }
  const auto programa = AbrirPastaDoPrograma(linha);
  if (!programa) return SaidaErro;
  if (!base) base = LerEnderecosOnline(programa->Ini()).servidor;

  int argc = 1;
  char nome[] = "corvapag-cli";
  char* argv[] = {nome, nullptr};
  QCoreApplication aplicacao(argc, argv);
  DescarregadorHttp descarregador;
  ServicosOnline servicos{*base, descarregador};
  const VerificacaoDeVersao verificacao = VerificarVersaoPublicada(
      servicos, programa->BuildPrograma,
      std::filesystem::path(programa->PastaPrograma) / PastaActualizacao, IdActualizacao);

  std::cout << verificacao.codigo << '\n';
  if (verificacao.codigo == codigo::SemErro) {
    const VersaoPublicada& nova = verificacao.publicada;
    std::cout << "Encontra-se disponível uma nova versão do programa: " << nova.versao << " de "
              << nova.data << " (build " << nova.build
              << "); em execução: " << programa->VersaoPrograma << " de "
              << programa->DataPublicacao << ".\n";
    return 0;
  }
  std::cout << ParaConsola(MensagemDoCodigo(verificacao.codigo, *base)) << '\n';
  return verificacao.codigo == codigo::SemVersaoNova ? 0 : SaidaErro;
}
