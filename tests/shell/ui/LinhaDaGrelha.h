#pragma once

#include <QtTest>

#include "shell/ui/Grelha.h"

// Makes the grid's row whose first column holds the code the current one; fails the test when
// no row holds it.
inline void IrPara(Grelha* grelha, int codigo) {
  for (int linha = 0; linha < grelha->model()->rowCount(); ++linha) {
    if (grelha->model()->index(linha, 0).data().toInt() == codigo) {
      grelha->setCurrentIndex(grelha->model()->index(linha, 0));
      return;
    }
  }
  QFAIL(qPrintable(QString::number(codigo)));
}
