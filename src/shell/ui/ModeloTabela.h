#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/LinhasDaTabela.h"

// A grid column: a column of the dataset, its title and how it reads.
struct ColunaGrelha {
  enum class Formato { Natural, Taxa };
  std::string campo;
  QString titulo{};  // empty: the column's caption in the schema
  // A click on the title orders the table by CODI (1), NOME (2) or DESC (3); 0 does nothing.
  int etiqueta = 0;
  bool contagem = false;  // the footer under this column counts the rows
  bool visivel = true;
  Formato formato = Formato::Natural;
};

// One row as the grid reads it, for the rules that colour rows.
class LinhaDaGrelha {
 public:
  LinhaDaGrelha(const DefTabela& tabela, const std::vector<Valor>& valores)
      : tabela_(tabela), valores_(valores) {}
  Valor valor(std::string_view coluna) const;

 private:
  const DefTabela& tabela_;
  const std::vector<Valor>& valores_;
};

// The Qt model of a grid over a dataset: rows are read from the dataset as the view asks for
// them (see LinhasDaTabela); nothing is copied into the model.
class ModeloTabela final : public QAbstractTableModel {
  Q_OBJECT

 public:
  ModeloTabela(Tabela& tabela, std::vector<ColunaGrelha> colunas, QObject* parent = nullptr);

  // Rows drawn in grey italics (inactive firms and employees).
  std::function<bool(const LinhaDaGrelha&)> Inactiva;

  const std::vector<ColunaGrelha>& colunas() const { return colunas_; }
  LinhasDaTabela& linhas() { return linhas_; }
  Tabela& tabela() const { return linhas_.tabela(); }
  // Reads the dataset again (its rows, order or filter changed).
  void recarregar();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int seccao, Qt::Orientation orientacao, int papel) const override;

 private:
  const std::vector<Valor>* linha(int posicao) const;
  QVariant texto(const ColunaGrelha& coluna, const Coluna* definicao, const Valor& valor) const;

  mutable LinhasDaTabela linhas_;
  std::vector<ColunaGrelha> colunas_;
  std::vector<int> indices_;  // of each grid column among the dataset's columns
};
