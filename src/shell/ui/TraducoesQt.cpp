#include "shell/ui/TraducoesQt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstalarTraducoesQt(QApplication& aplicacao) {
  auto* traducao = new QTranslator(&aplicacao);
  if (!traducao->load(QStringLiteral("qt_pt_PT"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducao;
    return false;
  }
  if (!QApplication::installTranslator(traducao)) return false;
  // The language change is delivered now, while no window exists: delivered later, it would
  // give the Qt widgets of the windows made meanwhile their default texts back over ours.
  QCoreApplication::sendPostedEvents(&aplicacao, QEvent::LanguageChange);
  return true;
}
