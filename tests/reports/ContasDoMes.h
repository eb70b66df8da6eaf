#pragma once

#include <gtest/gtest.h>

#include "storage/TDM.h"

// Accounts for the month's firm: the salary to its code, the meal allowance and the IRT to their
// groups, the employee's INSS to the social security centre and the employer's to the regime,
// union 3's dues to its own account; other codes and groups keep none. Category 2 (employee 1)
// is a managers' one.
inline void DarContas(TDM& dm) {
  ASSERT_FALSE(dm.DatabaseComum.executar(
      "UPDATE abon SET DPOCG = '64210000', CPOCG = '27210000', DPOCP = '64220000', "
      "CPOCP = '27220000' WHERE CODI = 1;"
      "UPDATE grup SET DPOC = '64250000', CPOC = '27220000' WHERE CODI = 2;"
      "UPDATE grup SET DPOC = '27220000', CPOC = '24210000' WHERE CODI = 31;"
      "UPDATE grup SET DPOC = '27220000', CPOC = '27890000' WHERE CODI = 33;"
      "UPDATE sind SET CPOC = '27830000' WHERE CODI = 3;"));
  ASSERT_FALSE(dm.DatabaseFirma.executar(
      "UPDATE crss SET DPOCG = '27210000', CPOCG = '24510000', DPOCP = '27220000', "
      "CPOCP = '24510000';"
      "UPDATE regi SET DPOCG = '64510000', CPOCG = '24510000', DPOCP = '64520000', "
      "CPOCP = '24510000';"));
}
