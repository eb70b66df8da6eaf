// The collective annual declaration file (DARC_<firm>_<year>.asc): fixed records 001 to 005,
// the summary J01, one J02 per rend row the script MapaDecAnualColectiva.SQL returns (rows with
// change code 3 included), the totals J99, and 006 and 999 with the counts. Every record is
// 172 characters when the tax numbers have 9. Amounts are summed in ten-thousandths and
// rounded to cents only when written.
//
// - The firm's tax number (as is), its representative's and accountant's numbers (exactly 9)
//   come from the firm list; the tax office code of record 003 is F_CODI of the firm's first
//   establishment in code order (normally establishment 1, the head office).
// - An employee's tax number comes from the employee record (as is, without trailing blanks);
//   a row whose employee is not on file stops the export, naming the employee.
// - Amounts wider than their field get more digits and a negative amount a leading "-", as
//   the layout's cents fields say; a count too wide for its field stops the export.
#include "statutory/DeclaracaoAnual.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "reports/ConsultaMapas.h"
#include "reports/FonteDaMemoria.h"
#include "shell/Texto.h"
#include "statutory/AcumuladosAnuais.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace {

constexpr const char* ScriptColectiva = "MapaDecAnualColectiva.SQL";
constexpr const char* ScriptIndividual = "MapaDecAnualIndividual.SQL";
constexpr std::string_view NadaGravado = " Nada foi gravado.";
// Rows with this code stay out of the summary totals of J01 but still get their own J02 record and
// count in the sums of J99.
constexpr int AlteracaoSupressao = 3;
// Also the size of Totais::porTipo and the number of type fields in J01; changing it changes the
// length of that record.
constexpr int TiposComTotal = 8;  // A, B, C, E, F, G, H and R

std::string Brancos(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// "count N": the number with leading zeros; nothing when it does not fit.
std::optional<std::string> Contagem(std::int64_t valor, int n) {
  // 42 in 7 places gives "0000042", while 10000000 has 8 digits and gives nothing. The size test
  // comes before the subtraction below, which would otherwise wrap around.
  std::string texto = std::to_string(valor);
  if (valor < 0 || static_cast<int>(texto.size()) > n) return std::nullopt;
  return std::string(static_cast<std::size_t>(n) - texto.size(), '0') + texto;
}

struct Firma {
  std::string nif, nifRepresentante, nifContabilista;
};

// Nothing comes back when the list has no such firm, and the export turns that into a refusal.
// Only the firm's own number is trimmed here; the other two go through Exactamente when record 003
// is written.
std::optional<Firma> LerFirma(BaseDados& comum, std::string_view codigo) {
  Instrucao ficha = comum.preparar("SELECT NFiscal, NIF_Rep, NIF_TOC FROM firm WHERE CODI = ?");
  ficha.ligar(1, Valor(std::string(codigo)));
  if (!ficha.passo()) return std::nullopt;
  return Firma{AparaDireita(ficha.coluna(0).comoTexto()), ficha.coluna(1).comoTexto(),
               ficha.coluna(2).comoTexto()};
}

// rowid settles the choice between establishments with the same CODI. Without any establishment
// the result is an empty text.
std::string CodigoReparticao(BaseDados& firma) {
  Instrucao esta = firma.preparar("SELECT F_CODI FROM esta ORDER BY CODI, rowid LIMIT 1");
  return esta.passo() ? esta.coluna(0).comoTexto() : std::string();
}

// emplace keeps the first entry for a key, so if two employee records share a CODI, the one with
// the lower rowid supplies the tax number. Reading them all at once saves a query for each J02
// record.
std::unordered_map<std::int64_t, std::string> NifsDosFuncionarios(BaseDados& firma) {
  std::unordered_map<std::int64_t, std::string> nifs;
  Instrucao leitura = firma.preparar("SELECT CODI, NFISCAL FROM func ORDER BY rowid");
  while (leitura.passo())
    nifs.emplace(leitura.coluna(0).comoInteiro(), AparaDireita(leitura.coluna(1).comoTexto()));
  return nifs;
}

// The summary pass's totals and the sums over every J02 record, in ten-thousandths.
struct Totais {
  // Index tipo - 1. These sums leave out the suppressed rows, whereas vret and the others two
  // lines down take in every row, so somaTipos() and vret may rightly differ.
  std::array<Dezmilesimos, TiposComTotal> porTipo{};
  Dezmilesimos liberatorias = 0, compensacoes = 0, taxa2011 = 0;
  Dezmilesimos vret = 0, vsuj = 0, descontos = 0, sindicato = 0, taxasRetidas = 0;
  Dezmilesimos somaTipos() const {
    Dezmilesimos soma = 0;
    for (Dezmilesimos t : porTipo)
      soma += t;
    return soma;
  }
};

// Composes the records in memory from an open CS99, walking it twice because J01 with its totals
// stands before the J02 records it summarises. The table is only referred to and must stay open
// during escrever; the tax numbers are owned. A refusal may leave ficheiro partly filled, so the
// caller must not write it after false.
class Escritor {
 public:
  Escritor(TabelaMemoria& cs99, std::unordered_map<std::int64_t, std::string> nifs)
      : cs99_(cs99), nifs_(std::move(nifs)) {}

  // The file's records, or the refusal in erro.
  bool escrever(const Firma& firma, const std::string& reparticao,
                const PedidoDeclaracaoAnual& pedido, FicheiroFixo& ficheiro, std::string& erro) {
    const std::string nif = TextoParaFicheiro(firma.nif);
    const std::string ano = std::to_string(pedido.ano);
    Tabela& linhas = cs99_.tabela();
    // Positions are looked up once, before either pass, so a column the script did not leave
    // throws before any record is composed.
    const Colunas c = colunas(linhas);

    // The summary pass.
    linhas.esquecerErro();
    // Amounts are converted one by one and added unrounded: two of 0.004 make 80 ten-thousandths,
    // written as 1 cent, where rounding each first would give 0.
    Totais t;
    for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo()) {
      // Skips the whole row, so its TaxasLiber, CompensaIRS and TaxaRet2011 stay out of J01 too.
      if (linhas.valorNaPosicao(c.alte).comoInteiro() == AlteracaoSupressao) continue;
      const std::int64_t tipo = linhas.valorNaPosicao(c.rend).comoInteiro();
      const Dezmilesimos vret = EmDezmilesimos(linhas.valorNaPosicao(c.vret).comoReal());
      // The range test guards the array index. Types 9 to 14 have no total of their own, but their
      // TaxasLiber and CompensaIRS are still added below.
      if (tipo >= 1 && tipo <= TiposComTotal) t.porTipo[static_cast<std::size_t>(tipo - 1)] += vret;
      // J01 takes TaxaRet2011 from type 1 rows only, while J99 sums it over all types in
      // taxasRetidas.
      if (tipo == 1) t.taxa2011 += EmDezmilesimos(linhas.valorNaPosicao(c.taxa).comoReal());
      t.liberatorias += EmDezmilesimos(linhas.valorNaPosicao(c.liber).comoReal());
      t.compensacoes += EmDezmilesimos(linhas.valorNaPosicao(c.comp).comoReal());
    }

    // The blanks bring each record to 172: here 10 fixed characters, 8 of the date and 154 blanks.
    // A change to a field's width has to be balanced in its Brancos.
    ficheiro.acrescentar("001ASCII10" + AnoMesDia(pedido.dataDeclaracao) + Brancos(154));
    ficheiro.acrescentar("002DANUAL" + nif + "00010101" + "00010101" + ano + "EUR" + Brancos(131));
    ficheiro.acrescentar("003" + Exactamente(TextoParaFicheiro(reparticao), 4) +
                         "000000000000000001000000000" +
                         Exactamente(TextoParaFicheiro(firma.nifRepresentante), 9) +
                         Exactamente(TextoParaFicheiro(firma.nifContabilista), 9) + Brancos(120));
    ficheiro.acrescentar("0040000000001000000" + Brancos(153));
    ficheiro.acrescentar("005001" + Brancos(166));
    // 3 + 9 + 4 characters, then eight type totals and three others of 13 each, make 159; the 13
    // blanks at the end complete 172. The type fields follow the order of porTipo.
    std::string j01 = "J01" + nif + ano;
    for (Dezmilesimos total : t.porTipo)
      j01 += Centimos(total, 13);
    j01 += Centimos(t.liberatorias, 13) + Centimos(t.compensacoes, 13) + Centimos(t.taxa2011, 13);
    ficheiro.acrescentar(j01 + Brancos(13));

    std::int64_t numero = 0;
    // The second pass takes every row, suppressed ones included, and numbers the records from 1 in
    // the table's order.
    for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo()) {
      ++numero;
      const std::int64_t funcionario = linhas.valorNaPosicao(c.func).comoInteiro();
      const auto nifFuncionario = nifs_.find(funcionario);
      // Without a tax number the record cannot be composed, so the export stops here; the records
      // gathered so far exist only in memory.
      if (nifFuncionario == nifs_.end()) {
        erro = "Funcionário " + std::to_string(funcionario) + ": tem acumulados do ano " + ano +
               " mas não existe na ficha de funcionários.";
        return false;
      }
      const auto contagem = Contagem(numero, 7);
      if (!contagem) {
        erro = "Funcionário " + std::to_string(funcionario) +
               ": o número do registo J02 não cabe nos seus 7 algarismos.";
        return false;
      }
      const Dezmilesimos vsuj = EmDezmilesimos(linhas.valorNaPosicao(c.vsuj).comoReal());
      const Dezmilesimos vret = EmDezmilesimos(linhas.valorNaPosicao(c.vret).comoReal());
      const Dezmilesimos desc = EmDezmilesimos(linhas.valorNaPosicao(c.desc).comoReal());
      const Dezmilesimos sind = EmDezmilesimos(linhas.valorNaPosicao(c.sind).comoReal());
      const Dezmilesimos taxa = EmDezmilesimos(linhas.valorNaPosicao(c.taxa).comoReal());
      // Summed over all rows. With a type 1 row withholding 100 and a suppressed one withholding
      // 20, J99 shows 100 as the sum of the types and 120 here.
      t.vsuj += vsuj;
      t.vret += vret;
      t.descontos += desc;
      t.sindicato += sind;
      t.taxasRetidas += taxa;
      // The widths are 3 + 7 + 9 + 14 + 2 + 14 + 3 + 2, then four amounts of 13, which make 106,
      // and 66 blanks. The tax number is not cut or padded, so only one of 9 characters keeps the
      // later fields in place.
      ficheiro.acrescentar(
          "J02" + *contagem + TextoParaFicheiro(nifFuncionario->second) + "00000000000000" + "00" +
          Centimos(vsuj, 14) +
          Exactamente(TextoParaFicheiro(linhas.valorNaPosicao(c.tipoRend).comoTexto()), 3) + "C " +
          Centimos(vret, 13) + Centimos(desc, 13) + Centimos(sind, 13) + Centimos(taxa, 13) +
          Brancos(66));
    }

    // Both loops also end when a read fails, so the error is tested before the closing records. It
    // was cleared before the first pass, so an error found here comes from these passes and not
    // from earlier use of the table.
    if (linhas.ultimoErro()) {
      erro = "Erro ao ler a tabela CS99: " + linhas.ultimoErro().mensagem + ".";
      return false;
    }
    // For 3 rows the counts are "0000003" in J99, "000000008" in 006 and "000000010" in 999. All
    // three are tested before they are dereferenced below.
    const auto registos = Contagem(numero, 7);
    const auto com5 = Contagem(numero + 5, 9);
    const auto com7 = Contagem(numero + 7, 9);
    if (!registos || !com5 || !com7) {
      erro = "O número de registos J02 (" + std::to_string(numero) + ") não cabe no ficheiro.";
      return false;
    }
    const Dezmilesimos tipos = t.somaTipos();
    // The second amount is the first plus TaxasLiber minus CompensaIRS, all three from the summary
    // pass; the amounts after it come from the J02 pass.
    ficheiro.acrescentar("J99" + Centimos(tipos, 15) +
                         Centimos(tipos + t.liberatorias - t.compensacoes, 15) +
                         Centimos(t.vret, 15) + Centimos(t.vsuj, 15) + "000000000000000" +
                         Centimos(t.descontos, 14) + Centimos(t.sindicato, 14) +
                         Centimos(t.taxasRetidas, 14) + *registos + Brancos(45));
    ficheiro.acrescentar("006" + *com5 + Brancos(160));
    ficheiro.acrescentar("999" + *com7 + Brancos(160));
    return true;
  }

 private:
  // Filled by position in colunas(), so the order here must match the list returned there;
  // swapping two names would still compile and read the wrong column.
  struct Colunas {
    std::size_t func, rend, tipoRend, alte, vsuj, vret, desc, sind, taxa, liber, comp;
  };
  // The places of the columns read; the script must leave them all.
  static Colunas colunas(Tabela& linhas) {
    const FonteTabela fonte(linhas);
    const auto lugar = [&](std::string_view nome) {
      const int i = fonte.indice(nome);
      // A negative index means the table has no such column. Throwing here keeps it from being
      // cast to a huge unsigned position.
      if (i < 0) {
        throw ErroMapa(std::string("O script ") + ScriptColectiva + " não deixou a coluna " +
                       std::string(nome) + " na tabela CS99.");
      }
      return static_cast<std::size_t>(i);
    };
    return {lugar("C_FUNC"),      lugar("C_REND"),     lugar("TipoRend"),   lugar("ALTE"),
            lugar("VSUJ"),        lugar("VRET"),       lugar("Descontos"),  lugar("Sindicato"),
            lugar("TaxaRet2011"), lugar("TaxasLiber"), lugar("CompensaIRS")};
  }

  TabelaMemoria& cs99_;
  std::unordered_map<std::int64_t, std::string> nifs_;
};

// Shared by the export and both paper maps, so all three scripts runs receive the same parameter
// names and the same range.
std::vector<std::pair<std::string, Valor>> Parametros(const PedidoDeclaracaoAnual& pedido) {
  return {{"ParP_FUNC_I", Valor(pedido.desde)},
          {"ParP_FUNC_F", Valor(pedido.ate)},
          {"ParP_ANO", Valor(pedido.ano)}};
}

// What a paper map's print opens: the memory tables and the datasets over them. Held by the
// description's own work, so that it lives as long as the description.
struct MemoriaDoMapa {
  // The tables are declared before the sources bound to them: members are built in this order and
  // destroyed in reverse, so a source never outlives its table.
  TabelaMemoria cs98{"TbDecAnuInd98"};
  TabelaMemoria cs99;
  FonteDaMemoria fonte98{cs98};
  FonteDaMemoria fonte99{cs99};
  explicit MemoriaDoMapa(std::string nome99) : cs99(std::move(nome99)) {}
  // Called from antesDaConsulta, so tables still open from an earlier run are closed before the
  // script runs again.
  void fechar() {
    cs98.fechar();
    cs99.fechar();
  }
};

// The category, "Ano", the place (individual) and "Data da Declaração", in that order.
void VariaveisDaDeclaracao(DescricaoMapa& mapa, const PedidoDeclaracaoAnual& pedido,
                           const std::string* localidade = nullptr) {
  mapa.variaveis.adicionarCategoria("Dec. Anual Individual");
  mapa.variaveis.adicionarInteiro("Ano", pedido.ano);
  // Only the individual map passes a place; the collective one leaves the pointer null and gets no
  // such variable.
  if (localidade) mapa.variaveis.adicionarTexto("Localidade", *localidade);
  mapa.variaveis.adicionarData("Data da Declaração", pedido.dataDeclaracao);
}

}  // namespace

std::string RecusaDaDeclaracaoAnual(const PedidoDeclaracaoAnual& pedido) {
  if (pedido.ano < 1900 || pedido.ano > 2100)
    return "O ano de referência tem de estar entre 1900 e 2100.";
  // An empty date is refused first, so ano() below is only asked of a date that is filled in.
  if (pedido.dataDeclaracao.vazia()) return "Indique a data da declaração.";
  if (pedido.dataDeclaracao.ano() < 1900 || pedido.dataDeclaracao.ano() > 2099)
    return "A data da declaração tem de estar entre 1900 e 2099.";
  if (pedido.desde < 0 || pedido.desde > 9999 || pedido.ate < 0 || pedido.ate > 9999)
    return "Os números dos funcionários vão de 0 a 9999.";
  if (pedido.desde > pedido.ate) return "O primeiro funcionário não pode ser posterior ao último.";
  return {};
}

std::string NomeFicheiroDeclaracaoAnual(std::string_view firmaCorrente, int ano) {
  return "DARC_" + std::string(firmaCorrente) + "_" + std::to_string(ano) + ".asc";
}

ResultadoExportacao ExportarDeclaracaoAnual(Mapas& mapas, std::string_view firmaCorrente,
                                            const PedidoDeclaracaoAnual& pedido) {
  ResultadoExportacao resultado;
  // Adds the "nothing written" sentence to the reason, so the texts handed to it end with their
  // own full stop where they need one.
  const auto recusar = [&](std::string erro) {
    resultado.erro = std::move(erro) + std::string(NadaGravado);
    return resultado;
  };
  if (std::string recusa = RecusaDaDeclaracaoAnual(pedido); !recusa.empty()) return recusar(recusa);
  // The folder's message is returned as it comes, without the sentence recusar adds. The test
  // comes before the script runs, so an unusable folder costs no calculation.
  resultado.erro = RecusaDaPasta(pedido.pasta);
  if (!resultado.erro.empty()) return resultado;
  TDM& dm = mapas.DM;
  const auto firma = LerFirma(dm.DatabaseComum, firmaCorrente);
  if (!firma) {
    return recusar("A firma " + std::string(firmaCorrente) + " não existe na lista de firmas.");
  }

  // Lives outside the try block because it is written only after the tables are closed and the
  // frame is finished.
  FicheiroFixo ficheiro;
  try {
    // Being local to the try block, it is destroyed before the handler runs, so on an exception
    // too the table object is gone before FecharMapa.
    TabelaMemoria cs99("TbDecAnuCol99");
    DescricaoMapa consulta;
    consulta.script = ScriptColectiva;
    consulta.executar = true;
    consulta.parametros = Parametros(pedido);
    std::vector<Ligacao> feitas;
    mapas.PrepararDados(consulta, feitas);
    // CS99 is made by the script, so it can be opened only after PrepararDados.
    cs99.abrir(dm.DatabaseFirma, "CS99", "KEY_1");
    Escritor escritor(cs99, NifsDosFuncionarios(dm.DatabaseFirma));
    std::string erro;
    const bool escrito =
        escritor.escrever(*firma, CodigoReparticao(dm.DatabaseFirma), pedido, ficheiro, erro);
    // The table is closed before the frame drops what lies beneath it, and both happen before
    // escrito is looked at, so a refusal cleans up as a success does.
    cs99.fechar();
    mapas.FecharMapa();
    if (!escrito) return recusar(erro);
  } catch (const std::exception& falha) {
    // Reached for a script error as well as for a missing column thrown by Escritor; either
    // becomes a message in erro instead of leaving this function.
    mapas.FecharMapa();
    return recusar(falha.what());
  }
  // The first point where the disk is written: all records are complete by now, so the refusals
  // above leave an older file as it was.
  return GravarFicheiroFixo(pedido.pasta / NomeFicheiroDeclaracaoAnual(firmaCorrente, pedido.ano),
                            ficheiro);
}

DescricaoMapa DescreverDeclaracaoColectiva(Mapas& mapas, const PedidoDeclaracaoAnual& pedido,
                                           bool folhaDeRosto, bool folhasIntercalares) {
  TDM& dm = mapas.DM;
  // Both lambdas hold this pointer, and that keeps the tables alive with the description and its
  // copies. fontesProprias below stores plain addresses into it, so dropping the captures would
  // leave them dangling.
  auto memoria = std::make_shared<MemoriaDoMapa>("TbDecAnuCol99");
  DescricaoMapa mapa;
  mapa.titulo = "Declaração de Rendimentos - Colectiva";
  mapa.script = ScriptColectiva;
  mapa.executar = true;
  mapa.parametros = Parametros(pedido);
  mapa.modelo = "MapaDecAnualColectiva.FR3";
  mapa.antesDaConsulta = [memoria] { memoria->fechar(); };
  // Runs once the script has left CS99. dm is captured by reference and must outlive the
  // description.
  mapa.depoisDaConsulta = [memoria, &dm](std::vector<Ligacao>& feitas) {
    memoria->cs99.abrir(dm.DatabaseFirma, "CS99", "KEY_1");
    // Makes the employees table follow the CS99 rows by C_FUNC. The link is made before moving to
    // the first row, so that the move already has the link in place.
    Mapas::Ligar({&dm.TableFuncionarios, &memoria->cs99.tabela(), "C_FUNC"}, feitas);
    memoria->cs99.tabela().primeiro();
  };
  mapa.fontesProprias = {{"frxDecAnuCol99", &memoria->fonte99}};
  VariaveisDaDeclaracao(mapa, pedido);
  mapa.variaveis.adicionarBooleano("Folha de rosto", folhaDeRosto);
  mapa.variaveis.adicionarBooleano("Folhas intercalares", folhasIntercalares);
  return mapa;
}

DescricaoMapa DescreverDeclaracaoIndividual(Mapas& mapas, const PedidoDeclaracaoAnual& pedido,
                                            const std::string& localidade) {
  TDM& dm = mapas.DM;
  auto memoria = std::make_shared<MemoriaDoMapa>("TbDecAnuInd99");
  DescricaoMapa mapa;
  mapa.titulo = "Declaração de Rendimentos - Individual";
  mapa.script = ScriptIndividual;
  mapa.executar = true;
  mapa.parametros = Parametros(pedido);
  mapa.modelo = "MapaDecAnualIndividual.FR3";
  mapa.antesDaConsulta = [memoria] { memoria->fechar(); };
  // The template walks the income rows, one statement per employee; the employee's record and
  // totals follow the row.
  mapa.depoisDaConsulta = [memoria, &dm](std::vector<Ligacao>& feitas) {
    // CS98 holds the totals and CS99 the income rows; both come from the same script run, so
    // neither can be opened earlier.
    memoria->cs98.abrir(dm.DatabaseFirma, "CS98", "KEY_1");
    memoria->cs99.abrir(dm.DatabaseFirma, "CS99", "KEY_1");
    Tabela& linhas = memoria->cs99.tabela();
    Mapas::Ligar({&dm.TableFuncionarios, &linhas, "C_FUNC"}, feitas);
    // The totals hang on the income rows just as the employee does: a move in CS99 is what changes
    // both.
    Mapas::Ligar({&memoria->cs98.tabela(), &linhas, "C_FUNC"}, feitas);
    linhas.primeiro();
  };
  mapa.fontesProprias = {{"frxDecAnuInd98", &memoria->fonte98},
                         {"frxDecAnuInd99", &memoria->fonte99}};
  VariaveisDaDeclaracao(mapa, pedido, &localidade);
  return mapa;
}

std::string LocalidadePorOmissao(std::string_view codigoPostal) {
  // Counted in characters, not UTF-8 bytes, so an accented letter is never cut in half. "1000
  // Lisboa" gives "Lisboa", from index 5; a text of 5 characters or fewer has nothing after the
  // code and gives an empty place.
  const std::u32string texto = ParaUtf32(codigoPostal);
  if (texto.size() <= 5) return {};
  return ParaUtf8(std::u32string_view(texto).substr(5, 20));
}

std::string RecusaDaLocalidade(std::string_view localidade) {
  // The limit counts characters: 30 accented letters pass, although they take 60 bytes in UTF-8.
  if (ParaUtf32(localidade).size() > 30) return "A localidade tem no máximo 30 caracteres.";
  return {};
}
