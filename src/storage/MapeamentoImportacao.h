#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Esquema.h"
#include "storage/Valor.h"

// The mapping files of the import of the previous version (System/Import/SM_<table>.smi): which
// field of the old dBase file fills which column of the table, and how its text is read. The
// format is described in data/System/Import/README.md.

enum class Conversao {
  Texto,    // MS-DOS code page text, trailing blanks removed
  Inteiro,  // a whole number
  Real,     // a number: decimal comma, thousands point and "€" in text fields
  Data,     // dd-mm-yyyy in text fields, yyyymmdd in date fields; blank is no date
  Logico,   // "Verdadeiro" / "Falso" in text fields, T/F (Y/N) in logical fields
  Firma,    // a firm number 1 to 999, kept as three digits ("007")
};

struct LigacaoCampo {
  std::string campo;   // field of the old file
  std::string coluna;  // column of the table, as the schema spells it
  Conversao conversao = Conversao::Texto;
  int linha = 0;  // of the mapping file
};

struct MapeamentoImportacao {
  std::vector<LigacaoCampo> ligacoes;
};

// The mapping file's text checked against the table: every column exists and is named once,
// every conversion is known and suits the column's type. Nothing, with why in erro (naming the
// line), when anything is wrong.
std::optional<MapeamentoImportacao> LerMapeamento(std::string_view texto, const DefTabela& tabela,
                                                  std::string& erro);

// Whether a field of that dBase type can be read with the conversion.
bool ConversaoAceitaTipo(Conversao conversao, char tipoDBF);

// A field's stored text (code page 850 bytes, blanks removed) read with the conversion; a blank
// field is null. Nothing, with why in erro, when the text is not what the conversion reads.
std::optional<Valor> ConverterCampo(Conversao conversao, char tipoDBF, std::string_view bytes,
                                    std::string& erro);
