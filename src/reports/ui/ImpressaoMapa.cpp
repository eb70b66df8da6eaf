#include "reports/ui/ImpressaoMapa.h"

#include <QAbstractButton>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "reports/Mapas.h"
#include "reports/ui/CarregarRelatorio.h"
#include "reports/ui/Relatorio.h"
#include "reports/ui/TFormDesenhoMapa.h"
#include "reports/ui/TFormPreVisualizacao.h"
#include "reports/ui/TFormTestGrid.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormACalcular.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace {

// A template (or its style file) the renderer cannot use: its message names the file, the band
// and the item at fault.
class ErroDoModelo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where tables stood before a print: linking reopens a table on its first row, and the main
// window's lists and the manual editor go on from the record they were on. A record is found
// again by its code (the one column of a table's first key). The employees are always kept, whoever
// links them; so are the tables the map names.
class Posicoes {
 public:
  Posicoes(TDM& dm, const std::vector<Ligacao>& ligacoes) {
    std::vector<Tabela*> tabelas = {&dm.TableFuncionarios};
    for (const Ligacao& ligacao : ligacoes)
      tabelas.push_back(ligacao.tabela);
    for (Tabela* tabela : tabelas) {
      const std::vector<Indice>& indices = tabela->definicao().indices;
      if (!tabela->aberta() || tabela->eof() || indices.empty() ||
          indices.front().colunas.size() != 1) {
        continue;
      }
      const std::string& codigo = indices.front().colunas.front();
      codigos_.push_back({tabela, codigo, tabela->valor(codigo)});
    }
  }
  // Back on their records, the tables that were linked.
  void repor(const std::vector<Tabela*>& ligadas) {
    for (const Codigo& c : codigos_) {
      if (std::find(ligadas.begin(), ligadas.end(), c.tabela) != ligadas.end()) {
        c.tabela->localizar(c.coluna, c.valor);
      }
    }
  }

 private:
  struct Codigo {
    Tabela* tabela;
    std::string coluna;
    Valor valor;
  };
  std::vector<Codigo> codigos_;
};

// The rows of the opened query; a script that only fills memory tables leaves none.
FonteLinhas CopiaDasLinhas(ConsultaMapas& consulta) {
  if (!consulta.aberta()) return FonteLinhas({}, {});
  FonteTabela fonte(consulta.linhas());
  std::vector<std::vector<Valor>> linhas;
  const std::size_t campos = fonte.campos().size();
  for (bool ha = fonte.primeiro(); ha; ha = fonte.proximo()) {
    std::vector<Valor>& linha = linhas.emplace_back();
    for (std::size_t i = 0; i < campos; ++i)
      linha.push_back(fonte.valor(static_cast<int>(i)));
  }
  return FonteLinhas(fonte.campos(), std::move(linhas));
}

}  // namespace

ImpressaoMapa::ImpressaoMapa(TForm1& principal, Mapas& mapas)
    : QObject(&principal), principal_(principal), mapas_(mapas) {}

ImpressaoMapa::~ImpressaoMapa() = default;

void ImpressaoMapa::Imprimir(const DescricaoMapa& mapa, QAbstractButton& botao,
                             const AvisoDeFalha& aviso) {
  botao.setEnabled(false);
  if (mapa.janelaOcupado) principal_.FormACalcular->Mostrar();
  Posicoes posicoes(mapas_.DM, mapa.ligacoes);
  std::vector<Ligacao> feitas;
  std::optional<std::pair<std::string, std::string>> falha;  // text, caption
  std::string vazio;
  try {
    mapas_.PrepararDados(mapa, feitas);
    const CargaMapa carga = mapas_.CarregarMapa(mapa.modelo);
    if (mapa.semNadaAImprimir && carga.accao == CargaMapa::Accao::Mostrar)
      vazio = mapa.semNadaAImprimir();
    switch (vazio.empty() ? carga.accao : CargaMapa::Accao::NadaAMostrar) {
      case CargaMapa::Accao::MostrarResultados:
        MostrarResultados("cs99 - " + mapa.modelo);
        break;
      case CargaMapa::Accao::NadaAMostrar:
        break;
      case CargaMapa::Accao::Mostrar:
        Mostrar(mapa, carga, botao.window());
        break;
    }
  } catch (const ErroDoModelo& erro) {
    falha.emplace(erro.what(), mapa.titulo);
  } catch (const std::exception& erro) {
    falha.emplace(aviso.texto.empty() ? erro.what() : aviso.texto, aviso.titulo);
  }
  principal_.FormACalcular->Fechar();
  botao.setEnabled(true);
  std::vector<Tabela*> ligadas;
  for (const Ligacao& ligacao : feitas)
    ligadas.push_back(ligacao.tabela);
  Mapas::DesfazerLigacoes(feitas);
  posicoes.repor(ligadas);
  if (falha) MostrarMensagem(falha->first, mtErro, mbOK, falha->second);
  if (!vazio.empty()) MostrarMensagem(vazio, mtInformacao, mbOK, mapa.titulo);
  // The focus left the button while it was disabled; Enter prints again.
  botao.setFocus();
}

void ImpressaoMapa::Mostrar(const DescricaoMapa& mapa, const CargaMapa& carga, QWidget* dono) {
  // In design mode a template that cannot be used still opens in the designer, to be mended.
  const bool desenho = mapas_.Modo == ModoMapas::Desenho;
  Relatorio relatorio;
  const std::optional<std::string> erro =
      CarregarRelatorio(relatorio, mapas_, mapa, carga, !desenho);
  if (erro && !desenho) throw ErroDoModelo(*erro);
  principal_.FormACalcular->Fechar();
  if (erro) MostrarMensagem(*erro, mtErro, mbOK);
  MostrarMapa(relatorio, mapa, carga, dono);
}

void ImpressaoMapa::MostrarMapa(Relatorio& relatorio, const DescricaoMapa& mapa,
                                const CargaMapa& carga, QWidget* dono) {
  if (mapas_.Modo == ModoMapas::Desenho) {
    TFormDesenhoMapa desenho(relatorio, carga.modelo, dono);
    desenho.exec();
  } else {
    TFormPreVisualizacao preVisualizacao(relatorio, QString::fromStdString(mapa.titulo), dono);
    preVisualizacao.exec();
  }
  // The preview's exports and the designer may have moved the working directory.
  principal_.Id.ReporPastaPrograma();
  principal_.activateWindow();
}

void ImpressaoMapa::MostrarResultados(const std::string& legenda) {
  if (!principal_.Id.ModoProgramador) return;
  auto copia = std::make_unique<FonteLinhas>(CopiaDasLinhas(mapas_.SQLMapas));
  if (!grelha_) grelha_ = std::make_unique<TFormTestGrid>();
  grelha_->Mostrar(*copia, QString::fromStdString(mapas_.SQLMapas.sql()),
                   QString::fromStdString(legenda));
  // The rows shown before go once the grid has let them go.
  resultados_ = std::move(copia);
}
