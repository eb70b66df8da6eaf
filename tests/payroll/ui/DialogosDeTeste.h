#pragma once

#include <QWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "shell/Data.h"
#include "storage/BaseDados.h"

// Small helpers of the payroll dialogs' GUI tests.

inline Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

// A control of a dialog, by its object name.
template <class T = QWidget>
T* Em(QWidget* dialogo, const char* nome) {
  return dialogo->findChild<T*>(QString::fromLatin1(nome));
}

// Test data written straight into a database of the open program.
inline void Sql(BaseDados& base, const std::string& sql, const std::vector<Valor>& valores = {}) {
  const ErroBD erro = base.executar(sql, valores);
  QVERIFY2(!erro, erro.mensagem.c_str());
}
