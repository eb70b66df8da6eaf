/*
 * Edits one holiday period: it adds a start and an end date field to the form of EditorDeDetalhe
 * and binds them to DATI and DATF of TbFerias, leaving showing and saving to the base class.
 */
#include "masterdata/ui/TFormPeriodoFerias.h"

#include <QFormLayout>

#include "shell/ui/CampoData.h"
#include "storage/TDM.h"

TFormPeriodoFerias::TFormPeriodoFerias(QWidget& dono, TDM& dm)
    : EditorDeDetalhe(dono, dm.TbFerias, QStringLiteral("Periodo de Férias")) {
  setObjectName(QStringLiteral("FormPeriodoFerias"));
  auto* inicio = new CampoData(this);
  auto* fim = new CampoData(this);
  inicio->setObjectName(QStringLiteral("RzDBDateTimeEditDATI"));
  fim->setObjectName(QStringLiteral("RzDBDateTimeEditDATF"));
  campos()->addRow(QStringLiteral("Data do inicio das férias :"), inicio);
  campos()->addRow(QStringLiteral("Data do fim das férias :"), fim);
  ligacoes().ligar(inicio, "DATI");
  ligacoes().ligar(fim, "DATF");
}
