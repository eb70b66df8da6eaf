#include "masterdata/Abonos.h"

#include "storage/Tabela.h"

std::string TipoDoGrupo(int grupo) {
  if (grupo >= 20 && grupo <= 29) return "B";
  if (grupo >= 30 && grupo <= 39) return "C";
  if (grupo >= 40 && grupo <= 49) return "D";
  return "A";
}

int ProporCodigoAbono(std::optional<int> maiorCodigo) {
  if (!maiorCodigo) return 1;
  return *maiorCodigo < 99 ? *maiorCodigo + 1 : 0;
}

void PreencherAbonoNovo(Tabela& abonos) {
  abonos.definir("C_GRUP", 1);
  abonos.definir("PERC", 100);
  abonos.definir("Q_FORM", 1);
  abonos.definir("V_FORM", 1);
  abonos.definir("I_FORM", 1);
  abonos.definir("ISEN", 0.0);
  for (const char* marca : {"SEGS", "IRS", "SELO", "SIND", "SEGU"})
    abonos.definir(marca, false);
  abonos.definir("COLU", 1);
  abonos.definir("C_COMP", 0);
  abonos.definir("C_TIPO", "A");
  abonos.definir("C_NATU", 1);
}
