#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "reports/FonteMapa.h"
#include "shell/Data.h"

class Grelha;
class Relatorio;

// The printed listing of a grid: its visible columns and every row, as the grid shows them,
// under a heading, laid out by the band renderer for the print preview.
struct Listagem {
  struct Coluna {
    QString titulo;
    int largura = 0;  // on screen, in pixels: the columns share the page in these proportions
    bool direita = false;
  };
  QString titulo;
  int margemEsquerda = 6;  // mm
  int margemDireita = 6;
  bool ajustarALargura = true;  // the columns fill the page's width
  bool aCores = true;           // the titles' row on a coloured background
  bool esticarLinhas = true;    // a row grows to show all its text; else each cell is cut
  std::vector<Coluna> colunas;
  std::vector<std::vector<QString>> linhas;
};

// The grid's listing, with the heading and margins of the page it lies on.
Listagem ListagemDaGrelha(Grelha& grelha, const QString& titulo, int margemEsquerda,
                          int margemDireita);

// The listing as a template and its dataset: the heading centred in italics on every page, the
// columns' titles, the rows (a row whose text does not fit in its column grows by whole lines,
// and is kept on one page), and at the foot the date on the left and "Página X de Y" on the
// right.
struct ListagemPreparada {
  std::string modelo;  // the template's JSON text
  std::unique_ptr<FonteLinhas> linhas;
};
ListagemPreparada PrepararListagem(const Listagem& listagem, Data hoje);

// Loads a prepared listing into the renderer; false with the renderer's message.
bool CarregarListagem(Relatorio& relatorio, ListagemPreparada& preparada, std::string& erro);
