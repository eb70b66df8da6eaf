/*
 * Turns named values into one fixed-width record of text, and reads a field back out of a
 * formatted record by its position. Three constant tables describe the records field by field;
 * FormatarRegistoINSS walks one of them in order, picks the literal or the supplied value for each
 * field and hands it to the formatter of the field's type. The formatters report a refusal through
 * a shared error string, which ends the record at the first field that fails. The tables are
 * checked at compile time, so the stored positions and the order of concatenation agree.
 */
#include "statutory/LayoutFolhaINSS.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "shell/Texto.h"
#include "shell/TextoAscii.h"

namespace {

using enum TipoCampoINSS;
using enum DadoINSS;

// A field whose item gets no value from the writer is not an error: it comes out as zeros (N) or
// blanks (C and D). The order of the entries matters, because the record is built by appending
// them.
constexpr std::array Registo00 = {
    CampoINSS{"Tipo de registo", 1, 2, C, Nenhum, "00"},
    CampoINSS{"Mês de referência", 3, 8, D, MesReferencia},
    CampoINSS{"Tipo de ficheiro", 11, 1, C, TipoFicheiro},
    CampoINSS{"Nº INSS do empregador", 12, 9, N, NumeroEmpregador},
    CampoINSS{"Novo nº INSS do empregador", 21, 20, N, NovoNumeroEmpregador},
    CampoINSS{"NIF do empregador", 41, 20, C, NifEmpregador},
    CampoINSS{"Nome do empregador", 61, 70, C, NomeEmpregador, {}, true},
    CampoINSS{"Código do município", 131, 5, N, CodigoMunicipio},
    CampoINSS{"Espaços", 136, 45, C, Nenhum},
};

constexpr std::array Registo10 = {
    CampoINSS{"Tipo de registo", 1, 2, C, Nenhum, "10"},
    CampoINSS{"Nº INSS do trabalhador", 3, 9, N, NumeroTrabalhador},
    CampoINSS{"Novo nº INSS do trabalhador", 12, 20, N, NovoNumeroTrabalhador},
    CampoINSS{"Nome do trabalhador", 32, 70, C, NomeTrabalhador, {}, true},
    CampoINSS{"Categoria profissional", 102, 5, C, CategoriaProfissional},
    CampoINSS{"Salário base", 107, 14, N, SalarioBase},
    CampoINSS{"Outras remunerações", 121, 14, N, OutrasRemuneracoes},
    CampoINSS{"Início do contrato", 135, 8, D, InicioContrato},
    CampoINSS{"Fim do contrato", 143, 8, D, FimContrato},
    CampoINSS{"Espaços", 151, 30, C, Nenhum},
};

constexpr std::array Registo99 = {
    CampoINSS{"Tipo de registo", 1, 2, C, Nenhum, "99"},
    CampoINSS{"Número de registos 10", 3, 10, N, NumeroRegistos10},
    CampoINSS{"Zeros", 13, 10, N, Nenhum},
    CampoINSS{"Total dos salários base", 23, 14, N, TotalSalariosBase},
    CampoINSS{"Total das outras remunerações", 37, 14, N, TotalOutrasRemuneracoes},
    CampoINSS{"Nome do responsável", 51, 40, C, NomeResponsavel, {}, true},
    CampoINSS{"E-mail do responsável", 91, 50, C, EmailResponsavel},
    CampoINSS{"Espaços", 141, 40, C, Nenhum},
};

// Each field starts where the one before it ends, and the last ends at column 180.
template <std::size_t N>
constexpr bool Contiguo(const std::array<CampoINSS, N>& campos) {
  // Columns count from 1, so a full record leaves the next free column at 181: in Registo00 the
  // last field starts at 136 and takes 45.
  int seguinte = 1;
  for (const CampoINSS& campo : campos) {
    if (campo.posicao != seguinte || campo.largura <= 0) return false;
    seguinte += campo.largura;
  }
  return seguinte == LarguraRegistoINSS + 1;
}
// FormatarRegistoINSS never looks at posicao while CampoDoRegisto relies on it; this check keeps
// the two in step. Changing one width without moving the later fields stops the build.
static_assert(Contiguo(Registo00) && Contiguo(Registo10) && Contiguo(Registo99));

std::string Aspas(std::string_view texto) {
  return "\"" + std::string(texto) + "\"";
}

std::string NaoCabe(const CampoINSS& campo, std::string_view valor) {
  return "o campo " + Aspas(campo.nome) + " não cabe nas " + std::to_string(campo.largura) +
         " posições do ficheiro INSS (" + Aspas(valor) + ")";
}

// Accepts a whole number or a text of digits; any other alternative, the empty one included,
// leaves no digits and gives all zeros. On refusal it sets erro and returns an empty string, so
// the caller must look at erro before using the result.
std::string Numero(const CampoINSS& campo, const ValorINSS& valor, std::string& erro) {
  std::string algarismos;
  if (const auto* inteiro = std::get_if<std::int64_t>(&valor)) {
    if (*inteiro < 0) {
      erro = "o campo " + Aspas(campo.nome) + " tem um valor negativo (" +
             std::to_string(*inteiro) + "), que o ficheiro INSS não admite";
      return {};
    }
    algarismos = std::to_string(*inteiro);
  } else if (const auto* texto = std::get_if<std::string>(&valor)) {
    algarismos = std::string(Aparado(*texto));
    // The check runs on the trimmed text, so blanks at the ends pass but one between digits is
    // refused. An empty text passes and ends as zeros.
    if (!std::all_of(algarismos.begin(), algarismos.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      erro = "o campo " + Aspas(campo.nome) + " só admite algarismos (" + Aspas(*texto) + ")";
      return {};
    }
    // Leading zeros go before the width is measured, so only significant digits count. A text of
    // zeros alone finds no other digit, and the min turns that "not found" into the whole length,
    // erasing everything; the padding then restores the zeros.
    algarismos.erase(0, std::min(algarismos.find_first_not_of('0'), algarismos.size()));
  }
  if (std::ssize(algarismos) > campo.largura) {
    erro = NaoCabe(campo, algarismos);
    return {};
  }
  // For a field of 9, "00123456" was cut to "123456" and gets three zeros here: "000123456".
  return RepetirTexto("0", campo.largura - static_cast<int>(algarismos.size())) + algarismos;
}

std::string Texto(const CampoINSS& campo, const ValorINSS& valor, std::string& erro) {
  const auto* texto = std::get_if<std::string>(&valor);
  const std::string ascii = !texto             ? std::string()
                            : campo.maiusculas ? MaiusculasAscii(*texto)
                                               : ParaAscii(*texto);
  // Conversion to ASCII and trimming come before the width check, since an accented letter takes
  // more than one byte in UTF-8 and would count too much. A text that is still too long is
  // refused, not cut.
  const std::string aparado(Aparado(ascii));
  if (std::ssize(aparado) > campo.largura) {
    erro = NaoCabe(campo, aparado);
    return {};
  }
  return CompletarDireita(aparado, campo.largura);
}

std::string DataDDMMAAAA(const CampoINSS& campo, const ValorINSS& valor) {
  const auto* data = std::get_if<Data>(&valor);
  // A missing value and an empty date both give blanks as wide as the field.
  if (!data || data->vazia()) return RepetirTexto(" ", campo.largura);
  char texto[16];
  // 5 March 2024 becomes "05032024". The width of the field plays no part here, so a D field must
  // be 8 wide, as they are in the three tables.
  std::snprintf(texto, sizeof texto, "%02d%02d%04d", data->dia(), data->mes(), data->ano());
  return texto;
}

}  // namespace

// The spans point at constants that live as long as the program, so callers may keep them.
std::span<const CampoINSS> RegistoINSS00() {
  return Registo00;
}
std::span<const CampoINSS> RegistoINSS10() {
  return Registo10;
}
std::span<const CampoINSS> RegistoINSS99() {
  return Registo99;
}

RegistoINSS FormatarRegistoINSS(std::span<const CampoINSS> campos, const ValoresINSS& valores) {
  RegistoINSS registo;
  for (const CampoINSS& campo : campos) {
    ValorINSS valor;
    // A literal wins over a supplied value and goes through the same formatter, so it too is
    // padded and checked against its width.
    if (!campo.fixo.empty()) {
      valor = std::string(campo.fixo);
    } else if (const auto achado = valores.find(campo.dado); achado != valores.end()) {
      valor = achado->second;
    }
    switch (campo.tipo) {
      case TipoCampoINSS::N:
        registo.linha += Numero(campo, valor, registo.erro);
        break;
      case TipoCampoINSS::D:
        registo.linha += DataDDMMAAAA(campo, valor);
        break;
      case TipoCampoINSS::C:
        registo.linha += Texto(campo, valor, registo.erro);
        break;
    }
    // Checked after each field, so the first refusal is the one reported and the part already
    // built is thrown away.
    if (!registo.erro.empty()) return {{}, registo.erro};
  }
  return registo;
}

std::string_view CampoDoRegisto(std::span<const CampoINSS> campos, DadoINSS dado,
                                std::string_view linha) {
  for (const CampoINSS& campo : campos) {
    // Fields with a literal are skipped; the first other field with this item wins.
    // NumeroEmpregador, at column 12 and 9 wide, is read from offset 11. The view points into
    // linha, which must outlive it. Text after the record does no harm, so ExportarFolhaINSS can
    // pass the whole file, whose first record is the header.
    if (campo.dado == dado && campo.fixo.empty())
      return linha.substr(static_cast<std::size_t>(campo.posicao - 1),
                          static_cast<std::size_t>(campo.largura));
  }
  return {};
}
