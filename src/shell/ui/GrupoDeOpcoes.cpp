#include "shell/ui/GrupoDeOpcoes.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

QButtonGroup* GrupoDeOpcoes(QVBoxLayout* coluna, const char* nome, const QString& titulo,
                            const QStringList& opcoes) {
  auto* caixa = new QGroupBox(titulo);
  caixa->setObjectName(QString::fromLatin1(nome));
  coluna->addWidget(caixa);
  auto* linhas = new QVBoxLayout(caixa);
  auto* grupo = new QButtonGroup(caixa);
  for (int i = 0; i < opcoes.size(); ++i) {
    auto* opcao = new QRadioButton(opcoes[i], caixa);
    opcao->setObjectName(QString::fromLatin1(nome) + QString::number(i));
    grupo->addButton(opcao, i);
    linhas->addWidget(opcao);
  }
  return grupo;
}
