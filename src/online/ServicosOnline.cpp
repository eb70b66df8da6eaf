#include "online/ServicosOnline.h"

#include <algorithm>
#include <cctype>

#include "shell/Interacao.h"

namespace fs = std::filesystem;

std::string MensagemDoCodigo(int codigo, const std::string& servidor) {
  switch (codigo) {
    case codigo::FicheirosIguais:
      return "Os ficheiros são iguais.\r\n\r\nNão existe nenhuma actualização de momento.";
    case codigo::OrigemNaoEncontrada:
      return "Não foi possível encontrar\r\no ficheiro de origem.\r\n\r\nA operação foi "
             "cancelada.\r\n\r\nTente mais tarde por favor.";
    case codigo::OrigemVazia:
      return "Erro de acesso ao ficheiro origem. Reportado\r\num comprimento de 0 bytes.\r\n\r\nA "
             "operação foi cancelada.\r\n\r\nTente mais tarde por favor.";
    case codigo::DestinoNaoGravado:
      return "Não foi possível gravar o\r\nficheiro de destino.\r\n\r\nA operação foi "
             "cancelada.\r\n\r\nTente mais tarde por favor.";
    case codigo::ErroDeLeitura:
      return "Erro de leitura.\r\n\r\nPor favor tente mais tarde.";
    case codigo::ErroDeEscrita:
      return "Erro de escrita.\r\n\r\nPor favor tente mais tarde.";
    case codigo::SemLigacao:
      return "Não foi possível conectar a\r\n" + servidor + "\r\n\r\nPor favor tente mais tarde.";
    case codigo::NaoEncontrado:
      return "Não foi possível encontrar o ficheiro de origem.\r\n\r\nA operação foi "
             "cancelada.\r\n\r\nTente mais tarde por favor.";
    case codigo::SemFicheiroIni:
      return "Não foi possível encontrar o ficheiro INI de controle.\r\n\r\nA operação foi "
             "cancelada.\r\n\r\nTente mais tarde por favor.";
    case codigo::SemVersaoNova:
      return "Não existe nenhuma versão nova neste momento.";
    case codigo::InformacaoNaoAutentica:
      return "O ficheiro de controle recebido não tem uma assinatura\r\ndigital válida do "
             "fabricante e foi apagado.\r\n\r\nA operação foi cancelada.\r\n\r\nTente mais "
             "tarde por favor.";
    case codigo::ProgramaNaoAutentico:
      return "O programa não é o publicado pelo fabricante:\r\na verificação da sua "
             "autenticidade falhou.\r\n\r\nO programa não foi executado.";
    case codigo::ProgramaNaoIniciado:
      return "Não foi possível iniciar o programa.\r\n\r\nA operação foi cancelada.";
    default:
      return {};
  }
}

int TipoDoCodigo(int codigo) {
  if (codigo == codigo::FicheirosIguais) return mtAviso;
  if (codigo == codigo::SemVersaoNova) return mtInformacao;
  return mtErro;
}

void MostrarMensagemDoCodigo(int codigo, const std::string& servidor) {
  const std::string texto = MensagemDoCodigo(codigo, servidor);
  if (!texto.empty()) MostrarMensagem(texto, static_cast<TipoMensagem>(TipoDoCodigo(codigo)), mbOK);
}

int IniciarVerificado(const ServicosOnline& servicos, const fs::path& programa,
                      const std::string& sha256) {
  std::error_code erro;
  fs::permissions(programa, fs::perms::owner_exec | fs::perms::owner_read, fs::perm_options::add,
                  erro);
  // Checked again at the last moment: only the file the digest covers is started.
  if (!DigestConfere(programa, sha256)) return codigo::ProgramaNaoAutentico;
  if (erro || !servicos.iniciar || !servicos.iniciar(programa)) return codigo::ProgramaNaoIniciado;
  return codigo::SemErro;
}

std::optional<std::string> BaseDoServidor(const std::string& endereco) {
  std::string resto;
  for (const std::string_view esquema : {"http://", "https://"}) {
    if (endereco.size() > esquema.size() &&
        std::equal(esquema.begin(), esquema.end(), endereco.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      resto = endereco.substr(esquema.size());
    }
  }
  const bool valido =
      !resto.empty() && resto.front() != '/' &&
      std::ranges::none_of(endereco, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
  if (!valido) return {};
  return endereco.ends_with('/') ? endereco : endereco + "/";
}
