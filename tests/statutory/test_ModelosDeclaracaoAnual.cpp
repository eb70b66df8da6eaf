// The annual declaration's two templates laid out over the corrected test year, as the preview
// shows them: the collective map's optional sheets, the individual statements.
#include <gtest/gtest.h>

#include "reports/AjudaRelatorios.h"
#include "reports/ui/CarregarRelatorio.h"
#include "reports/ui/Relatorio.h"
#include "statutory/DeclaracaoAnual.h"
#include "statutory/FirmaDoAno.h"
#include "support/PastaTemporaria.h"

namespace {

// Builds on the corrected firm of the year and adds the identity and working date the templates
// print. A test describes a map, and Paginas takes it through data, template, layout and PDF back
// to text, so the checks read what ends up on the page.
class ModelosDeclaracaoAnual : public FirmaDoAno {
 protected:
  void SetUp() override {
    FirmaDoAno::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this test the
    // corrections would run on a firm that was not fully set up.
    if (HasFatalFailure()) return;
    CorrigirAMao();
    estado.NomeFirmaCorrente = "* Firma de Testes *";
    estado.NifFirmaCorrente = "541712345";
    id->DataTrabalho = D(3, 2, 2013);
  }

  // The map's pages as text, its links undone.
  std::vector<std::string> Paginas(const DescricaoMapa& mapa) {
    Relatorio relatorio;
    mapas->PrepararDados(mapa, ligacoes);
    const CargaMapa carga = mapas->CarregarMapa(mapa.modelo);
    // EXPECT is used throughout here because the ASSERT macros return without a value and cannot
    // stand in a function that returns one.
    EXPECT_EQ(carga.accao, CargaMapa::Accao::Mostrar) << mapa.modelo;
    const auto erro = CarregarRelatorio(relatorio, *mapas, mapa, carga);
    // The message is evaluated only when the expectation fails, so erro is dereferenced only when
    // it holds a text.
    EXPECT_FALSE(erro) << *erro;
    EXPECT_GE(relatorio.preparar(), 1);
    PastaTemporaria pasta;
    std::string falha;
    EXPECT_TRUE(relatorio.exportarPdf(pasta / "mapa.pdf", falha)) << falha;
    // ligacoes belongs to the fixture and Paginas runs several times in one test, so the links are
    // undone before the next map prepares its own.
    Mapas::DesfazerLigacoes(ligacoes);
    return PaginasPdf(pasta / "mapa.pdf");
  }

  // The request's date differs from the working date set in SetUp, so a printed 15/02/2013 can
  // only have come from the request.
  const PedidoDeclaracaoAnual pedido{2012, D(15, 2, 2013), 0, 9999, {}};
};

// With both parts unticked only the listing prints; each part adds its own sheet, the cover
// first and the summary last.
TEST_F(ModelosDeclaracaoAnual, ColectivaComAsPartesEscolhidas) {
  // The bare listing is the baseline: its page count is what the other combinations are measured
  // against.
  const std::vector<std::string> lista =
      Paginas(DescreverDeclaracaoColectiva(*mapas, pedido, false, false));
  ASSERT_FALSE(lista.empty());
  EXPECT_EQ(lista.front().find("Folha de Rosto"), std::string::npos);
  EXPECT_EQ(lista.back().find("Resumo da Declaração"), std::string::npos);
  EXPECT_NE(lista.front().find("Relação dos titulares dos rendimentos do ano 2012"),
            std::string::npos)
      << lista.front();
  EXPECT_NE(lista.front().find("António Manuel Francisco"), std::string::npos);
  EXPECT_NE(lista.front().find("200346717"), std::string::npos) << "the employee's NIF";
  EXPECT_NE(lista.front().find("B1"), std::string::npos);

  struct Caso {
    bool rosto, intercalares;
    // Pages expected beyond the bare listing: one for each part chosen, so a listing of 3 pages
    // becomes 5 with both.
    std::size_t mais;
  };
  for (const Caso caso : {Caso{true, false, 1}, Caso{false, true, 1}, Caso{true, true, 2}}) {
    SCOPED_TRACE(std::to_string(caso.rosto) + std::to_string(caso.intercalares));
    const std::vector<std::string> paginas =
        Paginas(DescreverDeclaracaoColectiva(*mapas, pedido, caso.rosto, caso.intercalares));
    ASSERT_EQ(paginas.size(), lista.size() + caso.mais);
    if (caso.rosto) {
      EXPECT_NE(paginas.front().find("Folha de Rosto"), std::string::npos) << paginas.front();
      EXPECT_NE(paginas.front().find("do declarante"), std::string::npos) << paginas.front();
      EXPECT_NE(paginas.front().find("200,01"), std::string::npos) << "type B's total";
      EXPECT_NE(paginas.front().find("12 250,50"), std::string::npos) << "final-rate total";
      EXPECT_EQ(paginas.front().find("António"), std::string::npos) << "a sheet of its own";
    }
    if (caso.intercalares) {
      EXPECT_NE(paginas.back().find("Resumo da Declaração"), std::string::npos) << paginas.back();
      EXPECT_EQ(paginas.back().find("António"), std::string::npos) << "a sheet of its own";
    }
  }
}

// One statement a page, for each employee with rows other than suppressed ones, with the place
// and date the dialog gives.
TEST_F(ModelosDeclaracaoAnual, IndividualUmaDeclaracaoPorFuncionario) {
  const std::vector<std::string> paginas =
      Paginas(DescreverDeclaracaoIndividual(*mapas, pedido, "Luanda"));
  // COALESCE keeps rows whose ALTE is null: without it, NULL <> 3 is not true and those employees
  // would drop out of the count.
  const std::int64_t funcionarios =
      Contar("SELECT COUNT(DISTINCT C_FUNC) FROM rend WHERE ANO = 2012 AND COALESCE(ALTE, 0) <> 3");
  ASSERT_EQ(static_cast<std::int64_t>(paginas.size()), funcionarios);
  EXPECT_NE(paginas.front().find("António Manuel Francisco"), std::string::npos) << paginas.front();
  EXPECT_NE(paginas.front().find("Luanda, 15/02/2013"), std::string::npos) << paginas.front();
  EXPECT_NE(paginas.front().find("A - Trabalho dependente"), std::string::npos);
  for (const std::string& pagina : paginas) {
    EXPECT_EQ(pagina.find("Maria da Conceição Neto"), std::string::npos)
        << "employee 2's only row is suppressed";
  }
  // Employee 2 has no page, so the fourth employee's statement is the third page, index 2.
  const std::string& quarto = paginas[2];
  EXPECT_NE(quarto.find("Ana Paula Domingos"), std::string::npos) << quarto;
  EXPECT_NE(quarto.find("S - Rendimentos isentos suj. englobamento"), std::string::npos);
  EXPECT_NE(quarto.find("Despesas de saúde pagas não reembolsadas"), std::string::npos);
}

}  // namespace
