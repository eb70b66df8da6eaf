#pragma once

#include <QString>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

// A titled box of radio buttons added to coluna: the box is named nome and each button nome
// followed by its index, which is also its id in the group answered.
QButtonGroup* GrupoDeOpcoes(QVBoxLayout* coluna, const char* nome, const QString& titulo,
                            const QStringList& opcoes);
