#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "reports/FonteMapa.h"
#include "storage/Valor.h"

// The template of a report as the band renderer holds it: page, named styles and bands of items,
// with every reference to a dataset, a variable or a total parsed once into segments. Positions
// and sizes are in millimetres, font sizes in points.
namespace relatorio {

// The sides of a frame, as bits.
enum Lado { Esquerda = 1, Superior = 2, Direita = 4, Inferior = 8, TodosOsLados = 15 };

// What a style sets; what it leaves unset comes from the style below it (an item's own keys over
// its named style over the defaults).
struct Estilo {
  std::optional<QString> letra;
  std::optional<double> tamanho;
  std::optional<bool> negrito;
  std::optional<bool> italico;
  std::optional<QColor> cor;
  std::optional<QColor> fundo;  // an invalid colour: no background
  std::optional<int> moldura;   // Lado bits
  std::optional<QColor> corMoldura;
  std::optional<double> espessuraMoldura;

  // The keys this style sets win over those of base.
  Estilo sobre(const Estilo& base) const;
};

using Estilos = std::map<QString, Estilo>;

// One piece of a text: a literal or a bracketed reference, resolved to where its value comes from
// before the report is laid out.
struct Segmento {
  enum Tipo { Literal, Campo, Variavel, Soma, Pagina, TotalPaginas };
  Tipo tipo = Literal;
  QString texto;  // the literal, or the reference as written
  QString fonte;  // Campo and Soma: the dataset's name, and the field's
  QString campo;

  FonteMapa* dados = nullptr;  // resolved: the dataset and the field's place in it
  int indice = -1;
  int soma = -1;          // Soma: its place among the report's sums
  Valor constante;        // Variavel: its value
  bool primeiro = false;  // Soma: the first row's value rather than the sum
};

struct Condicao {
  bool presente = false;
  bool negada = false;
  Segmento referencia;
};

enum class Formato { Geral, Moeda, Numero, Inteiro, Data };

struct Item {
  enum Tipo { Texto, Campo, Linha, Caixa };
  Tipo tipo = Texto;
  QString nome;
  int numero = 0;  // from 1, in the band's order
  double x = 0, y = 0, largura = 0, altura = 0;
  QString estilo;
  Estilo proprio;
  std::vector<Segmento> texto;  // Texto and Campo
  Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
  Formato formato = Formato::Geral;
  int casas = 2;
  bool zeroVazio = false;
  bool ajustar = true;
  double tamanhoMinimo = 6;
  bool quebrar = false;
  double espessura = 0.2;  // Linha, drawn in its style's colour
  Condicao condicao;
  int vezes = 1;  // a repeated item: its copies, each moved by (dx, dy) from the one before
  double dx = 0, dy = 0;

  Estilo efectivo;  // resolved: its own keys over its style over the defaults
  int letra = -1;   // resolved: its font, among those the renderer measures with
};

enum class TipoBanda {
  TituloMapa,
  CabecalhoPagina,
  CabecalhoColunas,
  CabecalhoGrupo,
  Detalhe,
  RodapeGrupo,
  Sumario,
  RodapePagina
};

struct Banda {
  TipoBanda tipo = TipoBanda::Detalhe;
  QString nome;
  int numero = 0;  // from 1, in the template's order
  double altura = 0;
  std::vector<Item> itens;
  Condicao condicao;
  bool novaPagina = false;
  bool manterJunto = false;
  QStringList chave;  // CabecalhoGrupo: its fields, with or without the dataset
  QString grupo;      // RodapeGrupo: the name of its header
  QString fonte;      // Detalhe: the dataset it walks
  int nivel = -1;     // group bands: the group's depth, 0 the outermost

  // Resolved: the key's fields (CabecalhoGrupo) and the dataset (Detalhe).
  std::vector<Segmento> camposChave;
  FonteMapa* dados = nullptr;
};

struct Pagina {
  double largura = 210, altura = 297;
  double esquerda = 10, superior = 10, direita = 10, inferior = 10;

  double larguraUtil() const { return largura - esquerda - direita; }
};

struct Modelo {
  Pagina pagina;
  Estilos estilos;
  std::vector<Banda> bandas;
};

// The sums a report's texts ask for ([Soma(frxDataset.Campo)]), one per distinct field.
// A sum over the rows, or (primeiro) the value of the group's first row.
struct Soma {
  FonteMapa* dados = nullptr;
  int indice = -1;
  bool primeiro = false;
};

}  // namespace relatorio
