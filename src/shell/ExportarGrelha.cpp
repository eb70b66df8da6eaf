#include "shell/ExportarGrelha.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/Ficheiros.h"
#include "shell/Formatos.h"
#include "shell/Texto.h"

namespace {

constexpr std::string_view MarcaUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view FimDeLinha = "\r\n";

// A number with a decimal comma and no thousands separator.
std::string NumeroSimples(double numero, int casas) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", std::clamp(casas, 0, 10), numero);
  std::string resultado(texto);
  std::replace(resultado.begin(), resultado.end(), '.', ',');
  if (resultado.find_first_not_of("-0,") == std::string::npos && resultado.front() == '-') {
    resultado.erase(0, 1);  // no "-0,00"
  }
  return resultado;
}

bool PrecisaDeAspas(std::string_view celula, char separador) {
  return celula.find_first_of(std::string{separador, '"', '\r', '\n'}) != std::string_view::npos;
}

void AcrescentarCelula(std::string& saida, std::string_view celula, char separador) {
  if (!PrecisaDeAspas(celula, separador)) {
    saida += celula;
    return;
  }
  saida += '"';
  for (char c : celula) {
    if (c == '"') saida += '"';
    saida += c;
  }
  saida += '"';
}

std::string LinhasSeparadas(const GrelhaExportada& grelha, char separador,
                            std::string_view fimDeLinha) {
  std::string saida;
  const auto linha = [&](const auto& celulas, const auto& texto) {
    for (std::size_t i = 0; i < celulas.size(); ++i) {
      if (i > 0) saida += separador;
      AcrescentarCelula(saida, texto(celulas[i]), separador);
    }
    saida += fimDeLinha;
  };
  linha(grelha.titulos, [](const std::string& t) -> const std::string& { return t; });
  for (const auto& celulas : grelha.linhas)
    linha(celulas, [](const CelulaGrelha& c) { return c.textoSimples(); });
  return saida;
}

std::string EscaparHtml(std::string_view texto) {
  std::string saida;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    switch (c) {
      case '&':
        saida += "&amp;";
        break;
      case '<':
        saida += "&lt;";
        break;
      case '>':
        saida += "&gt;";
        break;
      case '"':
        saida += "&quot;";
        break;
      case '\'':
        saida += "&#39;";
        break;
      case '\r':
        if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        saida += "<br>";
        break;
      case '\n':
        saida += "<br>";
        break;
      default:
        saida += c;
    }
  }
  return saida;
}

// Text in an RTF document: the control characters escaped, letters beyond ASCII as \uN? (N the
// UTF-16 unit as a signed 16-bit number, "?" what a reader without Unicode shows), line breaks
// as \line.
std::string EscaparRtf(std::string_view texto) {
  std::string saida;
  const std::u32string letras = ParaUtf32(texto);
  for (std::size_t i = 0; i < letras.size(); ++i) {
    const char32_t c = letras[i];
    if (c == U'\\' || c == U'{' || c == U'}') {
      saida += '\\';
      saida += static_cast<char>(c);
    } else if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < letras.size() && letras[i + 1] == U'\n') ++i;
      saida += "\\line ";
    } else if (c == U'\t') {
      saida += "\\tab ";
    } else if (c < 0x20) {
      // Other control characters have no place in a cell.
    } else if (c < 0x80) {
      saida += static_cast<char>(c);
    } else {
      const auto unidade = [&saida](unsigned valor) {
        saida += "\\u" + std::to_string(static_cast<std::int16_t>(valor)) + "?";
      };
      if (c > 0xFFFF) {
        const char32_t v = c - 0x10000;
        unidade(0xD800 + (v >> 10));
        unidade(0xDC00 + (v & 0x3FF));
      } else {
        unidade(c);
      }
    }
  }
  return saida;
}

bool Direita(const CelulaGrelha& celula) {
  return celula.tipo == CelulaGrelha::Tipo::Numero;
}

// Characters of the widest line of each column, titles included.
std::vector<std::size_t> LargurasEmLetras(const GrelhaExportada& grelha) {
  std::vector<std::size_t> larguras(grelha.titulos.size(), 4);
  const auto medir = [&](std::size_t coluna, const std::string& texto) {
    std::size_t linha = 0;
    for (char32_t c : ParaUtf32(texto)) {
      linha = (c == U'\n') ? 0 : linha + 1;
      larguras[coluna] = std::max(larguras[coluna], linha);
    }
  };
  for (std::size_t c = 0; c < grelha.titulos.size(); ++c)
    medir(c, grelha.titulos[c]);
  for (const auto& linha : grelha.linhas) {
    for (std::size_t c = 0; c < linha.size() && c < larguras.size(); ++c)
      medir(c, linha[c].textoVisivel());
  }
  return larguras;
}

bool EscreverTexto(const std::filesystem::path& ficheiro, std::string_view bytes,
                   std::string& erro) {
  if (EscreverFicheiroAtomicamente(ficheiro, bytes)) return true;
  erro = "Não foi possível gravar o ficheiro \"" + ficheiro.string() +
         "\".\r\nVerifique se a pasta existe e se pode escrever nela.";
  return false;
}

lxw_datetime DataExcel(Data data) {
  return {
      .year = data.ano(), .month = data.mes(), .day = data.dia(), .hour = 0, .min = 0, .sec = 0};
}

// The workbook, written by libxlsxwriter into a temporary file beside the destination and then
// put in place whole.
bool EscreverXlsx(const GrelhaExportada& grelha, const std::filesystem::path& ficheiro,
                  std::string& erro) {
  erro = "Não foi possível gravar o ficheiro \"" + ficheiro.string() +
         "\".\r\nVerifique se a pasta existe e se pode escrever nela.";
  std::string temporario = ficheiro.string() + ".temporario-XXXXXX";
  const int descritor = mkstemp(temporario.data());
  if (descritor < 0) return false;
  close(descritor);

  lxw_workbook* livro = workbook_new(temporario.c_str());
  if (!livro) {
    std::filesystem::remove(temporario);
    return false;
  }
  lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
  lxw_format* titulo = workbook_add_format(livro);
  format_set_bold(titulo);
  format_set_bottom(titulo, LXW_BORDER_THIN);
  lxw_format* formatoData = workbook_add_format(livro);
  format_set_num_format(formatoData, "dd/mm/yyyy");
  lxw_format* quebra = workbook_add_format(livro);
  format_set_text_wrap(quebra);
  // One number format for each number of decimals used.
  std::vector<lxw_format*> numeros;
  const auto formatoNumero = [&](int casas) {
    casas = std::clamp(casas, 0, 10);
    if (numeros.size() <= static_cast<std::size_t>(casas)) numeros.resize(casas + 1, nullptr);
    lxw_format*& formato = numeros[static_cast<std::size_t>(casas)];
    if (!formato) {
      formato = workbook_add_format(livro);
      const std::string padrao = casas == 0 ? "#,##0" : "#,##0." + std::string(casas, '0');
      format_set_num_format(formato, padrao.c_str());
    }
    return formato;
  };

  bool bem = true;
  const auto verificar = [&bem](lxw_error resultado) {
    if (resultado != LXW_NO_ERROR) bem = false;
  };
  const std::vector<std::size_t> larguras = LargurasEmLetras(grelha);
  for (std::size_t c = 0; c < grelha.titulos.size(); ++c) {
    const auto coluna = static_cast<lxw_col_t>(c);
    verificar(worksheet_set_column(folha, coluna, coluna,
                                   static_cast<double>(std::min<std::size_t>(larguras[c], 60) + 2),
                                   nullptr));
    verificar(worksheet_write_string(folha, 0, coluna, grelha.titulos[c].c_str(), titulo));
  }
  for (std::size_t l = 0; l < grelha.linhas.size() && bem; ++l) {
    const auto linha = static_cast<lxw_row_t>(l + 1);
    const auto& celulas = grelha.linhas[l];
    for (std::size_t c = 0; c < celulas.size(); ++c) {
      const auto coluna = static_cast<lxw_col_t>(c);
      const CelulaGrelha& celula = celulas[c];
      switch (celula.tipo) {
        case CelulaGrelha::Tipo::Numero:
          verificar(worksheet_write_number(folha, linha, coluna, celula.numero,
                                           formatoNumero(celula.casas)));
          break;
        case CelulaGrelha::Tipo::Data:
          if (!celula.data.vazia()) {
            lxw_datetime dia = DataExcel(celula.data);
            verificar(worksheet_write_datetime(folha, linha, coluna, &dia, formatoData));
          }
          break;
        case CelulaGrelha::Tipo::Texto:
          if (!celula.texto.empty()) {
            const bool linhas = celula.texto.find('\n') != std::string::npos;
            verificar(worksheet_write_string(folha, linha, coluna, celula.texto.c_str(),
                                             linhas ? quebra : nullptr));
          }
          break;
      }
    }
  }
  worksheet_freeze_panes(folha, 1, 0);
  const lxw_error fecho = workbook_close(livro);
  std::optional<std::string> bytes;
  if (bem && fecho == LXW_NO_ERROR) bytes = LerFicheiro(temporario);
  std::filesystem::remove(temporario);
  if (!bytes) {
    if (fecho != LXW_NO_ERROR) erro += std::string("\r\n(") + lxw_strerror(fecho) + ")";
    return false;
  }
  return EscreverTexto(ficheiro, *bytes, erro);
}

}  // namespace

std::string CelulaGrelha::textoSimples() const {
  switch (tipo) {
    case Tipo::Numero:
      return NumeroSimples(numero, casas);
    case Tipo::Data:
      return data.vazia() ? std::string() : data.texto();
    case Tipo::Texto:
      break;
  }
  return texto;
}

std::string CelulaGrelha::textoVisivel() const {
  if (!texto.empty() || tipo == Tipo::Texto) return texto;
  if (tipo == Tipo::Numero) return TextoMoeda(numero, casas);
  return textoSimples();
}

const std::array<FiltroGrelha, 5>& FiltrosDaGrelha() {
  static const std::array<FiltroGrelha, 5> filtros = {{
      {"Text files (*.txt)", "txt", FormatoGrelha::Texto},
      {"Comma separated values (*.csv)", "csv", FormatoGrelha::Csv},
      {"HTML file (*.htm)", "htm", FormatoGrelha::Html},
      {"Rich Text Format (*.rtf)", "rtf", FormatoGrelha::Rtf},
      {"Microsoft Excel Workbook (*.xlsx)", "xlsx", FormatoGrelha::Xlsx},
  }};
  return filtros;
}

std::string NomeComExtensao(const std::string& nome, std::string_view extensao) {
  const auto maiusculas = [](std::string_view texto) {
    std::string resultado(texto);
    for (char& c : resultado)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return resultado;
  };
  const std::string_view fim =
      std::string_view(nome).substr(nome.size() - std::min(nome.size(), extensao.size()));
  if (maiusculas(fim) == maiusculas(extensao)) return nome;
  return nome + "." + std::string(extensao);
}

std::string GrelhaEmTexto(const GrelhaExportada& grelha, char separador) {
  return LinhasSeparadas(grelha, separador, FimDeLinha);
}

std::string TextoParaAreaDeTransferencia(const GrelhaExportada& grelha) {
  return LinhasSeparadas(grelha, '\t', "\n");
}

std::string GrelhaEmHtml(const GrelhaExportada& grelha) {
  std::string saida =
      "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta "
      "charset=\"utf-8\">\r\n<title>CorvaPag</title>\r\n"
      "</head>\r\n<body>\r\n<table border=\"1\" cellspacing=\"0\" "
      "cellpadding=\"3\">\r\n<thead>\r\n<tr>";
  for (const std::string& titulo : grelha.titulos)
    saida += "<th>" + EscaparHtml(titulo) + "</th>";
  saida += "</tr>\r\n</thead>\r\n<tbody>\r\n";
  for (const auto& linha : grelha.linhas) {
    saida += "<tr>";
    for (const CelulaGrelha& celula : linha) {
      saida += Direita(celula) ? "<td align=\"right\">" : "<td>";
      saida += EscaparHtml(celula.textoVisivel());
      saida += "</td>";
    }
    saida += "</tr>\r\n";
  }
  saida += "</tbody>\r\n</table>\r\n</body>\r\n</html>\r\n";
  return saida;
}

std::string GrelhaEmRtf(const GrelhaExportada& grelha) {
  // Column widths in twips, from the widest line of each column.
  constexpr int TwipsPorLetra = 110, Folga = 240, Minima = 600, Maxima = 6000;
  std::vector<int> limites;
  int posicao = 0;
  for (std::size_t letras : LargurasEmLetras(grelha)) {
    posicao += std::clamp(static_cast<int>(letras) * TwipsPorLetra + Folga, Minima, Maxima);
    limites.push_back(posicao);
  }
  std::string definicao = "\\trowd\\trgaph60\\trleft0";
  for (int limite : limites) {
    definicao +=
        "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
        "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
        std::to_string(limite);
  }
  std::string saida =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs18\r\n";
  // The title row repeats at the top of every page.
  saida += definicao + "\\trhdr\r\n";
  for (const std::string& titulo : grelha.titulos)
    saida += "\\pard\\intbl\\b " + EscaparRtf(titulo) + "\\b0\\cell\r\n";
  saida += "\\row\r\n";
  for (const auto& linha : grelha.linhas) {
    saida += definicao + "\r\n";
    for (const CelulaGrelha& celula : linha) {
      saida += Direita(celula) ? "\\pard\\intbl\\qr " : "\\pard\\intbl ";
      saida += EscaparRtf(celula.textoVisivel()) + "\\cell\r\n";
    }
    saida += "\\row\r\n";
  }
  saida += "\\pard\\par\r\n}\r\n";
  return saida;
}

bool ExportarGrelha(const GrelhaExportada& grelha, FormatoGrelha formato,
                    const std::filesystem::path& ficheiro, std::string& erro) {
  switch (formato) {
    case FormatoGrelha::Texto:
      return EscreverTexto(ficheiro, std::string(MarcaUtf8) + GrelhaEmTexto(grelha, '\t'), erro);
    case FormatoGrelha::Csv:
      return EscreverTexto(ficheiro, std::string(MarcaUtf8) + GrelhaEmTexto(grelha, ';'), erro);
    case FormatoGrelha::Html:
      return EscreverTexto(ficheiro, GrelhaEmHtml(grelha), erro);
    case FormatoGrelha::Rtf:
      return EscreverTexto(ficheiro, GrelhaEmRtf(grelha), erro);
    case FormatoGrelha::Xlsx:
      return EscreverXlsx(grelha, ficheiro, erro);
  }
  return false;
}
