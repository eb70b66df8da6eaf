#include "online/ProcurarActualizacao.h"

#include "shell/FicheiroIni.h"
#include "shell/Ficheiros.h"
#include "shell/Interacao.h"

namespace fs = std::filesystem;

namespace {

constexpr int EsperaDepoisDoInstalador = 250;

void Apagar(const fs::path& ficheiro) {
  std::error_code erro;
  fs::remove(ficheiro, erro);
}

std::string PerguntaDaVersaoNova(const std::string& versao, const std::string& data,
                                 const VersaoPublicada& publicada) {
  return "Encontra-se disponível uma nova versão do programa:\r\n\r\n    Versão em execução: " +
         versao + " de " + data + "\r\n\r\n         Versão disponível: " + publicada.versao +
         " de " + publicada.data + "\r\n\r\n      Deseja fazer o download da nova versão ?";
}

}  // namespace

std::string InformacaoDaVersao(const VersaoPublicada& versao) {
  namespace vp = versao_publicada;
  return "[" + std::string(vp::Secao) + "]\r\n" + std::string(vp::Build) + "=" +
         std::to_string(versao.build) + "\r\n" + std::string(vp::Versao) + "=" + versao.versao +
         "\r\n" + std::string(vp::Data) + "=" + versao.data + "\r\n" + std::string(vp::Sha256) +
         "=" + versao.sha256 + "\r\n";
}

VerificacaoDeVersao VerificarVersaoPublicada(ServicosOnline& servicos, std::int32_t build,
                                             const fs::path& pasta, std::string_view id) {
  const std::string nome = std::string(id) + ".ini";
  const fs::path informacao = pasta / nome;
  Apagar(informacao);
  VerificacaoDeVersao resultado;
  resultado.codigo =
      servicos.descarregador.Descarregar(servicos.base, nome, pasta, TamanhoMaximoInformacao);
  if (resultado.codigo != codigo::SemErro) return resultado;
  std::error_code erro;
  if (!fs::is_regular_file(informacao, erro)) {
    resultado.codigo = codigo::SemFicheiroIni;
    return resultado;
  }
  const auto bytes = LerFicheiro(informacao);
  if (!bytes || !AssinaturaConfere(*bytes, servicos.chave)) {
    Apagar(informacao);
    resultado.codigo = codigo::InformacaoNaoAutentica;
    return resultado;
  }
  namespace vp = versao_publicada;
  const FicheiroIni ini(informacao, "RzVersionControlIni");
  VersaoPublicada& publicada = resultado.publicada;
  publicada.build = ini.lerInteiro(vp::Secao, vp::Build, 0);
  publicada.versao = ini.lerTexto(vp::Secao, vp::Versao, vp::VersaoOmissao);
  publicada.data = ini.lerTexto(vp::Secao, vp::Data, vp::DataOmissao);
  publicada.sha256 = ini.lerTexto(vp::Secao, vp::Sha256, "");
  if (build >= publicada.build) resultado.codigo = codigo::SemVersaoNova;
  return resultado;
}

int ProcurarActualizacao(ServicosOnline& servicos, std::int32_t build, bool iniciarInstalador,
                         const fs::path& pasta, std::string_view id,
                         const std::string& dataPublicacao, const std::string& versao) {
  const VerificacaoDeVersao verificacao = VerificarVersaoPublicada(servicos, build, pasta, id);
  if (verificacao.codigo != codigo::SemErro) {
    MostrarMensagemDoCodigo(verificacao.codigo, servicos.base);
    return verificacao.codigo;
  }
  // Nobody to answer: nothing is downloaded.
  if (!InteracaoActual().interactiva()) return codigo::Cancelado;
  if (MostrarMensagem(PerguntaDaVersaoNova(versao, dataPublicacao, verificacao.publicada),
                      mtInformacao, mbSim | mbNao, {}, mbSim) != mbSim) {
    return codigo::Cancelado;
  }

  const std::string nome = std::string(id) + ".exe";
  const fs::path instalador = pasta / nome;
  Apagar(instalador);
  int resultado = servicos.descarregador.Descarregar(servicos.base, nome, pasta);
  if (servicos.esperar) servicos.esperar(EsperaDepoisDoInstalador);
  std::error_code erro;
  if (resultado != codigo::SemErro || !fs::is_regular_file(instalador, erro)) {
    // The user asked for the download: its failure is told as well.
    MostrarMensagemDoCodigo(resultado, servicos.base);
    return resultado;
  }
  if (!DigestConfere(instalador, verificacao.publicada.sha256)) {
    Apagar(instalador);
    MostrarMensagemDoCodigo(codigo::ProgramaNaoAutentico, servicos.base);
    return codigo::ProgramaNaoAutentico;
  }
  if (!iniciarInstalador) return resultado;
  if (MostrarMensagem(
          "O programa irá agora ser encerrado para continuar com a instalação da nova versão.",
          mtInformacao, mbOK | mbCancelar, {}, mbOK) != mbOK) {
    return codigo::Cancelado;
  }
  if (servicos.esperar) servicos.esperar(0);
  resultado = IniciarVerificado(servicos, instalador, verificacao.publicada.sha256);
  if (resultado != codigo::SemErro) {
    if (resultado == codigo::ProgramaNaoAutentico) Apagar(instalador);
    MostrarMensagemDoCodigo(resultado, servicos.base);
    return resultado;
  }
  return codigo::InstaladorIniciado;
}
