/*
 * Turns the text of an import mapping into checked links between dBase fields and table columns,
 * and converts a field's stored bytes into the value for its column. LerMapeamento stops at the
 * first fault and names its line, so a mapping it returns holds known columns, each used once,
 * with a conversion that suits its type. ConversaoAceitaTipo judges the other end, the type of the
 * dBase field, and ConverterCampo does not repeat that test. ConverterCampo then works on one
 * value at a time; nothing is shared between calls.
 */
#include "storage/MapeamentoImportacao.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "shell/Data.h"
#include "storage/LeitorDBF.h"

namespace {

struct NomeConversao {
  std::string_view nome;
  Conversao conversao;
};

// The names are in lower case because LerMapeamento lowers the word before it compares.
constexpr NomeConversao Conversoes[] = {
    {"texto", Conversao::Texto}, {"inteiro", Conversao::Inteiro}, {"real", Conversao::Real},
    {"data", Conversao::Data},   {"logico", Conversao::Logico},   {"firma", Conversao::Firma},
};

// Looks at the target column only. Firma needs a text column although it reads a number, because
// its result is a code such as "007" whose zeros must survive.
bool ConversaoServeColuna(Conversao conversao, TipoCampo tipo) {
  switch (conversao) {
    case Conversao::Texto:
      return tipo == TipoCampo::String || tipo == TipoCampo::Memo;
    case Conversao::Inteiro:
      return tipo == TipoCampo::Smallint || tipo == TipoCampo::Integer;
    case Conversao::Real:
      return tipo == TipoCampo::Float || tipo == TipoCampo::Currency;
    case Conversao::Data:
      return tipo == TipoCampo::Date;
    case Conversao::Logico:
      return tipo == TipoCampo::Boolean;
    case Conversao::Firma:
      return tipo == TipoCampo::String;
  }
  return false;
}

bool Algarismo(char c) {
  return c >= '0' && c <= '9';
}

// Empty text is refused, which is what rejects "12," and "1..234" in NumeroPortugues and keeps
// std::stoi from throwing in DataDoTexto.
bool SoAlgarismos(std::string_view texto) {
  if (texto.empty()) return false;
  for (char c : texto)
    if (!Algarismo(c)) return false;
  return true;
}

// A number as dBase stores it in numeric fields: decimal point, no grouping.
std::optional<double> NumeroDBase(std::string_view texto) {
  double numero = 0;
  // std::from_chars does not accept a leading plus sign.
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  // The whole text must be used up, so "12 3" is refused and not read as 12. from_chars also
  // accepts "inf" and "nan", which the finite test turns away.
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
  if (erro != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(numero))
    return {};
  return numero;
}

// A number as a person writes it in Portuguese: "1.234,56", "-12,5", "1234", with or without
// "€" and blanks. A point only groups thousands (three digits after it), so "12.5" is refused
// rather than read as 125.
std::optional<double> NumeroPortugues(std::string texto) {
  std::string limpo;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // The euro sign takes three bytes in UTF-8; adding 2 here and 1 in the loop steps over it.
    // Blanks are dropped wherever they stand, so "1 234" reads as 1234.
    if (texto.compare(i, 3, "€") == 0) {
      i += 2;
    } else if (texto[i] != ' ') {
      limpo += texto[i];
    }
  }
  std::string_view resto = limpo;
  std::string normal;
  if (!resto.empty() && (resto.front() == '-' || resto.front() == '+')) {
    if (resto.front() == '-') normal += '-';
    resto.remove_prefix(1);
  }
  const std::size_t virgula = resto.find(',');
  const std::string_view inteira = resto.substr(0, virgula);
  const std::string_view decimal =
      virgula == std::string_view::npos ? std::string_view() : resto.substr(virgula + 1);
  // A comma must be followed by digits alone, while the whole part may be missing: "12," is
  // refused and ",5" gives 0.5.
  if (virgula != std::string_view::npos && !SoAlgarismos(decimal)) return {};
  if (inteira.empty() && decimal.empty()) return {};
  if (inteira.find('.') != std::string_view::npos) {
    // Groups of three after the first group of one to three digits.
    std::size_t inicio = 0;
    // For "1.234,56" the groups are "1" and "234", normal becomes "1234" and then "1234.56".
    // "1234.567" fails on its first group, of four digits.
    bool primeiro = true;
    while (true) {
      const std::size_t ponto = inteira.find('.', inicio);
      // Without a further point the count is huge, and substr cuts it at the end of the text,
      // giving the last group.
      const std::string_view grupo = inteira.substr(inicio, ponto - inicio);
      if (!SoAlgarismos(grupo) || (primeiro ? grupo.size() > 3 : grupo.size() != 3)) return {};
      normal += grupo;
      primeiro = false;
      if (ponto == std::string_view::npos) break;
      inicio = ponto + 1;
    }
  } else {
    if (!inteira.empty() && !SoAlgarismos(inteira)) return {};
    normal += inteira;
  }
  if (!decimal.empty()) normal += "." + std::string(decimal);
  if (normal.empty() || normal == "-") return {};
  return NumeroDBase(normal == "-" ? "" : normal);
}

// The field type decides what a point means: "1.234" is 1.234 in a numeric field, but 1234 in a
// character field, where a person typed it.
std::optional<double> Numero(char tipoDBF, std::string_view bytes) {
  if (tipoDBF == 'N' || tipoDBF == 'F') return NumeroDBase(bytes);
  return NumeroPortugues(DeCP850(bytes));
}

std::optional<Data> DataDoTexto(char tipoDBF, std::string_view texto) {
  int dia = 0, mes = 0, ano = 0;
  if (tipoDBF == 'D') {
    // A D field holds yyyymmdd with no separators. The digits are checked before std::stoi, which
    // reads in base ten, so "08" is 8.
    if (texto.size() != 8 || !SoAlgarismos(texto)) return {};
    ano = std::stoi(std::string(texto.substr(0, 4)));
    mes = std::stoi(std::string(texto.substr(4, 2)));
    dia = std::stoi(std::string(texto.substr(6, 2)));
  } else {
    // dd-mm-yyyy (one-digit day and month accepted), four-digit years.
    const std::size_t a = texto.find('-');
    // The second hyphen is sought only after a first one was found. A third would fall into the
    // year and fail the digit test.
    const std::size_t b = a == std::string_view::npos ? a : texto.find('-', a + 1);
    if (b == std::string_view::npos) return {};
    const std::string_view d = texto.substr(0, a), m = texto.substr(a + 1, b - a - 1),
                           y = texto.substr(b + 1);
    if (!SoAlgarismos(d) || !SoAlgarismos(m) || !SoAlgarismos(y) || d.size() > 2 || m.size() > 2 ||
        y.size() != 4) {
      return {};
    }
    dia = std::stoi(std::string(d));
    mes = std::stoi(std::string(m));
    ano = std::stoi(std::string(y));
  }
  return Data::DeDiaMesAno(dia, mes, ano);
}

// A date field never filled: blanks, zeros and separators only.
bool DataPorPreencher(std::string_view texto) {
  for (char c : texto)
    if (c != '0' && c != '-' && c != '/' && c != ' ') return false;
  return true;
}

// Changes ASCII letters only, so the bytes of accented letters in UTF-8 stay whole.
std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

}  // namespace

std::optional<MapeamentoImportacao> LerMapeamento(std::string_view texto, const DefTabela& tabela,
                                                  std::string& erro) {
  MapeamentoImportacao mapeamento;
  std::istringstream linhas{std::string(texto)};
  std::string linha;
  int numero = 0;
  // Captures numero by reference, so the message carries the line being read at the moment of the
  // fault.
  const auto falha = [&](const std::string& motivo) {
    erro = "Linha " + std::to_string(numero) + ": " + motivo;
    return std::nullopt;
  };
  while (std::getline(linhas, linha)) {
    // Blank and comment lines are counted too, so the number matches what a text editor shows.
    ++numero;
    // Cuts from the first # to the end of the line, so no field or column name can contain one.
    if (const std::size_t comentario = linha.find('#'); comentario != std::string::npos)
      linha.erase(comentario);
    std::istringstream partes(linha);
    std::string campo, seta, coluna, conversao, resto;
    // Nothing left on the line: it was blank or only a comment. Reading by words also swallows the
    // carriage return of Windows line ends.
    if (!(partes >> campo)) continue;
    // Exactly four words parted by blanks, as in "NOME -> Nome texto"; "NOME->Nome texto" is
    // refused, and so is a fifth word.
    if (!(partes >> seta >> coluna >> conversao) || seta != "->" || (partes >> resto)) {
      return falha("escreva CAMPO -> COLUNA CONVERSÃO.");
    }
    const Coluna* definida = tabela.coluna(coluna);
    if (!definida) return falha("a tabela " + tabela.nome + " não tem a coluna " + coluna + ".");
    // Only the target column must be unique; one dBase field may feed several columns.
    for (const LigacaoCampo& anterior : mapeamento.ligacoes) {
      if (MesmoNome(anterior.coluna, definida->nome))
        return falha("a coluna " + definida->nome + " já foi indicada na linha " +
                     std::to_string(anterior.linha) + ".");
    }
    const std::string nomeConversao = Minusculas(conversao);
    const NomeConversao* conhecida = nullptr;
    for (const NomeConversao& c : Conversoes)
      if (c.nome == nomeConversao) conhecida = &c;
    if (!conhecida) return falha("conversão desconhecida: " + conversao + ".");
    if (!ConversaoServeColuna(conhecida->conversao, definida->tipo))
      return falha("a conversão " + conversao + " não serve a coluna " + definida->nome + ".");
    // Stores the column name as the table spells it. The field name goes in unchecked, since no
    // dBase file is at hand here.
    mapeamento.ligacoes.push_back({campo, definida->nome, conhecida->conversao, numero});
  }
  if (mapeamento.ligacoes.empty()) {
    erro = "O ficheiro não liga nenhum campo.";
    return {};
  }
  return mapeamento;
}

// Looks at the source field. Text takes any type because field values arrive as text; a memo
// serves nothing else. Character fields serve every conversion, since numbers, dates and true or
// false may have been typed in them.
bool ConversaoAceitaTipo(Conversao conversao, char tipoDBF) {
  switch (conversao) {
    case Conversao::Texto:
      return true;
    case Conversao::Inteiro:
    case Conversao::Real:
    case Conversao::Firma:
      return tipoDBF == 'N' || tipoDBF == 'F' || tipoDBF == 'C';
    case Conversao::Data:
      return tipoDBF == 'D' || tipoDBF == 'C';
    case Conversao::Logico:
      return tipoDBF == 'L' || tipoDBF == 'C';
  }
  return false;
}

// Three outcomes: a value, an empty Valor for a field that was never filled, or nothing, with the
// reason in erro.
std::optional<Valor> ConverterCampo(Conversao conversao, char tipoDBF, std::string_view bytes,
                                    std::string& erro) {
  // Holds for every conversion. It relies on the blanks having been trimmed, as LerFicheiroDBF
  // does.
  if (bytes.empty()) return Valor();
  switch (conversao) {
    case Conversao::Texto:
      return Valor(DeCP850(bytes));
    case Conversao::Inteiro: {
      const auto numero = Numero(tipoDBF, bytes);
      // A decimal form with no fraction passes, so "12.00" gives 12 and "12.50" is refused. The
      // range is tested before the cast, which is undefined for a double that does not fit.
      if (!numero || *numero != std::trunc(*numero) || std::fabs(*numero) > 2147483647.0) {
        erro = "não é um número inteiro";
        return {};
      }
      return Valor(static_cast<std::int64_t>(*numero));
    }
    case Conversao::Real: {
      const auto numero = Numero(tipoDBF, bytes);
      if (!numero) {
        erro = "não é um número";
        return {};
      }
      return Valor(*numero);
    }
    case Conversao::Data: {
      // Must come before DataDoTexto, which refuses a mask such as "  -  -    "; the record would
      // be rejected for a date nobody filled in.
      if (DataPorPreencher(bytes)) return Valor();
      const auto data = DataDoTexto(tipoDBF, bytes);
      if (!data) {
        erro = tipoDBF == 'D' ? "não é uma data" : "não é uma data dia-mês-ano (dd-mm-aaaa)";
        return {};
      }
      return Valor(*data);
    }
    case Conversao::Logico: {
      const std::string texto = Minusculas(DeCP850(bytes));
      // A logical field holds one letter, with "?" for not set. The letters count only in such a
      // field: "t" in a character field is refused, where the full words are expected.
      if (tipoDBF == 'L' && texto.size() == 1) {
        if (texto == "?") return Valor();
        if (texto == "t" || texto == "y" || texto == "s") return Valor(true);
        if (texto == "f" || texto == "n") return Valor(false);
      }
      if (texto == "verdadeiro") return Valor(true);
      if (texto == "falso") return Valor(false);
      erro = "não é Verdadeiro nem Falso";
      return {};
    }
    case Conversao::Firma: {
      const auto numero = Numero(tipoDBF, bytes);
      // The range also protects the padding below: a code of more than three characters would make
      // 3 - codigo.size() wrap around.
      if (!numero || *numero != std::trunc(*numero) || *numero < 1 || *numero > 999) {
        erro = "não é um número de firma de 1 a 999";
        return {};
      }
      // Pads to three digits, the form that names the firm's subfolder: 7 becomes "007" and 45
      // becomes "045".
      std::string codigo = std::to_string(static_cast<int>(*numero));
      return Valor(std::string(3 - codigo.size(), '0') + codigo);
    }
  }
  return {};
}
