#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "payroll/Processamento.h"
#include "shell/ui/ProgramaAberto.h"

// Small helpers of the map dialogs' GUI tests.

inline Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

template <class T = QWidget>
T* Em(QWidget* janela, const char* nome) {
  return janela->findChild<T*>(QString::fromLatin1(nome));
}

// Runs fazer on the modal window that accao opens over the one now in front (nested dialogs
// included); a window fazer leaves open is then rejected. False when none opened.
inline bool NaJanelaQueAbre(const std::function<void()>& accao,
                            const std::function<void(QWidget*)>& fazer) {
  QWidget* antes = QApplication::activeModalWidget();
  bool abriu = false;
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    QWidget* janela = QApplication::activeModalWidget();
    if (!janela || janela == antes) return;
    espera.stop();
    abriu = true;
    fazer(janela);
    if (janela->isVisible()) QMetaObject::invokeMethod(janela, "reject");
  });
  espera.start(0);
  accao();
  return abriu;
}

// The test firm open, its month of August 2012 processed by the automatic run.
inline bool ProcessarAgosto(ProgramaAberto& programa) {
  programa.EntrarNaFirma();
  const ResultadoProcessamento r =
      ProcessamentoAutomatico(programa.dm(), programa.janela().Estado,
                              {D(31, 8, 2012), 30, 22, 1, 9999}, [](const std::string&) {});
  return !r.erro;
}
