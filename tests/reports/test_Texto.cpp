// Text that does not fit: it shrinks down to a floor, then is cut after a whole letter, accents
// included; memo text wraps at words.
#include <gtest/gtest.h>

#include "AjudaRelatorios.h"
#include "reports/ui/MedidasTexto.h"
#include "support/PastaTemporaria.h"

namespace {

using relatorio::Medidas;

// 60 characters, accented.
const QString NomeLongo =
    QStringLiteral("JOSÉ MARIA DA CONCEIÇÃO GONÇALVES DE ASSUNÇÃO PÃO-DE-LÓ ÁVIL");

TEST(Texto, NomeLongoEncolheAteAoMinimoDepoisCorta) {
  ASSERT_EQ(NomeLongo.size(), 60);
  Medidas medidas;
  const int dez = medidas.letra("DejaVu Sans", 10, false, false);
  const double largura = medidas.largura(dez, NomeLongo);

  const Medidas::Linha encolhida = medidas.ajustar(NomeLongo, dez, largura * 0.8, true, 6);
  EXPECT_EQ(encolhida.texto, NomeLongo);
  EXPECT_LT(medidas.fonte(encolhida.letra).pointSizeF(), 10);
  EXPECT_GE(medidas.fonte(encolhida.letra).pointSizeF(), 7.5);
  EXPECT_LE(medidas.largura(encolhida.letra, NomeLongo), largura * 0.8);

  // The text in its decomposed form too: a letter and its accent are never parted.
  for (const QString& nome : {NomeLongo, NomeLongo.normalized(QString::NormalizationForm_D)}) {
    for (double fraccao = 0.05; fraccao < 0.6; fraccao += 0.01) {
      const Medidas::Linha cortada = medidas.ajustar(nome, dez, largura * fraccao, true, 6);
      EXPECT_EQ(medidas.fonte(cortada.letra).pointSizeF(), 6);
      EXPECT_TRUE(nome.startsWith(cortada.texto));
      EXPECT_LT(cortada.texto.size(), nome.size());
      EXPECT_FALSE(nome[cortada.texto.size()].isMark()) << cortada.texto.toStdString();
      EXPECT_LE(medidas.largura(cortada.letra, cortada.texto), largura * fraccao);
    }
  }
  // Without shrinking, only cut.
  const Medidas::Linha so = medidas.ajustar(NomeLongo, dez, largura / 2, false, 6);
  EXPECT_EQ(so.letra, dez);
  EXPECT_TRUE(NomeLongo.startsWith(so.texto));
}

TEST(Texto, MemoQuebraNasPalavras) {
  Medidas medidas;
  const int letra = medidas.letra("DejaVu Sans", 9, false, false);
  const QString memo = "Trabalhou no sábado e no domingo.\nFaltou na segunda-feira por doença";
  const QStringList linhas = medidas.quebrar(memo, letra, 30);
  EXPECT_GT(linhas.size(), 3);
  EXPECT_EQ(linhas.join(' ').split(' '), QString(memo).replace('\n', ' ').split(' '));
  EXPECT_TRUE(linhas.contains("domingo.")) << "a line break ends a line";
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    EXPECT_LE(medidas.largura(letra, linhas[i]), 30);
    // Each line is as long as it can be: the next word would not fit on it.
    if (i + 1 < linhas.size() && linhas[i] != "domingo.") {
      EXPECT_GT(medidas.largura(letra, linhas[i] + ' ' + linhas[i + 1].section(' ', 0, 0)), 30);
    }
  }
}

// In the PDF: whole and smaller in a box that holds it at 6 points, cut in one that does not.
TEST(Texto, NomeLongoNoPdf) {
  FonteLinhas func({"NOME"}, {{NomeLongo.toStdString()}});
  const auto caixa = [](const char* nome, int largura) {
    return R"({"tipo": "campo", "nome": ")" + std::string(nome) +
           R"(", "x": 0, "y": 0, "altura": 6, "campo": "frxFunc.NOME", "largura": )" +
           std::to_string(largura) + "}";
  };
  Relatorio relatorio;
  Carregar(relatorio, Modelo(R"({"tipo": "TituloMapa", "altura": 6, "itens": [)" +
                             caixa("Largo", 100) + R"(]}, {"tipo": "Sumario", "altura": 6,
                             "itens": [)" +
                             caixa("Estreito", 40) + "]}"));
  relatorio.definirFontes({{"frxFunc", &func}});
  PastaTemporaria pasta;
  std::string erro;
  ASSERT_TRUE(relatorio.exportarPdf(pasta / "nome.pdf", erro)) << erro;
  const std::vector<std::string> paginas = PaginasPdf(pasta / "nome.pdf");
  ASSERT_EQ(paginas.size(), 1u);
  const QStringList linhas = QString::fromStdString(paginas[0]).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(linhas.size(), 2);
  EXPECT_EQ(linhas[0].trimmed(), NomeLongo);
  const QString cortado = linhas[1].trimmed();
  EXPECT_GT(cortado.size(), 20);
  EXPECT_LT(cortado.size(), 60);
  EXPECT_TRUE(NomeLongo.startsWith(cortado)) << cortado.toStdString();
}

}  // namespace
