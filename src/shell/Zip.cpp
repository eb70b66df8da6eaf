#include "shell/Zip.h"

#include <zip.h>

#include <array>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct FecharZip {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using Zip = std::unique_ptr<zip_t, FecharZip>;

struct FecharEntrada {
  void operator()(zip_file_t* entrada) const { zip_fclose(entrada); }
};

std::string TextoDoErro(int codigo) {
  zip_error_t erro;
  zip_error_init_with_code(&erro, codigo);
  std::string texto = zip_error_strerror(&erro);
  zip_error_fini(&erro);
  return texto;
}

std::string FalhaNoZip(const fs::path& zip, const std::string& causa) {
  return "Não foi possível criar o arquivo " + zip.string() + ".\r\n\r\n" + causa;
}

void ChamarProgresso(zip_t*, double fraccao, void* estado) {
  (*static_cast<const ProgressoZip*>(estado))(fraccao);
}

bool EntradaConfere(zip_t* zip, const EntradaZip& entrada, std::string& erro) {
  zip_stat_t dados;
  std::error_code falha;
  const auto tamanho = fs::file_size(entrada.ficheiro, falha);
  if (zip_stat(zip, entrada.nome.c_str(), 0, &dados) != 0 || falha || dados.size != tamanho) {
    erro = "O ficheiro " + entrada.nome + " não está completo no arquivo.";
    return false;
  }
  std::unique_ptr<zip_file_t, FecharEntrada> lido(zip_fopen(zip, entrada.nome.c_str(), 0));
  std::array<char, 65536> bloco;
  zip_uint64_t total = 0;
  zip_int64_t lidos = -1;
  while (lido && (lidos = zip_fread(lido.get(), bloco.data(), bloco.size())) > 0) {
    total += static_cast<zip_uint64_t>(lidos);
  }
  // zip_fread fails on the last block when the checksum does not match.
  if (lidos < 0 || total != tamanho) {
    erro = "O ficheiro " + entrada.nome + " não pode ser lido do arquivo.";
    return false;
  }
  return true;
}

}  // namespace

bool ZipConfere(const fs::path& zip, const std::vector<EntradaZip>& entradas, std::string& erro) {
  int codigo = 0;
  Zip arquivo(zip_open(zip.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
  if (!arquivo) {
    erro = "O arquivo " + zip.string() + " está danificado: " + TextoDoErro(codigo);
    return false;
  }
  for (const EntradaZip& entrada : entradas) {
    if (!EntradaConfere(arquivo.get(), entrada, erro)) return false;
  }
  return true;
}

bool CriarZip(const fs::path& destino, const std::vector<EntradaZip>& entradas,
              const OpcoesZip& opcoes, std::string& erro) {
  fs::path temporario = destino;
  temporario += ".tmp";
  std::error_code falha;
  fs::remove(temporario, falha);

  int codigo = 0;
  Zip arquivo(zip_open(temporario.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo));
  if (!arquivo) {
    erro = FalhaNoZip(destino, TextoDoErro(codigo));
    return false;
  }
  for (const EntradaZip& entrada : entradas) {
    zip_source_t* fonte = zip_source_file(arquivo.get(), entrada.ficheiro.c_str(), 0, -1);
    const zip_int64_t indice =
        fonte ? zip_file_add(arquivo.get(), entrada.nome.c_str(), fonte, ZIP_FL_OVERWRITE) : -1;
    if (indice < 0) {
      if (fonte) zip_source_free(fonte);
      erro = FalhaNoZip(destino, entrada.ficheiro.string() + ": " + zip_strerror(arquivo.get()));
      return false;
    }
    zip_set_file_compression(arquivo.get(), static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE,
                             static_cast<zip_uint32_t>(opcoes.nivel));
  }
  if (opcoes.progresso) {
    zip_register_progress_callback_with_state(arquivo.get(), 0.01, ChamarProgresso, nullptr,
                                              const_cast<ProgressoZip*>(&opcoes.progresso));
  }
  // zip_close writes the archive and frees it; on failure the archive stays ours to discard.
  if (zip_close(arquivo.get()) != 0) {
    erro = FalhaNoZip(destino, zip_strerror(arquivo.get()));
    fs::remove(temporario, falha);
    return false;
  }
  arquivo.release();

  if (!ZipConfere(temporario, entradas, erro) ||
      (opcoes.conferir && !opcoes.conferir(temporario, erro))) {
    fs::remove(temporario, falha);
    return false;
  }
  fs::rename(temporario, destino, falha);
  if (falha) {
    erro = FalhaNoZip(destino, falha.message());
    fs::remove(temporario, falha);
    return false;
  }
  return true;
}
