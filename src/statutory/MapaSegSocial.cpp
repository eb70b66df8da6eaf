/*
 * Produces the social security map of a period in two forms, a report and a fixed-layout text
 * file, from the same script. Descrever builds the description of the report, with steps that
 * close the two result tables before the query and open them after it; Exportar takes that
 * description, replaces the later step and runs it through PrepararDados. RegistosSegSocial then
 * turns the lines (CS92) and the group totals (CS94) into R0, R1, R2 and R3 records in memory, and
 * the file is saved only once that has succeeded. Both forms share the tables held in Estado, so a
 * new run closes what the previous one left open.
 */
#include "statutory/MapaSegSocial.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "reports/FonteDaMemoria.h"
#include "reports/FonteMapa.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace {

constexpr const char* Script = "MapaSegSocial.SQL";
constexpr const char* Modelo = "MapaSegSocial.FR3";
// The same three fields that ChaveDoGrupo compares: the report links the tables by them, the
// export matches lines to groups by them.
constexpr const char* CamposDaLigacao = "R_NUMCONT2;RC_CRSS;RC_REGI";
constexpr std::string_view NadaGravado = " O ficheiro não foi gravado.";

// The fields as the user knows them, for the refusals.
const std::map<std::string, std::string, std::less<>>& NomesDosCampos() {
  // "R2" is not a column but the label under which the count of lines in the R3 record is
  // reported. A code without an entry here is shown as it stands.
  static const std::map<std::string, std::string, std::less<>> nomes = {
      {"RDIASTRB", "dias de trabalho"},      {"RVALREM", "valor da remuneração"},
      {"RTOTREM", "total das remunerações"}, {"RTOTCON", "total das contribuições"},
      {"RTAXA", "taxa contributiva"},        {"R2", "número de linhas do grupo"},
  };
  return nomes;
}

// A result table's columns by name, each found once.
class Colunas {
 public:
  // Finds each index once, before the rows are read. Only the first missing column is reported,
  // and its negative index is still stored, so erro() must be checked before any value is read.
  Colunas(FonteMapa& fonte, std::string_view tabela, std::initializer_list<const char*> nomes)
      : fonte_(fonte) {
    for (const char* nome : nomes) {
      const int indice = fonte.indice(nome);
      if (indice < 0 && erro_.empty())
        erro_ = "Falta a coluna " + std::string(nome) + " na tabela " + std::string(tabela) + ".";
      indices_[nome] = indice;
    }
  }
  const std::string& erro() const { return erro_; }
  // Reads from the row the source is on at that moment, so the same name gives a new value after
  // each proximo(). The name must be one of those given to the constructor, since the lookup is
  // not checked.
  Valor operator[](std::string_view nome) const {
    return fonte_.valor(indices_.find(nome)->second);
  }

 private:
  FonteMapa& fonte_;
  std::map<std::string, int, std::less<>> indices_;
  std::string erro_;
};

// One record built field by field, each in the form its layout gives: a text "as is" and a
// longer text of a "left N" field are written whole, a number too large for its pattern gets
// more digits. A value that is not a number where one is due is kept as the refusal, naming
// whose record it is.
class Registo {
 public:
  Registo(std::string_view tipo, std::string quem) : texto_(tipo), quem_(std::move(quem)) {}

  void literal(std::string_view texto) { texto_ += texto; }
  void tal(const Valor& valor) { texto_ += TextoParaFicheiro(valor.comoTexto()); }
  void esquerda(const Valor& valor, int largura) {
    texto_ += Esquerda(TextoParaFicheiro(valor.comoTexto()), largura);
  }
  void numero4(const Valor& valor) { texto_ += Numero4(TextoParaFicheiro(valor.comoTexto())); }
  // The zero-padded pattern of the given decimals and digits.
  void padrao(const Valor& valor, std::string_view campo, int decimais, int digitos) {
    // Starts at zero because Numero leaves it untouched for a blank text, which is thus written as
    // 0.
    double numero = 0;
    if (!Numero(valor, numero)) {
      // Nothing is appended on failure, so the text is then a field short and must not be used;
      // callers look at erro() first.
      falhar(campo, "\"" + valor.comoTexto() + "\" não é um número");
      return;
    }
    texto_ += Digitos(numero, decimais, digitos);
  }

  const std::string& texto() const { return texto_; }
  const std::string& erro() const { return erro_; }

 private:
  static bool Numero(const Valor& valor, double& numero) {
    if (!valor.texto()) {
      numero = valor.comoReal();
      return true;
    }
    // strtod stops at the first character it cannot read, and only blanks may follow: "12 " is
    // accepted as 12, "12x" is refused.
    const std::string& texto = valor.comoTexto();
    if (texto.find_first_not_of(" ") == std::string::npos) return true;
    char* fim = nullptr;
    numero = std::strtod(texto.c_str(), &fim);
    return fim && std::string_view(fim).find_first_not_of(" ") == std::string_view::npos;
  }
  void falhar(std::string_view campo, const std::string& porque) {
    // Keeps the first failure of the record; later ones would only hide it.
    if (!erro_.empty()) return;
    const auto nome = NomesDosCampos().find(campo);
    erro_ = "Não é possível escrever o campo \"" +
            (nome == NomesDosCampos().end() ? std::string(campo) : nome->second) + "\" (" +
            std::string(campo) + ") " + quem_ + ": " + porque + "." + std::string(NadaGravado);
  }

  std::string texto_;
  std::string quem_;
  std::string erro_;
};

// The separator keeps different triples apart: without it "1" and "23" would give the same key as
// "12" and "3". The comparison is between texts, so a line and its group must hold the three
// values written alike.
std::string ChaveDoGrupo(const Valor& crss, const Valor& regime, const Valor& numero) {
  return crss.comoTexto() + '\x1f' + regime.comoTexto() + '\x1f' + numero.comoTexto();
}

// Takes the establishment first, unlike ChaveDoGrupo, which takes it last. All the arguments have
// the same type, so a swap would still compile.
std::string DoGrupo(const Valor& numero, const Valor& crss, const Valor& regime) {
  return "do grupo do estabelecimento " + numero.comoTexto() + ", centro " + crss.comoTexto() +
         " e regime " + regime.comoTexto();
}

// The tail of an R2 record (fields 4 to 12, read from the line alone), or why it cannot be.
struct LinhaR2 {
  // Built before the group is known to the loop over the totals, which is why it lacks the R2
  // prefix and carries its own error along.
  std::string texto;
  std::string erro;
};

// A character of a name that no folder may hold.
bool ImpropriaParaNome(char c) {
  // The cast matters: where char is signed, the bytes of an accented letter in UTF-8 are negative
  // and would pass for control characters.
  return static_cast<unsigned char>(c) < 32 ||
         std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

}  // namespace

// Returns an empty text when the period is acceptable. Both limits are included, and a period of a
// single day is allowed.
std::string RecusaDoPeriodoSegSocial(Data inicio, Data fim) {
  if (inicio.vazia() || fim.vazia()) return "Indique as duas datas do período.";
  for (Data data : {inicio, fim}) {
    if (data.ano() < 1900 || data.ano() > 2099)
      return "As datas têm de estar entre 1900 e 2099: " + data.texto() + ".";
  }
  if (inicio > fim) return "A primeira data não pode ser posterior à última.";
  return {};
}

// Only the month of the last date enters the name: with nif "500", firma "001" and a period ending
// on 31 March, the result is "DRI_500_001_03.txt".
std::string NomeFicheiroSegSocial(std::string_view nif, std::string_view firma, Data fim) {
  char mes[8];
  std::snprintf(mes, sizeof mes, "%02d", fim.mes());
  return "DRI_" + std::string(nif) + "_" + std::string(firma) + "_" + mes + ".txt";
}

std::string RazaoSocialSegSocial(std::string_view nome) {
  // Cut at 60 characters, never inside one.
  std::size_t fim = 0;
  // Each turn steps over one lead byte and then over its UTF-8 continuation bytes (10xxxxxx), so
  // "João" counts as 4 characters though it takes 5 bytes.
  for (int caracteres = 0; fim < nome.size() && caracteres < 60; ++caracteres) {
    do {
      ++fim;
    } while (fim < nome.size() && (static_cast<unsigned char>(nome[fim]) & 0xC0) == 0x80);
  }
  // Six blanks follow a name of any length; a full 60 characters thus gives 66, the width given to
  // RRAZSOC in the R1 record.
  return std::string(nome.substr(0, fim)) + "      ";
}

// Returns an empty text on success, or the refusal. A refusal can come after records were already
// added to ficheiro, so the caller must then discard it.
std::string RegistosSegSocial(FonteMapa& linhas, FonteMapa& grupos, std::string_view nif,
                              FicheiroFixo& ficheiro) {
  // Both column lists are checked before any row is read, so a table lacking a column is refused
  // with nothing added to the file.
  const Colunas l(linhas, "CS92",
                  {"RC_CRSS", "RC_REGI", "R_NUMCONT2", "RNUMBEN", "RNOMBEN", "R_DATNASC",
                   "R_MREFREM", "RDIASTRB", "RSINDIA", "RNATREM", "RVALREM", "RSINREM"});
  if (!l.erro().empty()) return l.erro() + std::string(NadaGravado);
  const Colunas g(grupos, "CS94",
                  {"R_NUMCONT1", "R_NUMCONT2", "RRAZSOC", "R_DATREM", "RC_CRSS", "RC_REGI",
                   "RTOTREM", "RSINREM", "RTOTCON", "RSINCON", "RTAXA"});
  if (!g.erro().empty()) return g.erro() + std::string(NadaGravado);

  // Each line goes to the group whose centre, regime and establishment equal its own, in the
  // lines' order: the same records as a scan of every line for every group.
  std::map<std::string, std::vector<LinhaR2>> porGrupo;
  // First pass: each line becomes the tail of its R2 record and is stored under its group's key.
  // The vectors keep the reading order, which becomes the order in the file.
  for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo()) {
    const std::string nome = l["RNOMBEN"].comoTexto();
    Registo r("", "do trabalhador " + l["RNUMBEN"].comoTexto() + " (" + nome + ")");
    r.esquerda(l["RNUMBEN"], 11);
    r.esquerda(l["RNOMBEN"], 60);
    r.esquerda(l["R_DATNASC"], 8);
    r.tal(l["R_MREFREM"]);
    r.padrao(l["RDIASTRB"], "RDIASTRB", 1, 3);
    r.tal(l["RSINDIA"]);
    r.tal(l["RNATREM"]);
    r.padrao(l["RVALREM"], "RVALREM", 2, 9);
    r.tal(l["RSINREM"]);
    // A refusal is stored with the line rather than returned here, so it surfaces only when the
    // records of its group are being written.
    porGrupo[ChaveDoGrupo(l["RC_CRSS"], l["RC_REGI"], l["R_NUMCONT2"])].push_back(
        {r.texto(), r.erro()});
  }

  // A single opening record of 118 characters: 12 of text and 106 blanks.
  ficheiro.acrescentar("R0RC4008  01" + std::string(106, ' '));
  // Second pass: the groups, in the order of their table, each give one R1, then their R2 records,
  // then one R3.
  for (bool ha = grupos.primeiro(); ha; ha = grupos.proximo()) {
    const std::string quem = DoGrupo(g["R_NUMCONT2"], g["RC_CRSS"], g["RC_REGI"]);
    Registo r1("R1", quem);
    r1.tal(g["R_NUMCONT1"]);
    r1.numero4(g["R_NUMCONT2"]);
    // The tax number comes from the caller, not from the tables, so it is the same in every R1.
    r1.esquerda(Valor(std::string(nif)), 9);
    r1.esquerda(g["RRAZSOC"], 66);
    r1.tal(g["R_DATREM"]);
    r1.literal(std::string(20, ' '));
    if (!r1.erro().empty()) return r1.erro();
    ficheiro.acrescentar(r1.texto());

    // Fields 1 to 3 of this group's R2 records.
    Registo inicio("R2", quem);
    inicio.tal(g["R_NUMCONT1"]);
    inicio.numero4(g["R_NUMCONT2"]);
    int escritas = 0;
    const auto grupo = porGrupo.find(ChaveDoGrupo(g["RC_CRSS"], g["RC_REGI"], g["R_NUMCONT2"]));
    // A group without lines is not an error: it still gets its R1 and R3, with a count of 0.
    if (grupo != porGrupo.end()) {
      for (const LinhaR2& linha : grupo->second) {
        // One bad line refuses the whole file; records are not skipped, which would leave the R3
        // totals at odds with the lines.
        if (!linha.erro.empty()) return linha.erro;
        ficheiro.acrescentar(inicio.texto() + linha.texto);
        ++escritas;
      }
    }

    Registo r3("R3", quem);
    r3.tal(g["R_NUMCONT1"]);
    r3.numero4(g["R_NUMCONT2"]);
    // Eleven nines, in the columns where the R2 records have RNUMBEN: the prefix before them is
    // built the same way in both.
    r3.literal("99999999999");
    // The totals are taken from the group's row as they stand, not added up from the lines; only
    // the count further on is worked out here.
    r3.padrao(g["RTOTREM"], "RTOTREM", 2, 14);
    r3.tal(g["RSINREM"]);
    r3.padrao(g["RTOTCON"], "RTOTCON", 2, 12);
    r3.tal(g["RSINCON"]);
    r3.padrao(g["RTAXA"], "RTAXA", 2, 4);
    // Counts the R2 records really added for this group, so it agrees with the file by
    // construction.
    r3.padrao(Valor(escritas), "R2", 0, 6);
    r3.literal(std::string(52, ' '));
    if (!r3.erro().empty()) return r3.erro();
    ficheiro.acrescentar(r3.texto());
  }
  return {};
}

// Members are built in the order declared and destroyed in reverse, so the tables must stay ahead
// of the sources made from them.
struct MapaSegSocial::Estado {
  TabelaMemoria linhas{"TbMapaSegSocial"};     // CS92
  TabelaMemoria grupos{"TbMapaSegSocialTot"};  // CS94
  FonteDaMemoria fonteLinhas{linhas};
  FonteDaMemoria fonteGrupos{grupos};
};

// Estado lives on the heap, so its address stays put for the callbacks and sources that Descrever
// hands out.
MapaSegSocial::MapaSegSocial(Mapas& mapas) : estado_(std::make_unique<Estado>()), mapas_(mapas) {}

// Defined here, where Estado is a complete type, because the owning pointer needs that to delete
// it.
MapaSegSocial::~MapaSegSocial() = default;

TabelaMemoria& MapaSegSocial::TbMapaSegSocial() {
  return estado_->linhas;
}

TabelaMemoria& MapaSegSocial::TbMapaSegSocialTot() {
  return estado_->grupos;
}

void MapaSegSocial::FecharTabelas(bool fecharMapa) {
  estado_->linhas.fechar();
  estado_->grupos.fechar();
  if (fecharMapa) mapas_.FecharMapa();
}

// Runs nothing itself: it returns a description whose callbacks and sources refer to this object's
// Estado, so the object must outlive the description.
DescricaoMapa MapaSegSocial::Descrever(Data inicio, Data fim, std::string_view razaoSocial) {
  DescricaoMapa mapa;
  mapa.titulo = "Mapa para o INSS";
  mapa.script = Script;
  mapa.executar = true;
  mapa.copiasComuns = {{"CS98", "abon"}};
  mapa.parametros = {{"ParP_PROC_I", Valor(inicio)},
                     {"ParP_PROC_F", Valor(fim)},
                     {"Par_RAZSOC", Valor(RazaoSocialSegSocial(razaoSocial))}};
  Estado& e = *estado_;
  TDM& dm = mapas_.DM;
  // Closes tables still open from an earlier report or export, as the step after the query opens
  // them again.
  mapa.antesDaConsulta = [&e] {
    e.linhas.fechar();
    e.grupos.fechar();
  };
  mapa.depoisDaConsulta = [&e, &dm](std::vector<Ligacao>& feitas) {
    e.linhas.abrir(dm.DatabaseFirma, "CS92");
    e.grupos.abrir(dm.DatabaseFirma, "CS94", "KEY_1");
    // Each line shows its group's totals.
    Mapas::Ligar({&e.grupos.tabela(), &e.linhas.tabela(), CamposDaLigacao}, feitas);
    e.linhas.tabela().primeiro();
  };
  mapa.modelo = Modelo;
  mapa.variaveis.adicionarCategoria("Mapa Abonos Faltas");
  mapa.variaveis.adicionarData("Data Inicio", inicio);
  mapa.variaveis.adicionarData("Data Fim", fim);
  mapa.variaveis.adicionarTexto("Valores Em", TextoPeriodo(inicio, fim));
  mapa.variaveis.adicionarBooleano("Angola", true);
  mapa.fontesProprias = {{"frxMapaSegSocial", &e.fonteLinhas},
                         {"frxMapaSegSocialTot", &e.fonteGrupos}};
  return mapa;
}

// The period, the folder and the file name are checked in that order and the first refusal is
// kept, all before the query runs. After a run the tables stay open until FecharTabelas or the
// next run closes them.
ResultadoExportacao MapaSegSocial::Exportar(Data inicio, Data fim,
                                            const std::filesystem::path& pasta,
                                            std::string_view razaoSocial, std::string_view nif,
                                            std::string_view firma) {
  ResultadoExportacao resultado;
  resultado.erro = RecusaDoPeriodoSegSocial(inicio, fim);
  if (resultado.erro.empty()) resultado.erro = RecusaDaPasta(pasta);
  const std::string nome = NomeFicheiroSegSocial(nif, firma, fim);
  // The tax number comes from the firm record: it must not lead the file elsewhere.
  if (resultado.erro.empty() && std::ranges::any_of(nome, ImpropriaParaNome)) {
    resultado.erro = "O número de contribuinte da firma (" + std::string(nif) +
                     ") tem caracteres que um nome de ficheiro não pode ter." +
                     std::string(NadaGravado);
  }
  if (!resultado.erro.empty()) return resultado;

  // Starting from the report's description keeps the script and its parameters the same, so report
  // and file draw on the same query.
  DescricaoMapa mapa = Descrever(inicio, fim, razaoSocial);
  Estado& e = *estado_;
  TDM& dm = mapas_.DM;
  // The file reads the tables in their own orders, unlinked.
  mapa.depoisDaConsulta = [&e, &dm](std::vector<Ligacao>&) {
    // Replaces the step set by Descrever, so it has to repeat the opening of both tables; "KEY_1"
    // is again given for the groups.
    e.linhas.abrir(dm.DatabaseFirma, "CS92");
    e.grupos.abrir(dm.DatabaseFirma, "CS94", "KEY_1");
  };
  std::vector<Ligacao> feitas;
  try {
    mapas_.PrepararDados(mapa, feitas);
  } catch (const ErroMapa& erro) {
    // Links are undone on this path as well as on the normal one, so none outlives a failed run.
    // Only ErroMapa becomes a message; other exceptions pass to the caller.
    Mapas::DesfazerLigacoes(feitas);
    resultado.erro = erro.what() + std::string(NadaGravado);
    return resultado;
  }
  Mapas::DesfazerLigacoes(feitas);

  // These sources read the same open tables as the report does, but are made for this run and end
  // with it.
  FonteTabela linhas(e.linhas.tabela());
  FonteTabela grupos(e.grupos.tabela());
  FicheiroFixo ficheiro;
  // The records gather in memory, so a refusal here returns before anything is written to the
  // folder.
  resultado.erro = RegistosSegSocial(linhas, grupos, nif, ficheiro);
  if (!resultado.erro.empty()) return resultado;
  return GravarFicheiroFixo(pasta / nome, ficheiro);
}
