// The renderer measures and draws text, which needs a GUI application; offscreen, no display.
// The renderer prints nothing: any warning from Qt fails the run.
#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

void Mensagem(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
  if (tipo != QtDebugMsg && tipo != QtInfoMsg) ADD_FAILURE() << "Qt: " << texto.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  qInstallMessageHandler(Mensagem);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
