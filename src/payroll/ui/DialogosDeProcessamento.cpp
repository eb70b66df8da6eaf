#include "payroll/ui/DialogosDeProcessamento.h"

#include <QAction>

#include "payroll/ui/TFormProcAuto.h"
#include "payroll/ui/TFormProcEfectuados.h"
#include "payroll/ui/TFormProcEspecial.h"
#include "shell/ui/TForm1.h"

void RegistarDialogosDeProcessamento(TForm1& principal) {
  // Children of the main window: they live as long as it does.
  auto* automatico = new TFormProcAuto(principal);
  auto* especial = new TFormProcEspecial(principal);
  auto* efectuados = new TFormProcEfectuados(principal);
  principal.RegistarDialogo("TFormProcAuto", [automatico] { return automatico->Mostrar(); });
  principal.RegistarDialogo("TFormProcEspecial", [especial] { return especial->Mostrar(); });
  principal.RegistarDialogo("TFormProcEfectuados", [efectuados] { return efectuados->Mostrar(); });

  // The processing-date menu is built, with no option of its own, before the history exists.
  if (auto* seleccionar =
          principal.findChild<QAction*>(QStringLiteral("SpTBXItemSeleccionarProc"))) {
    QObject::disconnect(seleccionar, &QAction::triggered, nullptr, nullptr);
    QObject::connect(seleccionar, &QAction::triggered, efectuados, &TFormProcEfectuados::Mostrar);
    seleccionar->setEnabled(true);
  }
}
