#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "storage/BaseDados.h"
#include "storage/Esquema.h"

// The upgrades of an older database file to the current schema, step by step. Every step can
// run again over a file it has already changed (a column is added only when missing, a row is
// corrected only when it holds the exact old values), so an upgrade interrupted by a failure is
// simply tried again at the next opening.
struct PassoActualizacao {
  std::int32_t abaixoDe;  // the step runs for files whose build is below this one
  std::string descricao;
  std::function<ErroBD(BaseDados&)> executar;
};

const std::vector<PassoActualizacao>& PassosBaseComum();
const std::vector<PassoActualizacao>& PassosBaseFirma();

// Runs, in order, the steps the file's build selects, each in its own transaction, and stops at
// the first that fails. The version record is written only when every step ran.
ErroBD Actualizar(BaseDados& base, std::int32_t build, const std::vector<PassoActualizacao>& passos,
                  std::int32_t buildActual, const std::string& versaoActual);

// Adds the schema's guards (triggers) that the file lacks, whatever its build: a file written
// before a guard was declared gets it at its next opening. Writes nothing when none is missing.
ErroBD GarantirGuardas(BaseDados& base, const std::vector<DefTabela>& esquema);
