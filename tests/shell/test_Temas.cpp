#include <gtest/gtest.h>

#include "shell/TID.h"
#include "shell/Temas.h"
#include "support/PastaTemporaria.h"
#include "support/ProgramaDeTeste.h"

namespace {

struct PaletaEsperada {
  const char* nome;
  int contorno, fundo, fundo2, realce, paginasVazias, grelhaFixa;
};

class TemasTest : public ::testing::Test {
 protected:
  ProgramaDeTeste programa;
  std::unique_ptr<TID> id = programa.CriarTID();

  std::string FicheiroCorvanta() const { return (programa / "System/Data/Corvanta.skn").string(); }
};

// Every skin of the table starts from the same three colours; the highlight and the blank
// pages start from values of a previous theme.
TEST_F(TemasTest, PaletaAjustadaPeloNomeDaPele) {
  constexpr int Contorno = 0x405060, Fundo = 0xA0A8B0, Fundo2 = 0x8090A0;
  constexpr int RealceAnterior = 0x111111, PaginasAnteriores = 0x222222;
  const PaletaEsperada casos[] = {
      {"Corvanta", 0x708090, 0xF6EBE7, Fundo2, Fundo2, 0xF6EBE7, 0xF6EBE7},
      {"Corva WMP11", 0x708090, 0xE0E8F0, Fundo2, Fundo2, 0xE0E8F0, 0xEEF6FE},
      {"Default", 0xD0D0D0, 0xFBFBFB, 0xD0D0D0, 0xD0D0D0, 0xF2F2F4, 0xFBFBFB},
      {"Aluminum", Contorno, Fundo, Contorno, Contorno, 0x9098A0, 0xAEB6BE},
      {"Human", 0xB8C2CA, Fundo, 0xB8C2CA, 0xB8C2CA, 0x9098A0, 0xAEB6BE},
      {"Leopard", Contorno, 0xA8B0B8, 0x889098, 0x889098, 0xA8B0B8, 0xB6BEC6},
      {"Office 2003", 0xD0D0D0, 0xFBFBFB, 0xD0D0D0, 0xD0D0D0, 0xEBEBEB, 0xFBFBFB},
      {"Office 2007 Black", Contorno, 0xA8B0B8, Fundo2, Fundo2, 0xA8B0B8, 0xB6BEC6},
      {"Office 2007 Blue", Contorno, Fundo, Fundo2, 0x708090, Fundo, 0xAEB6BE},
      {"Office 2007 Silver", Contorno, 0xACB4BC, Fundo2, Fundo2, 0xACB4BC, 0xBAC2CA},
      {"Vista Blue", 0x708090, 0xF0E5E1, Fundo2, Fundo2, 0xF0E5E1, 0xFEF3EF},
      {"Xito", 0x102030, Fundo, 0x102030, 0x102030, 0x9098A0, 0xAEB6BE},
      {"Athen", Contorno, Fundo, Fundo2, RealceAnterior, PaginasAnteriores, 0xAEB6BE},
  };
  for (const PaletaEsperada& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::vector<Pele> peles = {{.nome = caso.nome,
                                      .estilo = "Fusion",
                                      .contorno = Contorno,
                                      .fundo = Fundo,
                                      .fundo2 = Fundo2}};
    id->CorRealce = RealceAnterior;
    id->CorPaginasVazias = PaginasAnteriores;
    EXPECT_EQ(AplicarPaleta(*id, peles, 0), &peles[0]);
    EXPECT_EQ(id->NomeTema, caso.nome);
    EXPECT_EQ(id->CorContorno, caso.contorno);
    EXPECT_EQ(id->CorFundo, caso.fundo);
    EXPECT_EQ(id->CorFundo2, caso.fundo2);
    EXPECT_EQ(id->CorRealce, caso.realce);
    EXPECT_EQ(id->CorPaginasVazias, caso.paginasVazias);
    EXPECT_EQ(id->CorGrelhaFixa, caso.grelhaFixa);
  }

  // A grey background at or below 0xF0F0F0 gets lighter fixed cells.
  const std::vector<Pele> cinzenta = {
      {.nome = "Eos", .estilo = "Fusion", .contorno = 0, .fundo = 0xE0E0E0}};
  AplicarPaleta(*id, cinzenta, 0);
  EXPECT_EQ(id->CorGrelhaFixa, 0xEEEEEE);
}

// The palette's arithmetic is plain integer arithmetic on the whole colour, so a skin whose
// colours would carry from one channel into the next paints the grids in a foreign colour.
TEST_F(TemasTest, AsPelesDoProgramaNaoPassamDeUmCanalParaOutro) {
  const auto peles = PelesDoPrograma(FicheiroCorvanta());
  for (int indice = 0; indice < static_cast<int>(peles.size()); ++indice) {
    SCOPED_TRACE(peles[static_cast<std::size_t>(indice)].nome);
    AplicarPaleta(*id, peles, indice);
    for (int canal = 0; canal < 24; canal += 8) {
      const int fundo = (id->CorFundo >> canal) & 0xFF;
      const int grelha = (id->CorGrelhaFixa >> canal) & 0xFF;
      EXPECT_TRUE(grelha == fundo || grelha == fundo + 0x0E) << canal;
    }
    for (int cor : {id->CorFundo, id->CorFundo2, id->CorContorno, id->CorPaginasVazias,
                    id->CorRealce, id->CorGrelhaFixa}) {
      EXPECT_TRUE(cor >= 0 && cor <= 0xFFFFFF) << std::hex << cor;
    }
  }
}

TEST_F(TemasTest, SemTemaDaAPaletaPropria) {
  const auto peles = PelesDoPrograma(FicheiroCorvanta());
  EXPECT_EQ(AplicarPaleta(*id, peles, SemTema), nullptr);
  EXPECT_EQ(id->NomeTema, "Default");
  EXPECT_EQ(id->CorFundo, 0xFBFBFB);
  EXPECT_EQ(id->CorGrelhaFixa, 0xFBFBFB);
  EXPECT_EQ(id->CorPaginasVazias, 0xF2F2F4);
  EXPECT_EQ(id->TemaActivo, SemTema);
}

TEST_F(TemasTest, TemaGuardadoAcimaDe99AplicaOTema13EReescreveODefinicao) {
  id->TemaActivo = 150;
  id->GravarDefinicoes(gdInterface);
  const auto peles = PelesDoPrograma(FicheiroCorvanta());
  const Pele* pele = AplicarPaleta(*id, peles, id->TemaActivo);
  ASSERT_NE(pele, nullptr);
  EXPECT_EQ(pele->nome, "Corvanta");
  EXPECT_EQ(id->TemaActivo, TemaCorvanta);
  EXPECT_EQ(programa.CriarTID()->TemaActivo, TemaCorvanta);
  // The program's own skin: its border lifted by 0x303030, its fixed background.
  EXPECT_EQ(id->CorContorno, 0xDED0C5);
  EXPECT_EQ(id->CorFundo, 0xF6EBE7);
}

TEST_F(TemasTest, OFicheiroDaPeleProgramaAcrescentaOTema13) {
  ASSERT_EQ(PelesDoPrograma(FicheiroCorvanta()).size(), 14u);
  const auto corvanta = LerPele(FicheiroCorvanta());
  ASSERT_TRUE(corvanta);
  EXPECT_EQ(corvanta->estilo, "Fusion");
  EXPECT_EQ(corvanta->fundo, 0xF6EEE8);  // written #E8EEF6

  // A missing or incomplete file leaves the list at the twelve built-in skins; the index of
  // the program's own then shows no skin.
  PastaTemporaria pasta;
  const std::string incompleto = (pasta / "Incompleto.skn").string();
  EscreverBytes(incompleto, "Nome=Corvanta\nContorno=#95A0AE\nFundo=#E8EEF6\n");
  for (const std::string& ficheiro : {(pasta / "Nenhum.skn").string(), incompleto}) {
    SCOPED_TRACE(ficheiro);
    const auto peles = PelesDoPrograma(ficheiro);
    EXPECT_EQ(peles.size(), 13u);
    EXPECT_EQ(AplicarPaleta(*id, peles, TemaCorvanta), nullptr);
    EXPECT_EQ(id->NomeTema, "Default");
  }
}

}  // namespace
