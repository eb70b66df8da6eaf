#include "shell/LegendasAngola.h"

namespace {

using Mudanca = LegendaAngola::Mudanca;

LegendaAngola Texto(std::string janela, std::string controlo, std::string texto) {
  return {std::move(janela), std::move(controlo), Mudanca::Texto, -1, std::move(texto)};
}
LegendaAngola Ocultar(std::string janela, std::string controlo) {
  return {std::move(janela), std::move(controlo), Mudanca::Ocultar};
}
LegendaAngola Item(std::string controlo, int item, std::string texto) {
  return {"TForm1", std::move(controlo), Mudanca::TextoDoItem, item, std::move(texto)};
}

}  // namespace

const std::vector<LegendaAngola>& LegendasAngola() {
  static const std::vector<LegendaAngola> legendas = {
      Texto("TForm1", "IRS1", "IRT"),
      Texto("TForm1", "CentrosdeSegSocial1", "Centros de INSS"),
      Texto("TForm1", "MapadeliquidaodoIRS1", "Mapa de liquidação do IRT"),
      Texto("TForm1", "Mapaparaaseguranasocial1", "Mapa para o INSS"),
      Ocultar("TForm1", "SpTBXItemTaxEspNat"),
      Item("RzRadioGroupTabelas1", 3, "IRT"),
      Item("RzRadioGroupTabelas2", 2, "Centros de INSS"),
      Item("RzRadioGroupMapas1", 1, "Mapa de liquidação do IRT"),
      Item("RzRadioGroupMapas1", 3, "Mapa para o INSS"),
      {"TForm1", "RzRadioGroupMapas4", Mudanca::RemoverItem, 3},
      Ocultar("TForm1", "Configurarprograma1"),
      Texto("TFormFichaFirmas", "RzLabelInsSegSoc", "Instituição INSS :"),
      Texto("TFormFichaFirmas", "RzLabelConSegSoc", "Numero de Contribuinte INSS :"),
      Texto("TFormFichaFuncionarios", "RzLabelTaxFixIRS", "Taxa Fixa de IRT :"),
      Texto("TFormFichaFuncionarios", "RzLabelCenSegSoc", "INSS de :"),
      Texto("TFormTabAbonos", "RzDBCheckBoxCRSS", "INSS"),
      Texto("TFormTabAbonos", "RzDBCheckBoxIRS", "IRT"),
      Ocultar("TFormTabAbonos", "RzDBCheckBoxIRS2"),
      Texto("TFormProcManual", "RzLabelSegSoc", "INSS"),
      Texto("TFormProcManual", "RzLabelIRS", "IRT"),
      Texto("TFormProcManual", "RzBitBtnAlterarIRS", "Alterar &Valor de  IRT"),
      Texto("TFormTabCRSS", "RzPanelTitulo", "Tabela de INSS"),
      Texto("TFormTabIRS", "RzPanelTitulo", "Tabela de IRT"),
      Texto("TFormMapaLiqIRS", "RzPanelTitulo", "Mapa de liquidação do IRT"),
      Texto("TFormMapaSegSocial", "RzPanelTitulo", "Mapa para o INSS"),
      Texto("TFormProcManualAlteraIRS", "RzLabelIRS", "IRT :"),
      // The tax this dialog overrides is the IRT in its title and its note as well.
      Texto("TFormProcManualAlteraIRS", "FormProcManualAlteraIRS",
            "   Alteração Manual do Valor de IRT"),
      Texto("TFormProcManualAlteraIRS", "RzLabelNota",
            "A alteração manual do IRT deve ser a última operação a fazer. Se posteriormente "
            "alterar ou inserir abonos ou descontos, o IRT será de novo recalculado."),
  };
  return legendas;
}

std::vector<LegendaAngola> LegendasAngolaDe(std::string_view janela) {
  std::vector<LegendaAngola> resultado;
  for (const LegendaAngola& legenda : LegendasAngola()) {
    if (legenda.janela == janela) resultado.push_back(legenda);
  }
  return resultado;
}
