#include "shell/ui/TForm1.h"

#include "shell/TID.h"

TForm1::TForm1(TID& id, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromStdString(id.TituloPrograma) + QStringLiteral(" (Angola)"));
  resize(1024, 700);

  LerConfiguracaoPrincipal(id.Ini(), Estado);
}
