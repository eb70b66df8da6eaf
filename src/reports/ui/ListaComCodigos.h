#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "reports/MapasMensais.h"

// A list of a map's choices that shows texts and passes codes: establishments, cost centres,
// insurers, unions, banks. It is filled anew at every showing of its dialog, on its first entry.
class ListaComCodigos final : public QComboBox {
  Q_OBJECT

 public:
  ListaComCodigos(const char* nome, QWidget* parent);

  void Preencher(const std::vector<EntradaLista>& entradas);
  // The chosen entry's code (0 on an empty list) and its text as the list shows it.
  int codigo() const;
  std::string texto() const;
};
