#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading of dBase (DBF) files, as the previous version of the program wrote them: the whole
// file is read and checked before anyone uses a row of it, so a damaged file is refused as a
// whole.

struct CampoDBF {
  std::string nome;  // as the header has it (upper case in practice)
  char tipo = 'C';   // dBase type letter: C, N, F, D, L or M
  int largura = 0;
  int decimais = 0;
};

struct RegistoDBF {
  int numero = 0;  // from 1, in file order
  bool apagado = false;
  // Every field's text as stored (MS-DOS code page bytes), blanks at both ends removed; for a
  // memo field, its text from the memo file beside the table (NAME.DBT).
  std::vector<std::string> valores;
};

struct FicheiroDBF {
  std::vector<CampoDBF> campos;
  std::vector<RegistoDBF> registos;

  // The field's place, compared without regard to case; nothing when the file has none.
  std::optional<std::size_t> campo(std::string_view nome) const;
};

// The whole file, or nothing with why in erro (Portuguese): a file that is missing, shorter
// than its header says (truncated), with a header that is not a dBase one, with fields of a
// type the program does not read, or with memo fields whose memo file is missing or short.
std::optional<FicheiroDBF> LerFicheiroDBF(const std::filesystem::path& ficheiro, std::string& erro);

// Text of the MS-DOS code page 850 as UTF-8; 0xD5 is the euro sign, as code page 858 has it
// (the dotless i it replaced is no Portuguese letter).
std::string DeCP850(std::string_view bytes);
