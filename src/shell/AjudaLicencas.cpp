#include "shell/AjudaLicencas.h"

#include <sodium.h>
#include <sqlite3.h>
#include <zip.h>
#include <zlib.h>

std::vector<Biblioteca> BibliotecasDoNucleo() {
  return {
      {"SQLite", sqlite3_libversion(), "Domínio público"},
      {"libzip", zip_libzip_version(), "BSD de 3 cláusulas"},
      {"zlib", zlibVersion(), "Licença zlib"},
      {"libsodium", sodium_version_string(), "ISC"},
      {"shapelib", {}, "MIT ou LGPL 2 (ou posterior)"},
      {"libxlsxwriter", {}, "BSD de 2 cláusulas"},
  };
}
