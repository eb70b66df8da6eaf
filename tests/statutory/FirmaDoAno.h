#pragma once

#include <string>
#include <vector>

#include "reports/FirmaDoMes.h"
#include "statutory/AcumuladosAnuais.h"

// The test firm's year 2012 for the annual declaration: July, August and the holiday-subsidy
// run of FirmaDoMes, with 9-digit tax numbers (the firm 541712345, its representative 123456789
// and accountant 987654321, each employee's own number without its first digit).
class FirmaDoAno : public FirmaDoMes {
 protected:
  void SetUp() override {
    FirmaDoMes::SetUp();
    if (HasFatalFailure()) return;
    Executar(dm->DatabaseComum,
             "UPDATE firm SET NFiscal = '541712345', NIF_Rep = '123456789', "
             "NIF_TOC = '987654321' WHERE CODI = '999'");
    Executar(dm->DatabaseFirma, "UPDATE func SET NFISCAL = substr(NFISCAL, 2)");
  }

  // After the recalculation of 2012, what a year of hand corrections leaves: employee 2's row
  // suppressed (change code 3), a second type-A row typed in for employee 1, exempt types with
  // final-rate amounts and compensations (employee 3: B1; employee 4: S and 14), type-B rows
  // with sub-cent withholdings (employees 5 and 6), and a row of 2011 that 2012 never reads.
  void CorrigirAMao() {
    ASSERT_NO_THROW(RecalcularAcumulados(*mapas, {2012, 0, 9999}));
    Executar(dm->DatabaseFirma,
             "UPDATE rend SET ALTE = 3, TaxasLiber = 40, CompensaIRS = 4 "
             "WHERE C_FUNC = 2 AND ANO = 2012;"
             "INSERT INTO rend (C_FUNC, ANO, REPO, C_REND, VRET, VSUJ, ALTE, Descontos, Sindicato, "
             "TaxaRet2011, TaxasLiber, CompensaIRS) VALUES "
             "(1, 2012, 0, 1, 1500, 10000, 1, 300, 0, 25, 0, 0),"
             "(3, 2012, 0, 10, 0, 80000, 0, 0, 0, 0, 12000.5, 150.25),"
             "(4, 2012, 0, 9, 0, 5000, 2, 0, 0, 0, 250, 0),"
             "(4, 2012, 0, 14, 0, 0, 0, 0, 0, 0, 0, 75.75),"
             "(5, 2012, 0, 2, 100.0049, 2000, 0, 0, 0, 0, 0, 0),"
             "(6, 2012, 0, 2, 100.0049, 2000, 0, 0, 0, 0, 0, 0),"
             "(1, 2011, 0, 1, 999, 9999, 0, 0, 0, 0, 0, 0)");
  }

  static void Executar(BaseDados& base, const std::string& sql) {
    ErroBD erro = base.executar(sql);
    ASSERT_FALSE(erro) << erro.mensagem << "\n" << sql;
  }

  // The rend rows, one line each in key order with the rows' own order among equal keys:
  // C_FUNC ANO C_REND REPO ALTE VSUJ VRET Descontos Sindicato TaxaRet2011 TaxaSuj2011
  // TaxasLiber CompensaIRS (nulls as "-").
  std::vector<std::string> LinhasRend(const std::string& onde = "1") {
    Instrucao leitura = dm->DatabaseFirma.preparar(
        "SELECT C_FUNC, ANO, C_REND, REPO, ALTE, VSUJ, VRET, Descontos, Sindicato, TaxaRet2011, "
        "TaxaSuj2011, TaxasLiber, CompensaIRS FROM rend WHERE " +
        onde + " ORDER BY C_FUNC, ANO, C_REND, rowid");
    std::vector<std::string> linhas;
    while (leitura.passo()) {
      std::string linha;
      for (int i = 0; i < leitura.colunas(); ++i) {
        const Valor v = leitura.coluna(i);
        char numero[32];
        if (v.real()) std::snprintf(numero, sizeof numero, "%.4f", v.comoReal());
        linha += (i ? " " : "") + (v.nulo() ? std::string("-") : v.real() ? numero : v.comoTexto());
      }
      linhas.push_back(linha);
    }
    EXPECT_FALSE(leitura.erro()) << leitura.erro().mensagem;
    return linhas;
  }

  std::int64_t Contar(const std::string& sql) {
    Instrucao contar = dm->DatabaseFirma.preparar(sql);
    return contar.passo() ? contar.coluna(0).comoInteiro() : -1;
  }
};
