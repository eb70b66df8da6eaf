#pragma once

#include "payroll/DadosCalculo.h"

// A user-defined code: quantity and value as entered, and its whole total subject (exemption
// rule 1 with nothing exempt), unless a test says otherwise.
inline CodigoAbono Codigo(int codi, int grupo, const char* tipo) {
  CodigoAbono c;
  c.CODI = codi;
  c.C_GRUP = grupo;
  c.C_TIPO = tipo;
  c.PERC = 100;
  c.Q_FORM = 1;
  c.V_FORM = 1;
  c.I_FORM = 1;
  return c;
}
