#pragma once

#include <string>

#include "payroll/Processamento.h"
#include "reports/FirmaDoMes.h"
#include "statutory/MapaSegSocial.h"

// The test firm's August 2012 (see FirmaDoMes) spread over the groups of the social security
// declaration: a second centre, INSS - Benguela (2), for employees 7 and 8 of the Viana
// establishment (2), whose own contributor number is 1002346; a second regime (2: 2 % + 6 %) for
// employees 2 and 5 of the head office (1), whose August automatic run is made again under it.
// The firm's tax number is the 9 digits the declaration has room for.
class FirmaSegSocial : public FirmaDoMes {
 protected:
  static constexpr const char* Nif = "541712345";

  void SetUp() override {
    FirmaDoMes::SetUp();
    if (HasFatalFailure()) return;
    Alterar(dm->DatabaseFirma,
            "INSERT INTO crss (CODI, \"DESC\") VALUES (2, 'INSS - Benguela');"
            "INSERT INTO regi (CODI, \"DESC\", FUNC, EMPR, CREG) VALUES "
            "(2, 'Regime Especial', 2, 6, 'ESP');"
            "UPDATE func SET C_CRSS = 2 WHERE CODI IN (7, 8);"
            "UPDATE func SET C_REGI = 2 WHERE CODI IN (2, 5);"
            "UPDATE esta SET NCONTRIB = '1002346' WHERE CODI = 2;");
    const ResultadoProcessamento r = ProcessamentoAutomatico(
        *dm, estado, {D(31, 8, 2012), 30, 22, 2, 2}, [](const std::string&) {});
    ASSERT_FALSE(r.erro) << r.erro.mensagem;
    const ResultadoProcessamento r5 = ProcessamentoAutomatico(
        *dm, estado, {D(31, 8, 2012), 30, 22, 5, 5}, [](const std::string&) {});
    ASSERT_FALSE(r5.erro) << r5.erro.mensagem;
    mapa = std::make_unique<MapaSegSocial>(*mapas);
  }
  void TearDown() override {
    // The links of a print go before the tables they join.
    Mapas::DesfazerLigacoes(ligacoes);
    if (mapa) mapa->FecharTabelas();
    FirmaDoMes::TearDown();
  }

  ResultadoExportacao Exportar(Data inicio, Data fim, const std::filesystem::path& pasta,
                               const std::string& nif = Nif) {
    return mapa->Exportar(inicio, fim, pasta, "* Firma de Testes *", nif, "999");
  }

  static void Alterar(BaseDados& base, const std::string& sql) {
    ErroBD erro = base.executar(sql);
    ASSERT_FALSE(erro) << erro.mensagem << "\n" << sql;
  }

  std::unique_ptr<MapaSegSocial> mapa;
};
