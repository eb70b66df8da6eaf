#include <gtest/gtest.h>
#include <zip.h>

#include <regex>

#include "shell/ExportarGrelha.h"
#include "shell/Ficheiros.h"
#include "support/PastaTemporaria.h"

namespace {

TEST(ExportarGrelha, AExtensaoJuntaSeQuandoOsUltimosCaracteresDiferem) {
  struct Caso {
    std::size_t filtro;
    std::string escolhido;
    std::string gravado;
  };
  const Caso casos[] = {
      {1, "lista", "lista.csv"},
      {1, "lista.csv", "lista.csv"},
      {1, "lista.CSV", "lista.CSV"},
      {1, "/tmp/x/lista.txt", "/tmp/x/lista.txt.csv"},
      {0, "Ficheiro1", "Ficheiro1.txt"},
      {0, "notas.TxT", "notas.TxT"},
      {2, "pagina", "pagina.htm"},
      {2, "pagina.html", "pagina.html.htm"},
      {3, "carta.rtf", "carta.rtf"},
      {3, "rtf", "rtf"},
      // The workbook's extension has four letters, and four are compared.
      {4, "livro", "livro.xlsx"},
      {4, "livro.XLSX", "livro.XLSX"},
      {4, "livro.xls", "livro.xls.xlsx"},
      {4, "", ".xlsx"},
  };
  for (const Caso& caso : casos) {
    const FiltroGrelha& filtro = FiltrosDaGrelha()[caso.filtro];
    EXPECT_EQ(NomeComExtensao(caso.escolhido, filtro.extensao), caso.gravado)
        << caso.escolhido << " com " << filtro.extensao;
  }
  EXPECT_EQ(FiltrosDaGrelha()[1].texto, "Comma separated values (*.csv)");
  EXPECT_EQ(FiltrosDaGrelha()[4].texto, "Microsoft Excel Workbook (*.xlsx)");
}

// A grid with the cells that trouble each format.
GrelhaExportada Exemplo() {
  GrelhaExportada grelha;
  grelha.titulos = {"Código", "Nome; \"alcunha\"", "Vencimento", "Admissão"};
  grelha.linhas = {
      {CelulaGrelha::DeTexto("001"), CelulaGrelha::DeTexto("Conceição, Lda"),
       CelulaGrelha::DeNumero(1234.5, 2), CelulaGrelha::DeData(*Data::DeDiaMesAno(31, 8, 2012))},
      {CelulaGrelha::DeTexto("002"), CelulaGrelha::DeTexto("Diz \"olá\";\r\nsegunda linha\tfim"),
       CelulaGrelha::DeNumero(-0.004, 2), CelulaGrelha::DeData(Data())},
      {CelulaGrelha::DeTexto("{\\}"), CelulaGrelha::DeTexto("😀 Ångström"),
       CelulaGrelha::DeNumero(7, 0), CelulaGrelha::DeTexto("")},
  };
  return grelha;
}

// Reads delimited text as RFC 4180 does: quoted cells may hold the separator, doubled quotes
// and line breaks; lines end in CR LF or LF.
std::vector<std::vector<std::string>> LerSeparado(std::string_view texto, char separador) {
  std::vector<std::vector<std::string>> linhas;
  std::vector<std::string> linha;
  std::string celula;
  bool aspas = false, comecada = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (aspas) {
      if (c == '"' && i + 1 < texto.size() && texto[i + 1] == '"') {
        celula += '"';
        ++i;
      } else if (c == '"') {
        aspas = false;
      } else {
        celula += c;
      }
    } else if (c == '"') {
      aspas = comecada = true;
    } else if (c == separador) {
      linha.push_back(std::move(celula));
      celula.clear();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      linha.push_back(std::move(celula));
      celula.clear();
      linhas.push_back(std::move(linha));
      linha.clear();
    } else {
      celula += c;
      comecada = true;
    }
  }
  EXPECT_FALSE(aspas);
  if (comecada && !linha.empty()) linhas.push_back(linha);
  return linhas;
}

TEST(ExportarGrelha, TextoECsvLemSeDeVoltaNasMesmasCelulas) {
  PastaTemporaria pasta;
  const GrelhaExportada grelha = Exemplo();
  const std::vector<std::vector<std::string>> esperado = {
      grelha.titulos,
      {"001", "Conceição, Lda", "1234,50", "31/08/2012"},
      {"002", "Diz \"olá\";\r\nsegunda linha\tfim", "0,00", ""},
      {"{\\}", "😀 Ångström", "7", ""},
  };
  for (const auto& [formato, separador] :
       {std::pair{FormatoGrelha::Csv, ';'}, std::pair{FormatoGrelha::Texto, '\t'}}) {
    const auto ficheiro = pasta.caminho() / "lista";
    std::string erro;
    ASSERT_TRUE(ExportarGrelha(grelha, formato, ficheiro, erro)) << erro;
    const std::string bytes = LerFicheiro(ficheiro).value_or("");
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF")) << "marca UTF-8";
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    EXPECT_EQ(LerSeparado(std::string_view(bytes).substr(3), separador), esperado)
        << static_cast<int>(formato);
  }
  // The clipboard's text is the tab-separated form, with bare line feeds.
  EXPECT_EQ(LerSeparado(TextoParaAreaDeTransferencia(grelha), '\t'), esperado);
}

TEST(ExportarGrelha, RtfTemUmaLinhaDeTabelaPorLinhaEEscapaOQueNaoEAscii) {
  PastaTemporaria pasta;
  const auto ficheiro = pasta.caminho() / "lista.rtf";
  std::string erro;
  ASSERT_TRUE(ExportarGrelha(Exemplo(), FormatoGrelha::Rtf, ficheiro, erro)) << erro;
  const std::string rtf = LerFicheiro(ficheiro).value_or("");
  EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
  const auto contar = [&rtf](const std::string& palavra) {
    std::size_t n = 0;
    for (auto p = rtf.find(palavra); p != std::string::npos; p = rtf.find(palavra, p + 1))
      ++n;
    return n;
  };
  // The titles and three rows, four cells each.
  EXPECT_EQ(contar("\\trowd"), 4u);
  EXPECT_EQ(contar("\\row\r\n"), 4u);
  EXPECT_EQ(contar("\\cell\r\n"), 16u);
  EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return (c & 0x80) == 0; }));
  EXPECT_NE(rtf.find("Concei\\u231?\\u227?o, Lda"), std::string::npos);
  EXPECT_NE(rtf.find("\\u-10179?\\u-8704? \\u197?ngstr\\u246?m"), std::string::npos);  // 😀
  EXPECT_NE(rtf.find("\\{\\\\\\}"), std::string::npos);
  EXPECT_NE(rtf.find("segunda linha\\tab fim"), std::string::npos);
  EXPECT_NE(rtf.find("\\line "), std::string::npos);
  // Braces balance, the escaped ones aside.
  int nivel = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++nivel;
    } else if (rtf[i] == '}') {
      --nivel;
    }
    ASSERT_GE(nivel, 0);
  }
  EXPECT_EQ(nivel, 0);
}

std::string LerDoZip(const std::filesystem::path& zip, const char* entrada) {
  int erro = 0;
  zip_t* arquivo = zip_open(zip.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
  if (!arquivo) return {};
  std::string texto;
  zip_stat_t estado;
  if (zip_stat(arquivo, entrada, 0, &estado) == 0) {
    if (zip_file_t* f = zip_fopen(arquivo, entrada, 0)) {
      texto.resize(estado.size);
      if (zip_fread(f, texto.data(), estado.size) != static_cast<zip_int64_t>(estado.size))
        texto.clear();
      zip_fclose(f);
    }
  }
  zip_close(arquivo);
  return texto;
}

// The attributes and value of the cell at referencia in a worksheet's XML.
std::pair<std::string, std::string> Celula(const std::string& folha,
                                           const std::string& referencia) {
  const std::regex padrao("<c r=\"" + referencia + "\"([^>]*)>(?:<v>([^<]*)</v>)?");
  std::smatch achado;
  if (!std::regex_search(folha, achado, padrao)) return {};
  return {achado[1].str(), achado[2].str()};
}

std::string Atributo(const std::string& atributos, const std::string& nome) {
  std::smatch achado;
  std::regex_search(atributos, achado, std::regex(" " + nome + "=\"([^\"]*)\""));
  return achado.size() > 1 ? achado[1].str() : std::string();
}

TEST(ExportarGrelha, LivroExcelGuardaNumerosDatasETextosComoTal) {
  PastaTemporaria pasta;
  const auto ficheiro = pasta.caminho() / "lista.xlsx";
  std::string erro;
  ASSERT_TRUE(ExportarGrelha(Exemplo(), FormatoGrelha::Xlsx, ficheiro, erro)) << erro;
  const std::string folha = LerDoZip(ficheiro, "xl/worksheets/sheet1.xml");
  ASSERT_FALSE(folha.empty());

  const auto [numero, valor] = Celula(folha, "C2");
  EXPECT_EQ(Atributo(numero, "t"), "");
  EXPECT_EQ(std::stod(valor), 1234.5);

  // 31/08/2012 is day 41152 of Excel's calendar, shown through a date format.
  const auto [data, dia] = Celula(folha, "D2");
  EXPECT_EQ(dia, "41152");
  const std::string estilos = LerDoZip(ficheiro, "xl/styles.xml");
  std::smatch formato;
  ASSERT_TRUE(std::regex_search(
      estilos, formato, std::regex("<numFmt numFmtId=\"(\\d+)\" formatCode=\"dd/mm/yyyy\"")));
  std::smatch xfs;
  ASSERT_TRUE(std::regex_search(estilos, xfs, std::regex("<cellXfs[^>]*>([\\s\\S]*?)</cellXfs>")));
  std::vector<std::string> ids;
  const std::string lista = xfs[1].str();
  const std::regex xf("<xf numFmtId=\"(\\d+)\"");
  for (auto i = std::sregex_iterator(lista.begin(), lista.end(), xf); i != std::sregex_iterator();
       ++i)
    ids.push_back((*i)[1].str());
  const std::size_t s = std::stoul(Atributo(data, "s"));
  ASSERT_LT(s, ids.size());
  EXPECT_EQ(ids[s], formato[1].str());

  // Texts are strings: the code keeps its leading zeros.
  const auto [texto, indice] = Celula(folha, "A2");
  EXPECT_TRUE(Atributo(texto, "t") == "s" || Atributo(texto, "t") == "inlineStr");
  const std::string partilhadas = LerDoZip(ficheiro, "xl/sharedStrings.xml");
  EXPECT_NE(partilhadas.find(">001<"), std::string::npos);
  EXPECT_NE(partilhadas.find("Conceição, Lda"), std::string::npos);
  EXPECT_NE(partilhadas.find("Nome; \"alcunha\""), std::string::npos);
  // An empty date is an empty cell.
  EXPECT_EQ(Celula(folha, "D3").first, "");
}

TEST(ExportarGrelha, UmaPastaQueNaoExisteFalhaSemDeixarNada) {
  PastaTemporaria pasta;
  for (FormatoGrelha formato : {FormatoGrelha::Texto, FormatoGrelha::Csv, FormatoGrelha::Html,
                                FormatoGrelha::Rtf, FormatoGrelha::Xlsx}) {
    std::string erro;
    EXPECT_FALSE(ExportarGrelha(Exemplo(), formato, pasta.caminho() / "falta" / "lista", erro));
    EXPECT_NE(erro.find("falta"), std::string::npos) << erro;
  }
  EXPECT_FALSE(std::filesystem::exists(pasta.caminho() / "falta"));

  // An existing file is replaced whole, and no temporary is left beside it.
  const auto ficheiro = pasta.caminho() / "lista.xlsx";
  ASSERT_TRUE(EscreverFicheiroAtomicamente(ficheiro, "antigo"));
  std::string erro;
  ASSERT_TRUE(ExportarGrelha(Exemplo(), FormatoGrelha::Xlsx, ficheiro, erro)) << erro;
  EXPECT_TRUE(LerFicheiro(ficheiro).value_or("").starts_with("PK"));
  std::size_t ficheiros = 0;
  for ([[maybe_unused]] const auto& entrada : std::filesystem::directory_iterator(pasta.caminho()))
    ++ficheiros;
  EXPECT_EQ(ficheiros, 1u);
}

}  // namespace
