#pragma once

#include <string>

#include "payroll/Processamento.h"
#include "reports/FirmaDoMes.h"

// The test firm with October 2012 processed as well, as the personnel tables read it.
// Establishment 1 (head office) has employees 1–5, 10 and 11 under agreement 1 (code "00000"
// in the personnel tables); establishment 2 has employees 6–9 under agreement 3 ("00002").
// October's changes: employee 3 misses two days (code 32) and employee 7 six hours (code 30);
// employee 5 has two seniority increments (code 5), employee 8 ten hours of overtime at 50%
// (code 14), employee 6 a bonus (code 11); employees 10 and 11 are on unpaid leave the whole
// month (code 33, 30 days), employee 11 with a bonus as well. Employee 4's last promotion is
// before her admission; employee 10 has neither date. The firm's telephone fits its 9
// characters and its tax number the 9 of the file's field, its postal code is "1234-567 Luanda
// Ingombota".
class FirmaComOutubro : public FirmaDoMes {
 protected:
  void SetUp() override {
    FirmaDoMes::SetUp();
    if (HasFatalFailure()) return;
    Alterar(dm->DatabaseComum,
            "UPDATE firm SET NFiscal = '541712345', TELF = '222334455', CODP = '1234-567 Luanda "
            "Ingombota', "
            "CodDisConFre = '010203' WHERE CODI = '999';"
            "UPDATE irt SET CodIRCT = '00002' WHERE CODI = 3;");
    Alterar(dm->DatabaseFirma,
            "UPDATE func SET C_IRT = CASE WHEN CODI BETWEEN 6 AND 9 THEN 3 ELSE 1 END;"
            "UPDATE func SET ULTP = 39000 WHERE CODI = 4;"
            "UPDATE func SET CONI = NULL, ULTP = NULL WHERE CODI = 10;"
            "UPDATE esta SET CodDisConFre = '010203' WHERE CODI = 1;"
            "INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (3, 32, 2, 0), (7, 30, 6, 0), "
            "(5, 5, 2, 0), (8, 14, 10, 0), (6, 11, 0, 20000), (10, 33, 30, 0), (11, 33, 30, 0), "
            "(11, 11, 0, 15000);");
    const ResultadoProcessamento r = ProcessamentoAutomatico(
        *dm, estado, {Outubro31, 30, 22, 1, 9999}, [](const std::string&) {});
    ASSERT_FALSE(r.erro) << r.erro.mensagem;
    Alterar(dm->DatabaseFirma, "DELETE FROM auto WHERE C_ABON IN (5, 11, 14, 30, 32, 33)");
    for (Tabela* tabela : {&dm->TableFuncionarios, &dm->TableFirmas, &dm->TableIRT})
      tabela->refrescar();
  }

  static void Alterar(BaseDados& base, const std::string& sql) {
    const ErroBD erro = base.executar(sql);
    ASSERT_FALSE(erro) << erro.mensagem << "\n" << sql;
  }

  static constexpr Data Outubro1 = Data::DaSerie(41183), Outubro31 = Data::DaSerie(41213);
};
