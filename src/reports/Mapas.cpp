/*
 * Turns the description of a map into what its template reads: program variables, query rows or
 * memory tables, and tables that follow another's current row. PrepararDados makes the copies,
 * runs the script and then links, since a link without a master follows the query's rows. Copies
 * and script share SQLMapas, so each sets its database and text anew. CarregarMapa has to fill
 * Variaveis before VariaveisDoMapa copies them, and FontesComuns offers the query's rows only
 * while the query is open. DesfazerLigacoes takes the list of links made and puts the tables back.
 */
#include "reports/Mapas.h"

#include <array>
#include <filesystem>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "storage/Esquema.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 12> NomesDosMeses = {
    "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

}  // namespace

std::string TextoPeriodo(Data primeira, Data ultima) {
  if (primeira == ultima) return "Valores Processados em " + ultima.texto();
  return "Valores Processados entre " + primeira.texto() + " e " + ultima.texto();
}

std::optional<fs::path> FicheiroDeEstilo(int estiloMapas) {
  const char* nome = nullptr;
  switch (estiloMapas) {
    case 0:
    case 1:
      nome = "Estilo Azul.fs3";
      break;
    case 2:
      nome = "Estilo Cinzento.fs3";
      break;
    case 3:
      nome = "Estilo Mono.fs3";
      break;
    case 4:
      nome = "Estilo Vivo.fs3";
      break;
    default:
      return std::nullopt;
  }
  return fs::path("System") / "Reports" / "Styles" / nome;
}

void LigarTabela(Tabela& tabela, Tabela* mestre, std::string_view campos) {
  tabela.fechar();
  // Without a master the field list is ignored and an empty one is passed, so the table stands
  // alone again.
  tabela.ligarMestre(mestre, mestre ? SepararNomes(campos) : std::vector<std::string>{});
  tabela.abrir();
}

// One wrapper for each common table, kept as long as Mapas lives, so the pointers given out in a
// FontesMapa stay valid between prints. mapas is separate because FontesComuns makes it again for
// an open query.
struct Mapas::Fontes {
  explicit Fontes(TDM& dm)
      : firm(dm.TableFirmas),
        func(dm.TableFuncionarios),
        abon(dm.TableAbonos),
        grup(dm.TableGrupos),
        cate(dm.TableCategorias),
        crss(dm.TableCRSS),
        cust(dm.TableCCusto),
        esta(dm.TableEstabel),
        obse(dm.TableObserv),
        segu(dm.TableSeguros),
        sind(dm.TableSindicatos) {}
  FonteTabela firm, func, abon, grup, cate, crss, cust, esta, obse, segu, sind;
  std::unique_ptr<FonteTabela> mapas;
};

Mapas::Mapas(TDM& dm, TID& id, EstadoPrincipal& estado)
    : DM(dm), fontes_(std::make_unique<Fontes>(dm)), id_(id), estado_(estado) {}

// Defined here, where Fontes is a complete type; unique_ptr could not delete it from the header.
Mapas::~Mapas() = default;

void Mapas::ApagarTabelasMemoria() {
  if (!DM.DatabaseFirma.aberta()) return;
  std::string script;
  // Builds a single script for the nine names CS91 to CS99. "if exists" lets it run whichever of
  // them the last map created.
  for (int i = 91; i <= 99; ++i)
    script += "drop table if exists memory.CS" + std::to_string(i) + ";";
  DM.DatabaseFirma.executar(script);
}

void Mapas::FecharMapa() {
  // The query goes first because its script may read the tables dropped next.
  SQLMapas.fechar();
  ApagarTabelasMemoria();
}

void Mapas::CopiarParaMemoria(std::string_view memoria, std::string_view tabela) {
  // This replaces the database and text of SQLMapas, so copies have to come before the map's own
  // script is loaded. Both names enter the SQL as they stand and must be plain table names, such
  // as CS98 and abon.
  SQLMapas.definirBase(DM.DatabaseComum);
  SQLMapas.definirSql("DROP TABLE if exists MEMORY " + std::string(memoria) +
                      ";SELECT * INTO MEMORY " + std::string(memoria) + " FROM " +
                      std::string(tabela) + ";");
  SQLMapas.preparar();
  SQLMapas.executar();
}

CargaMapa Mapas::CarregarMapa(const std::string& modelo) {
  CargaMapa carga;
  if (Modo == ModoMapas::Resultados) {
    carga.accao = CargaMapa::Accao::MostrarResultados;
    return carga;
  }
  carga.modelo = fs::path(id_.PastaPrograma) / "System" / "Reports" / modelo;
  // With the error code, a path that cannot be examined counts as a missing template instead of
  // throwing.
  std::error_code erro;
  carga.modeloExiste = fs::is_regular_file(carga.modelo, erro);
  // Outside design mode a missing template ends here: accao keeps its initial NadaAMostrar and
  // Variaveis is left as it was.
  if (!carga.modeloExiste && Modo != ModoMapas::Desenho) return carga;
  if (auto estilos = FicheiroDeEstilo(id_.EstiloMapas))
    carga.estilos = fs::path(id_.PastaPrograma) / *estilos;

  const Data processamento = estado_.DataProcessamento;
  Variaveis.limpar();
  Variaveis.adicionarCategoria("Variaveis do Programa");
  Variaveis.adicionarTexto("Pasta do utilizador", id_.PastaDados);
  Variaveis.adicionarTexto("Pasta do sistema", id_.PastaSistema);
  Variaveis.adicionarData("Data de Trabalho", id_.DataTrabalho);
  Variaveis.adicionarInteiro("Estilo do Mapa", id_.EstiloMapas);
  Variaveis.adicionarCategoria("Firma");
  Variaveis.adicionarTexto("FirmaNome", estado_.NomeFirmaCorrente);
  Variaveis.adicionarTexto("FirmaNumero", estado_.FirmaCorrente);
  Variaveis.adicionarTexto("FirmaContrib", estado_.NifFirmaCorrente);
  Variaveis.adicionarData("DataTrab", id_.DataTrabalho);
  Variaveis.adicionarData("DataProc", processamento);
  // Months count from 1 and the array from 0: month 8 reads index 7, "Agosto". An empty date gives
  // empty text and never reaches the array.
  Variaveis.adicionarTexto("MesProc",
                           processamento.vazia() ? "" : NomesDosMeses[processamento.mes() - 1]);
  carga.accao = CargaMapa::Accao::Mostrar;
  return carga;
}

FontesMapa Mapas::FontesComuns() {
  Fontes& f = *fontes_;
  // Puts the table on the current firm, so a template that reads frxFirm without walking it gets
  // that firm's fields.
  if (DM.TableFirmas.aberta()) DM.TableFirmas.localizar("CODI", Valor(estado_.FirmaCorrente));
  FontesMapa fontes = {{"frxFirm", &f.firm}, {"frxFunc", &f.func},      {"frxAbon", &f.abon},
                       {"frxGrup", &f.grup}, {"frxCate", &f.cate},      {"frxCRSS", &f.crss},
                       {"frxCust", &f.cust}, {"frxEsta", &f.esta},      {"frxObse", &f.obse},
                       {"frxSegu", &f.segu}, {"frxSindicatos", &f.sind}};
  if (SQLMapas.aberta()) {
    // The previous wrapper is destroyed here, so a frxMapas pointer taken from an earlier call
    // must not be used after this one.
    f.mapas = std::make_unique<FonteTabela>(SQLMapas.linhas());
    fontes["frxMapas"] = f.mapas.get();
  }
  return fontes;
}

FontesMapa Mapas::FontesDoMapa(const DescricaoMapa& mapa) {
  FontesMapa fontes = FontesComuns();
  // Added last, so a map's own dataset replaces a common one of the same name, whatever the letter
  // case.
  for (const auto& [nome, fonte] : mapa.fontesProprias)
    fontes[nome] = fonte;
  return fontes;
}

VariaveisMapa Mapas::VariaveisDoMapa(const DescricaoMapa& mapa) const {
  VariaveisMapa variaveis = Variaveis;
  variaveis.acrescentar(mapa.variaveis);
  return variaveis;
}

void Mapas::PrepararDados(const DescricaoMapa& mapa, std::vector<Ligacao>& feitas) {
  if (mapa.antesDaConsulta) mapa.antesDaConsulta();
  for (const auto& [memoria, tabela] : mapa.copiasComuns)
    CopiarParaMemoria(memoria, tabela);
  if (!mapa.script.empty()) {
    SQLMapas.definirBase(DM.DatabaseFirma);
    SQLMapas.carregarScript(fs::path(id_.PastaPrograma) / "System" / "SQL" / mapa.script);
    SQLMapas.preparar();
    for (const auto& [nome, valor] : mapa.parametros)
      SQLMapas.definirParametro(nome, valor);
    if (mapa.executar) {
      SQLMapas.executar();
    } else {
      SQLMapas.abrir();
    }
  }
  // Taken by copy because the master is filled in below while the description stays const.
  for (Ligacao ligacao : mapa.ligacoes) {
    if (!ligacao.mestre) ligacao.mestre = &SQLMapas.linhas();
    Ligar(std::move(ligacao), feitas);
  }
  if (mapa.depoisDaConsulta) mapa.depoisDaConsulta(feitas);
}

void Mapas::Ligar(Ligacao ligacao, std::vector<Ligacao>& feitas) {
  Tabela& tabela = *ligacao.tabela;
  // Read before the order is changed below, as this is what DesfazerLigacoes gives back.
  ligacao.ordemAnterior = tabela.ordem();
  tabela.fechar();
  // The link fields have to match the leading columns of the order, hence the first index. A table
  // without indices keeps the order it has.
  if (!tabela.definicao().indices.empty())
    tabela.definirOrdem(tabela.definicao().indices.front().nome);
  // Recorded before the link is made, so a failure in LigarTabela still leaves an entry to undo.
  feitas.push_back(ligacao);
  LigarTabela(tabela, ligacao.mestre, ligacao.campos);
}

void Mapas::DesfazerLigacoes(std::vector<Ligacao>& feitas) {
  // Backwards matters when a table was linked twice: the second entry holds the order set by the
  // first link, and only the first entry holds the original, so that one must be restored last.
  for (auto ligacao = feitas.rbegin(); ligacao != feitas.rend(); ++ligacao) {
    ligacao->tabela->fechar();
    ligacao->tabela->definirOrdem(ligacao->ordemAnterior);
    LigarTabela(*ligacao->tabela, nullptr);
  }
  feitas.clear();
}
