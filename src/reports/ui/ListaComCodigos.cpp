/*
 * Fills a combo box with texts, each carrying its code as item data, and reads the choice back.
 */
#include "reports/ui/ListaComCodigos.h"

ListaComCodigos::ListaComCodigos(const char* nome, QWidget* parent) : QComboBox(parent) {
  setObjectName(QString::fromLatin1(nome));
  setEditable(false);
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  setMinimumContentsLength(24);
}

void ListaComCodigos::Preencher(const std::vector<EntradaLista>& entradas) {
  clear();
  for (const EntradaLista& entrada : entradas)
    addItem(QString::fromStdString(entrada.texto), entrada.codigo);
  // On an empty list the index stays -1, the case codigo() turns into 0.
  setCurrentIndex(0);
}

int ListaComCodigos::codigo() const {
  return currentIndex() < 0 ? 0 : currentData().toInt();
}

std::string ListaComCodigos::texto() const {
  return currentText().toStdString();
}
