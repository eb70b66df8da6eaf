#include "shell/ui/ListagemGrelha.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <numeric>

#include "reports/ui/MedidasTexto.h"
#include "reports/ui/Relatorio.h"
#include "shell/ui/Grelha.h"

namespace {

constexpr double LarguraA4 = 210;
constexpr double MargemVertical = 10;
constexpr double TamanhoDados = 8;
// The heading's 24-pixel letters, at the 96 pixels an inch the size refers to.
constexpr double TamanhoTitulo = 24.0 * 72.0 / 96.0;
// What the renderer leaves between a text and the sides of its item, and a little more.
constexpr double RecuoDoTexto = 0.5 * 2 + 0.2;
const QString Letra = QStringLiteral("Arial");
// The renderer prints every family but its monospaced and serif ones in DejaVu Sans.
const QString LetraMedida = QStringLiteral("DejaVu Sans");
const QString Fonte = QStringLiteral("frxGrelha");

QString Campo(int coluna) {
  return QStringLiteral("C%1").arg(coluna);
}

// A text of the template, where "[" opens a reference.
QString Literal(QString texto) {
  return texto.replace(QLatin1Char('['), QStringLiteral("[["));
}

QJsonObject Texto(double x, double y, double largura, double altura, const QString& texto,
                  const QString& estilo, const QString& alinhamento = QStringLiteral("esquerda")) {
  return {{"tipo", "texto"},  {"x", x},         {"y", y},           {"largura", largura},
          {"altura", altura}, {"texto", texto}, {"estilo", estilo}, {"alinhamento", alinhamento}};
}

}  // namespace

Listagem ListagemDaGrelha(Grelha& grelha, const QString& titulo, int margemEsquerda,
                          int margemDireita) {
  Listagem listagem;
  listagem.titulo = titulo;
  listagem.margemEsquerda = margemEsquerda;
  listagem.margemDireita = margemDireita;
  const ModeloTabela& modelo = grelha.modelo();
  std::vector<int> visiveis;
  for (int c = 0; c < modelo.columnCount(); ++c) {
    if (grelha.isColumnHidden(c)) continue;
    visiveis.push_back(c);
    const int alinhamento = modelo.data(modelo.index(0, c), Qt::TextAlignmentRole).toInt();
    listagem.colunas.push_back({modelo.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                                std::max(grelha.columnWidth(c), 1),
                                (alinhamento & Qt::AlignRight) != 0});
  }
  const int total = modelo.rowCount();
  listagem.linhas.reserve(static_cast<std::size_t>(total));
  for (int linha = 0; linha < total; ++linha) {
    std::vector<QString> celulas;
    for (int c : visiveis) {
      const QModelIndex indice = modelo.index(linha, c);
      const QVariant marca = modelo.data(indice, Qt::CheckStateRole);
      if (marca.isValid()) {
        celulas.push_back(marca.toInt() == Qt::Checked ? QStringLiteral("Sim")
                                                       : QStringLiteral("Não"));
      } else {
        celulas.push_back(modelo.data(indice, Qt::DisplayRole).toString());
      }
    }
    listagem.linhas.push_back(std::move(celulas));
  }
  return listagem;
}

ListagemPreparada PrepararListagem(const Listagem& listagem, Data hoje) {
  const double util = LarguraA4 - listagem.margemEsquerda - listagem.margemDireita;
  relatorio::Medidas medidas;
  const int dados = medidas.letra(LetraMedida, TamanhoDados, false, false);
  const int negrito = medidas.letra(LetraMedida, TamanhoDados, true, false);

  // What each column needs to show its title and its cells on one line.
  const std::size_t colunas = listagem.colunas.size();
  std::vector<double> precisa(colunas, 0);
  for (std::size_t c = 0; c < colunas; ++c) {
    precisa[c] = medidas.largura(negrito, listagem.colunas[c].titulo) + RecuoDoTexto;
    for (const auto& linha : listagem.linhas) {
      if (c >= linha.size()) continue;
      for (const QString& parte : linha[c].split(QLatin1Char('\n')))
        precisa[c] = std::max(precisa[c], medidas.largura(dados, parte) + RecuoDoTexto);
    }
  }
  const double soma = std::accumulate(precisa.begin(), precisa.end(), 0.0);
  const double pixeis =
      std::accumulate(listagem.colunas.begin(), listagem.colunas.end(), 0.0,
                      [](double total, const auto& c) { return total + c.largura; });
  // When every column fits on one line, each gets what it needs and the rest of the width is
  // shared as the grid shares its own; otherwise the columns share the width as on the grid,
  // and rows grow.
  std::vector<double> larguras(colunas, 0), xs;
  for (std::size_t c = 0; c < colunas; ++c) {
    const double parte = pixeis > 0 ? listagem.colunas[c].largura / pixeis : 0;
    if (soma <= util) {
      larguras[c] = precisa[c] + (listagem.ajustarALargura ? (util - soma) * parte : 0);
    } else {
      larguras[c] = util * parte;
    }
  }
  double x = 0;
  for (double largura : larguras) {
    xs.push_back(x);
    x += largura;
  }
  // The last column ends at the page's edge, whatever the rounding.
  if (!larguras.empty() && x > util) larguras.back() -= x - util;

  const double alturaLinha = medidas.entrelinha(dados) + 0.6;
  const double alturaTitulo =
      medidas.entrelinha(medidas.letra(LetraMedida, TamanhoTitulo, false, true)) + 1;

  // Each row of the grid becomes as many lines as its tallest cell needs.
  std::vector<std::string> campos;
  for (std::size_t c = 0; c < listagem.colunas.size(); ++c)
    campos.push_back(Campo(static_cast<int>(c)).toStdString());
  campos.push_back("Linha");
  campos.push_back("Fim");
  std::vector<std::vector<Valor>> linhas;
  for (std::size_t l = 0; l < listagem.linhas.size(); ++l) {
    const auto& celulas = listagem.linhas[l];
    std::vector<QStringList> partes;
    std::size_t altura = 1;
    for (std::size_t c = 0; c < listagem.colunas.size(); ++c) {
      const QString texto = c < celulas.size() ? celulas[c] : QString();
      QStringList linhasDaCelula =
          listagem.esticarLinhas
              ? medidas.quebrar(texto, dados, std::max(larguras[c] - RecuoDoTexto, 1.0))
              : QStringList{texto.section(QLatin1Char('\n'), 0, 0)};
      if (linhasDaCelula.isEmpty()) linhasDaCelula << QString();
      altura = std::max<std::size_t>(altura, static_cast<std::size_t>(linhasDaCelula.size()));
      partes.push_back(std::move(linhasDaCelula));
    }
    for (std::size_t i = 0; i < altura; ++i) {
      std::vector<Valor> linha;
      for (const QStringList& celula : partes) {
        linha.emplace_back(i < static_cast<std::size_t>(celula.size())
                               ? celula[static_cast<qsizetype>(i)].toStdString()
                               : std::string());
      }
      linha.emplace_back(static_cast<int>(l + 1));
      linha.emplace_back(i + 1 == altura ? 1 : 0);
      linhas.push_back(std::move(linha));
    }
  }

  QJsonObject estilos{
      {"Titulo", QJsonObject{{"letra", Letra}, {"tamanho", TamanhoTitulo}, {"italico", true}}},
      {"CabecalhoColuna",
       QJsonObject{{"letra", Letra},
                   {"tamanho", TamanhoDados},
                   {"negrito", true},
                   {"fundo", listagem.aCores ? QStringLiteral("#DCE6F2") : QString()},
                   {"moldura", "tudo"}}},
      {"Dados",
       QJsonObject{{"letra", Letra}, {"tamanho", TamanhoDados}, {"moldura", "esquerda,direita"}}},
      {"Rodape", QJsonObject{{"letra", Letra}, {"tamanho", TamanhoDados}}},
  };

  QJsonArray titulos, detalhe;
  for (std::size_t c = 0; c < listagem.colunas.size(); ++c) {
    const QString alinhamento =
        listagem.colunas[c].direita ? QStringLiteral("direita") : QStringLiteral("esquerda");
    QJsonObject titulo = Texto(xs[c], 0, larguras[c], alturaLinha + 0.6,
                               Literal(listagem.colunas[c].titulo), "CabecalhoColuna", alinhamento);
    titulos.append(titulo);
    QJsonObject celula{{"tipo", "campo"},
                       {"x", xs[c]},
                       {"y", 0},
                       {"largura", larguras[c]},
                       {"altura", alturaLinha},
                       {"campo", Fonte + "." + Campo(static_cast<int>(c))},
                       {"estilo", "Dados"},
                       {"alinhamento", alinhamento},
                       {"ajustar", false}};
    detalhe.append(celula);
  }
  // The line under each row of the grid, below its last line.
  detalhe.append(QJsonObject{{"tipo", "linha"},
                             {"x", 0},
                             {"y", alturaLinha},
                             {"largura", util},
                             {"altura", 0},
                             {"espessura", 0.2},
                             {"condicao", Fonte + ".Fim"}});

  const QString data = QString::fromStdString(hoje.texto());
  QJsonArray bandas{
      QJsonObject{{"tipo", "CabecalhoPagina"},
                  {"altura", alturaTitulo * 2},
                  {"itens", QJsonArray{Texto(0, 0, util, alturaTitulo, Literal(listagem.titulo),
                                             "Titulo", "centro")}}},
      QJsonObject{{"tipo", "CabecalhoColunas"}, {"altura", alturaLinha + 0.6}, {"itens", titulos}},
      // A row of the grid is kept on one page.
      QJsonObject{{"tipo", "CabecalhoGrupo"},
                  {"nome", "Linha"},
                  {"chave", Fonte + ".Linha"},
                  {"altura", 0},
                  {"manterJunto", true}},
      QJsonObject{
          {"tipo", "Detalhe"}, {"fonte", Fonte}, {"altura", alturaLinha}, {"itens", detalhe}},
      QJsonObject{{"tipo", "RodapePagina"},
                  {"altura", alturaLinha + 2},
                  {"itens", QJsonArray{Texto(0, 2, util / 2, alturaLinha, data, "Rodape"),
                                       Texto(util / 2, 2, util / 2, alturaLinha,
                                             QStringLiteral("Página [Pagina] de [TotalPaginas]"),
                                             "Rodape", "direita")}}},
  };
  const QJsonObject modelo{
      {"pagina", QJsonObject{{"papel", "A4"},
                             {"orientacao", "retrato"},
                             {"margens", QJsonObject{{"esquerda", listagem.margemEsquerda},
                                                     {"superior", MargemVertical},
                                                     {"direita", listagem.margemDireita},
                                                     {"inferior", MargemVertical}}}}},
      {"estilos", estilos},
      {"bandas", bandas},
  };
  return {QJsonDocument(modelo).toJson().toStdString(),
          std::make_unique<FonteLinhas>(std::move(campos), std::move(linhas))};
}

bool CarregarListagem(Relatorio& relatorio, ListagemPreparada& preparada, std::string& erro) {
  if (!relatorio.carregarTexto(preparada.modelo, "Listagem", erro)) return false;
  relatorio.definirFontes({{Fonte.toStdString(), preparada.linhas.get()}});
  return relatorio.verificar(erro);
}
