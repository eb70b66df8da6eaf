#include "shell/Copias.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>

#include "shell/Zip.h"
#include "storage/FicheiroBaseDados.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Comum = "DbFirmas.abs";

struct DescartarZip {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using Arquivo = std::unique_ptr<zip_t, DescartarZip>;
struct FecharEntrada {
  void operator()(zip_file_t* entrada) const { zip_fclose(entrada); }
};

std::string NomeDaFirma(std::string_view firma) {
  return "Firma" + std::string(firma) + ".abs";
}

bool TerminaEm(std::string_view nome, std::string_view fim) {
  return nome.size() > fim.size() && nome.substr(nome.size() - fim.size()) == fim;
}

// The set's files in the data folder, by their plain names; empty, with erro, when one is
// missing or there is none.
std::vector<std::string> FicheirosDoConjunto(const fs::path& dados, ConjuntoCopia conjunto,
                                             std::string_view firma, std::string& erro) {
  std::vector<std::string> nomes;
  std::error_code falha;
  if (conjunto == ConjuntoCopia::Global) {
    for (const auto& entrada : fs::directory_iterator(dados, falha)) {
      const std::string nome = entrada.path().filename().string();
      if (entrada.is_regular_file(falha) && TerminaEm(nome, ".abs")) nomes.push_back(nome);
    }
    std::sort(nomes.begin(), nomes.end());
    if (nomes.empty()) erro = "Não há ficheiros de dados em " + dados.string() + ".";
    return nomes;
  }
  const std::string nome =
      conjunto == ConjuntoCopia::Comuns ? std::string(Comum) : NomeDaFirma(firma);
  if (!fs::is_regular_file(dados / nome, falha)) {
    erro = "O ficheiro " + (dados / nome).string() + " não existe.";
    return {};
  }
  return {nome};
}

// Why an archive's entry cannot be restored into the data folder, or empty.
std::string ProblemaDaEntrada(zip_t* zip, zip_uint64_t indice, const std::string& nome,
                              ConjuntoCopia conjunto, std::string_view firma) {
  if (nome.empty() || nome.find_first_of("/\\:") != std::string::npos || nome == "." ||
      nome == "..")
    return "não é um simples nome de ficheiro (tem pastas ou um caminho)";
  zip_uint8_t sistema = 0;
  zip_uint32_t atributos = 0;
  if (zip_file_get_external_attributes(zip, indice, 0, &sistema, &atributos) == 0 &&
      sistema == ZIP_OPSYS_UNIX && ((atributos >> 16) & S_IFMT) != 0 &&
      ((atributos >> 16) & S_IFMT) != S_IFREG)
    return "é uma ligação ou um ficheiro especial";
  if (!TerminaEm(nome, ".abs")) return "não é um ficheiro de dados (.abs)";
  if (conjunto == ConjuntoCopia::Comuns && nome != Comum)
    return "não é o ficheiro dos dados comuns (" + std::string(Comum) + ")";
  if (conjunto == ConjuntoCopia::FirmaCorrente && nome != NomeDaFirma(firma))
    return "não é o ficheiro da firma " + std::string(firma) + " (" + NomeDaFirma(firma) + ")";
  return {};
}

// A new folder beside the data folder, for the extracted files; removed with its contents.
class PastaDeTrabalho {
 public:
  explicit PastaDeTrabalho(const fs::path& dados) {
    std::string modelo =
        (dados.parent_path() / (dados.filename().string() + ".reposicao-XXXXXX")).string();
    if (mkdtemp(modelo.data())) caminho_ = modelo;
  }
  ~PastaDeTrabalho() {
    std::error_code falha;
    if (!caminho_.empty()) fs::remove_all(caminho_, falha);
  }
  PastaDeTrabalho(const PastaDeTrabalho&) = delete;
  PastaDeTrabalho& operator=(const PastaDeTrabalho&) = delete;
  const fs::path& caminho() const { return caminho_; }

 private:
  fs::path caminho_;
};

// Every entry of the archive checked, extracted into pasta and checked as a database; the
// names, or empty with erro.
std::vector<std::string> Extrair(const fs::path& arquivo, const fs::path& pasta,
                                 ConjuntoCopia conjunto, std::string_view firma,
                                 const ProgressoCopia& progresso, std::string& erro) {
  int codigo = 0;
  Arquivo zip(zip_open(arquivo.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
  if (!zip) {
    zip_error_t motivo;
    zip_error_init_with_code(&motivo, codigo);
    erro = "O arquivo " + arquivo.string() + " está danificado ou incompleto (" +
           zip_error_strerror(&motivo) + ").";
    zip_error_fini(&motivo);
    return {};
  }
  const zip_int64_t total = zip_get_num_entries(zip.get(), 0);
  std::vector<std::string> nomes;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(total); ++i) {
    const char* nome = zip_get_name(zip.get(), i, 0);
    const std::string texto = nome ? nome : "";
    std::string problema = ProblemaDaEntrada(zip.get(), i, texto, conjunto, firma);
    if (problema.empty() && std::find(nomes.begin(), nomes.end(), texto) != nomes.end())
      problema = "aparece mais de uma vez";
    if (!problema.empty()) {
      erro = "O arquivo " + arquivo.string() + " foi recusado: a entrada \"" + texto + "\" " +
             problema + ".";
      return {};
    }
    nomes.push_back(texto);
  }
  if (nomes.empty()) {
    erro = "O arquivo " + arquivo.string() + " não tem ficheiros de dados.";
    return {};
  }

  std::array<char, 1 << 16> bloco;
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    zip_stat_t dados;
    zip_stat_index(zip.get(), i, 0, &dados);
    std::unique_ptr<zip_file_t, FecharEntrada> entrada(zip_fopen_index(zip.get(), i, 0));
    std::ofstream saida(pasta / nomes[i], std::ios::binary);
    zip_uint64_t lidos = 0;
    zip_int64_t n = -1;
    while (entrada && saida && (n = zip_fread(entrada.get(), bloco.data(), bloco.size())) > 0) {
      saida.write(bloco.data(), n);
      lidos += static_cast<zip_uint64_t>(n);
      if (progresso && dados.size > 0) {
        const int pct = static_cast<int>(lidos * 100 / dados.size);
        progresso(nomes[i], pct, static_cast<int>((i * 100 + pct) * 90 / (nomes.size() * 100)));
      }
    }
    saida.close();
    // zip_fread fails on the last block when the checksum does not match.
    if (n < 0 || !entrada || !saida || lidos != dados.size) {
      erro = "O ficheiro " + nomes[i] + " não pode ser lido do arquivo " + arquivo.string() +
             " (danificado ou sem espaço em disco).";
      return {};
    }
    std::vector<std::string> problemas;
    const ErroBD falha = VerificarFicheiro(
        pasta / nomes[i], nomes[i] == Comum ? TipoBaseDados::Comum : TipoBaseDados::Firma,
        problemas);
    if (falha || !problemas.empty()) {
      erro =
          "O ficheiro " + nomes[i] + " do arquivo " + arquivo.string() +
          " não é uma base de dados utilizável: " + (falha ? falha.mensagem : problemas.front()) +
          ".";
      return {};
    }
  }
  return nomes;
}

}  // namespace

std::string NomeDoArquivo(ConjuntoCopia conjunto, std::string_view firma) {
  switch (conjunto) {
    case ConjuntoCopia::FirmaCorrente:
      return "QVL_Firma" + std::string(firma) + ".zip";
    case ConjuntoCopia::Comuns:
      return "QVL_DbFirmas.zip";
    case ConjuntoCopia::Global:
      break;
  }
  return "QVL_Completo.zip";
}

ResultadoCopia FazerCopia(const fs::path& dados, const fs::path& pasta, ConjuntoCopia conjunto,
                          std::string_view firma, const ProgressoCopia& progresso) {
  ResultadoCopia resultado;
  resultado.ficheiros = FicheirosDoConjunto(dados, conjunto, firma, resultado.erro);
  if (!resultado.erro.empty()) return resultado;
  std::error_code falha;
  fs::create_directories(pasta, falha);
  if (!fs::is_directory(pasta, falha)) {
    resultado.erro = "Não foi possível criar a pasta " + pasta.string() + ".";
    return resultado;
  }
  resultado.arquivo = pasta / NomeDoArquivo(conjunto, firma);

  std::vector<EntradaZip> entradas;
  std::vector<std::uintmax_t> ate;  // the bytes up to the end of each file
  std::uintmax_t soma = 0;
  for (const std::string& nome : resultado.ficheiros) {
    entradas.push_back({nome, dados / nome});
    soma += fs::file_size(dados / nome, falha);
    ate.push_back(soma);
  }
  OpcoesZip opcoes{.nivel = 9};
  if (progresso) {
    // libzip reports the whole; the file at work is the one whose bytes hold that share.
    opcoes.progresso = [&](double fraccao) {
      const auto feito = static_cast<std::uintmax_t>(fraccao * static_cast<double>(soma));
      std::size_t i = 0;
      while (i + 1 < ate.size() && feito >= ate[i])
        ++i;
      const std::uintmax_t inicio = i == 0 ? 0 : ate[i - 1];
      const std::uintmax_t tamanho = ate[i] - inicio;
      const int pct = tamanho == 0 ? 100 : static_cast<int>((feito - inicio) * 100 / tamanho);
      progresso(resultado.ficheiros[i], std::min(pct, 100),
                static_cast<int>(std::lround(fraccao * 100)));
    };
  }
  opcoes.conferir = [&](const fs::path& zip, std::string& erro) {
    PastaDeTrabalho trabalho(dados);
    if (trabalho.caminho().empty()) {
      erro = "Não foi possível criar uma pasta de trabalho junto de " + dados.string() + ".";
      return false;
    }
    return !Extrair(zip, trabalho.caminho(), conjunto, firma, {}, erro).empty();
  };
  if (!CriarZip(resultado.arquivo, entradas, opcoes, resultado.erro)) resultado.arquivo.clear();
  return resultado;
}

ResultadoReposicao ReporCopia(const fs::path& dados, const fs::path& arquivo,
                              ConjuntoCopia conjunto, std::string_view firma,
                              const fs::path& guardar, const ProgressoCopia& progresso) {
  ResultadoReposicao resultado;
  PastaDeTrabalho trabalho(dados);
  if (trabalho.caminho().empty()) {
    resultado.erro = "Não foi possível criar uma pasta de trabalho junto de " + dados.string() +
                     ". Nada foi reposto.";
    return resultado;
  }
  const std::vector<std::string> nomes =
      Extrair(arquivo, trabalho.caminho(), conjunto, firma, progresso, resultado.erro);
  if (nomes.empty()) {
    resultado.erro += " Nada foi reposto.";
    return resultado;
  }

  // Each move is recorded as it is made, so that a failure can undo them in reverse order.
  std::vector<std::pair<fs::path, fs::path>> feitos;
  const auto mover = [&](const fs::path& de, const fs::path& para) {
    fs::rename(de, para);
    feitos.emplace_back(de, para);
  };
  try {
    fs::create_directories(guardar);
    for (const std::string& nome : nomes) {
      if (!fs::exists(dados / nome)) continue;
      // A rename would silently replace a file kept by an earlier restore.
      if (fs::exists(guardar / nome))
        throw std::runtime_error((guardar / nome).string() + " já existe");
      mover(dados / nome, guardar / nome);
    }
    for (std::size_t i = 0; i < nomes.size(); ++i) {
      mover(trabalho.caminho() / nomes[i], dados / nomes[i]);
      if (progresso) progresso(nomes[i], 100, static_cast<int>(90 + (i + 1) * 10 / nomes.size()));
    }
  } catch (const std::exception& e) {
    std::error_code falha;
    for (auto movimento = feitos.rbegin(); movimento != feitos.rend(); ++movimento)
      fs::rename(movimento->second, movimento->first, falha);
    fs::remove(guardar, falha);  // only when empty
    resultado.erro = "A reposição foi interrompida (" + std::string(e.what()) +
                     "). Os ficheiros de dados ficaram como estavam.";
    return resultado;
  }
  std::error_code falha;
  if (fs::is_empty(guardar, falha)) {
    fs::remove(guardar, falha);
  } else {
    resultado.guardados = guardar;
  }
  resultado.repostos = nomes;
  return resultado;
}

fs::path PastaDosSubstituidos(const fs::path& programa) {
  const std::time_t agora = std::time(nullptr);
  std::tm hora{};
  localtime_r(&agora, &hora);
  char nome[32];
  std::strftime(nome, sizeof nome, "%Y%m%d-%H%M%S", &hora);
  // A second restore in the same second gets a folder of its own.
  const fs::path base = programa / "Backups" / "Substituidos" / nome;
  fs::path pasta = base;
  std::error_code falha;
  for (int n = 2; fs::exists(pasta, falha); ++n)
    pasta = base.string() + "-" + std::to_string(n);
  return pasta;
}
