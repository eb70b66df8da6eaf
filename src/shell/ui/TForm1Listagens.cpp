// The pages' printed listings ("Imprimir"): the page's grid, with the heading and margins of the
// page context, in the print preview.

#include <QCoreApplication>

#include "reports/ui/Relatorio.h"
#include "reports/ui/TFormPreVisualizacao.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/ListagemGrelha.h"
#include "shell/ui/PaginaGrelha.h"
#include "shell/ui/TForm1.h"

void TForm1::Tab2FAutoImprimir() {
  QCoreApplication::processEvents();
  if (!GrelhaPagina) return;
  Listagem listagem = ListagemDaGrelha(*GrelhaPagina, QString::fromStdString(TituloImpressao),
                                       MargemEsquerdaImpressao, MargemDireitaImpressao);
  listagem.ajustarALargura = OpcoesImpressao.ajustarALargura;
  listagem.aCores = OpcoesImpressao.aCores;
  listagem.esticarLinhas = OpcoesImpressao.esticarLinhas;
  ListagemPreparada preparada = PrepararListagem(listagem, Data::Hoje());
  Relatorio relatorio;
  std::string erro;
  if (!CarregarListagem(relatorio, preparada, erro)) {
    MostrarMensagem(erro, mtErro, mbOK, TituloImpressao);
  } else {
    TFormPreVisualizacao preVisualizacao(relatorio, QString::fromStdString(TituloImpressao), this);
    preVisualizacao.setObjectName(QStringLiteral("Tab2FAutoImprimir"));
    preVisualizacao.exec();
    // The preview's exports may have moved the working directory.
    Id.ReporPastaPrograma();
  }
  Tab2FAutoImprimirAfterPrint();
}

void TForm1::Tab2FAutoImprimirAfterPrint() {
  activateWindow();
  if (GrelhaPagina) GrelhaPagina->setFocus();
}

void TForm1::LigarListagens() {
  // The reference tables' "Imprimir"; the other pages wire theirs beside their own buttons.
  for (int p = 4; p <= 17; ++p) {
    if (p == 9 || !paginasGrelha_[static_cast<std::size_t>(p)]) continue;
    LigarBotao(p, BotoesDeTabela(p).imprimir.c_str(), [this] { Tab2FAutoImprimir(); });
  }
}
