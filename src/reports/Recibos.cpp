/*
 * Builds the payslip print as a description whose callbacks run around the query. Before it, the
 * rows of an earlier print are cleared; after it, a builder takes the employees from CS98, gathers
 * their movements on the processing date from proc and writes fixed blocks of rows to memRecibos.
 * The tables are then linked so that the template, walking memRecibos, finds the matching
 * employee, observation and yearly figures. Estado holds the tables and datasets these callbacks
 * share.
 */
#include "reports/Recibos.h"

#include <array>
#include <unordered_map>

#include "reports/FonteDaMemoria.h"
#include "shell/Numeros.h"
#include "storage/Esquema.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace {

constexpr const char* ScriptRecibos = "Recibos.SQL";

// One movement line of a payslip.
struct Linha {
  int codigo = 0;
  std::string descricao;
  double quantidade = 0, horas = 0, dias = 0, valor = 0, desconto = 0, abono = 0, total = 0;
};

// The header amounts of one employee's payslip.
struct Cabecalho {
  double taxa = 0, segs = 0, irs = 0, irs2 = 0, selo = 0, sind = 0, segu = 0;
  double abonos = 0, descontos = 0;
  // Net pay: what is withheld is taken from the earnings, while taxa, which comes from a quantity,
  // stays out. Earnings of 1000 with descontos 50, segs 30 and irs 70 give 850. The rounding lets
  // Recibo compare the result with 0: a residue of 0.002 counts as nothing.
  double liquido() const {
    return Arredondar(2, abonos - (descontos + segs + irs + irs2 + selo + sind + segu));
  }
};

}  // namespace

std::int64_t ReciboInicial(Data data) {
  if (data.vazia()) return 1;
  // Two digits of year, two of month and a four-digit counter starting at 1. May 2005 gives
  // 5050001, with no leading zero; the largest result, 99120001, is still within the limit
  // RecusaDosRecibos sets.
  return (data.ano() % 100) * 1'000'000LL + data.mes() * 10'000LL + 1;
}

std::string ModeloRecibos(bool formatoA4) {
  return formatoA4 ? "RecibosA4.FR3" : "RecibosA5.FR3";
}

// The first failing check gives the message, so the empty date is tested before its year is read
// and the range limits before the two ends are compared.
std::string RecusaDosRecibos(const PedidoRecibos& pedido) {
  if (pedido.data.vazia()) return "Indique a data do processamento.";
  if (pedido.data.ano() < 1900 || pedido.data.ano() > 2099)
    return "A data do processamento tem de estar entre 1900 e 2099.";
  if (pedido.desde < 1 || pedido.desde > 9999 || pedido.ate < 1 || pedido.ate > 9999)
    return "Os números dos funcionários vão de 1 a 9999.";
  if (pedido.desde > pedido.ate) return "O primeiro funcionário não pode ser posterior ao último.";
  if (pedido.vias < 1 || pedido.vias > 9) return "O número de vias vai de 1 a 9.";
  if (pedido.primeiro < 1 || pedido.primeiro > 99'999'999)
    return "O número do recibo vai de 1 a 99999999.";
  return {};
}

// Member order matters: the two datasets are built over memRecibos and memAcum, so those are
// declared ahead of them, constructed first and destroyed last.
struct Recibos::Estado {
  explicit Estado(TDM& dm)
      : memRecibos("TBmemRecibos", dm.DatabaseFirma,
                   *ProcurarTabela(EsquemaMemoria(), "memRecibos"), "MEMORY"),
        fonteRecibos(memRecibos),
        fonteAcumulados(memAcum) {}

  TabelaMemoria memFunc{"TBmemFunc"};  // CS98
  TabelaMemoria memAcum{"TBmemAcum"};  // CS99
  Tabela memRecibos;
  FonteTabela fonteRecibos;
  FonteDaMemoria fonteAcumulados;

  void fecharTabelas() {
    memFunc.fechar();
    memAcum.fechar();
    memRecibos.fechar();
  }
  void esvaziar(TDM& dm) {
    fecharTabelas();
    dm.DatabaseMemoria.executar("DELETE FROM memRecibos");
  }
};

Recibos::Recibos(Mapas& mapas) : estado_(std::make_unique<Estado>(mapas.DM)), mapas_(mapas) {}

// Defaulted here, where Estado is complete: unique_ptr has to see the whole type to delete it.
Recibos::~Recibos() = default;

namespace {

// Writes memRecibos for the employees of CS98, in its order, numbering the receipts from
// pedido.primeiro; employees whose net pay on the date is 0 get neither a payslip nor a number.
class ConstrutorDeRecibos {
 public:
  ConstrutorDeRecibos(TDM& dm, const PedidoRecibos& pedido)
      : dm_(dm),
        pedido_(pedido),
        nome_(dm.DatabaseFirma.preparar("SELECT NOME FROM func WHERE CODI = ?")),
        movimentos_(dm.DatabaseFirma.preparar(
            "SELECT C_TIPO, C_GRUP, C_ABON, QUAN, VALO, TOTA FROM proc "
            "WHERE C_FUNC = ? AND DATA = ? ORDER BY C_FUNC, DATA, rowid")),
        inserir_(dm.DatabaseMemoria.preparar(
            "INSERT INTO memRecibos (recFunc, recNome, recRecN, RecCopia, recFolha, "
            "recPROC, recTaxa, recSegs, recIRS, recIRS2, recSelo, recSind, recSegu, recT_Abon, "
            "recT_Desc, recLIQ, rec_CODI, rec_QUAN, rec_HORA, rec_DIAS, rec_VALO, rec_DESC, "
            "rec_ABON, rec_TOTA, rec_DESI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) {
    Instrucao abonos = dm.DatabaseComum.preparar("SELECT CODI, \"DESC\" FROM abon");
    while (abonos.passo())
      descricoes_[abonos.coluna(0).comoInteiro()] = abonos.coluna(1).comoTexto();
  }

  ResumoRecibos Construir() {
    Instrucao empregados =
        dm_.DatabaseFirma.preparar("SELECT RRC_FUNC FROM MEMORY.CS98 ORDER BY rowid");
    std::vector<std::int64_t> funcionarios;
    while (empregados.passo())
      funcionarios.push_back(empregados.coluna(0).comoInteiro());
    // passo also ends the loop on a failure; without this check a broken read would pass for a
    // shorter list of employees.
    if (empregados.erro()) throw ErroMapa(empregados.erro().mensagem);

    Transaccao transaccao(dm_.DatabaseMemoria);
    std::int64_t recibo = pedido_.primeiro;
    for (std::int64_t funcionario : funcionarios) {
      // Recibo returns false when it writes nothing, and the number then passes to the next
      // employee: from 12080001, with the second of three unpaid, the third gets 12080002.
      if (Recibo(funcionario, recibo)) ++recibo;
    }
    if (ErroBD erro = transaccao.confirmar()) throw ErroMapa(erro.mensagem);
    return resumo_;
  }

 private:
  bool Recibo(std::int64_t funcionario, std::int64_t recibo) {
    Cabecalho cabecalho;
    std::vector<Linha> linhas;
    bool pagaAlgumAbono = false;
    movimentos_.reiniciar();
    // The match is on the exact processing date, not its month, so a processing on another day of
    // the same month stays out of this payslip.
    movimentos_.ligar({Valor(funcionario), Valor(pedido_.data)});
    while (movimentos_.passo()) {
      const std::string tipo = movimentos_.coluna(0).comoTexto();
      const std::int64_t grupo = movimentos_.coluna(1).comoInteiro();
      const double total = movimentos_.coluna(5).comoReal();
      // A is an earning and B a deduction, and both become printed lines. C feeds the header
      // alone, through Acumular; other types are ignored.
      if (tipo == "A" || tipo == "B") {
        Linha linha;
        linha.codigo = static_cast<int>(movimentos_.coluna(2).comoInteiro());
        linha.descricao = Descricao(linha.codigo);
        // The quantity keeps its own column and is repeated in one more: hours for group 10, days
        // for any other group.
        linha.quantidade = movimentos_.coluna(3).comoReal();
        (grupo == 10 ? linha.horas : linha.dias) = linha.quantidade;
        linha.valor = movimentos_.coluna(4).comoReal();
        (tipo == "A" ? linha.abono : linha.desconto) = total;
        linha.total = total;
        (tipo == "A" ? cabecalho.abonos : cabecalho.descontos) += total;
        pagaAlgumAbono = pagaAlgumAbono || tipo == "A";
        linhas.push_back(std::move(linha));
      } else if (tipo == "C") {
        Acumular(cabecalho, grupo, movimentos_.coluna(3).comoReal(), total);
      }
    }
    if (movimentos_.erro()) throw ErroMapa(movimentos_.erro().mensagem);
    // Nothing to hand over: a processing that pays nothing, or one of deductions alone.
    if (cabecalho.liquido() == 0 || !pagaAlgumAbono) return false;

    const std::string nome = Nome(funcionario);
    // An employee with more lines than a payslip holds gets continuation slips under the
    // same receipt number, each filled to the full number of lines.
    const std::size_t folhas =
        std::max<std::size_t>(1, (linhas.size() + LinhasPorRecibo - 1) / LinhasPorRecibo);
    // The division above rounds up: 17 lines make (17 + 14) / 15 = 2 slips, the second with 2
    // lines and 13 filler rows. With 2 copies that writes 60 rows, adding 4 to folhas and 1 to
    // recibos.
    for (int copia = 1; copia <= pedido_.vias; ++copia) {
      for (std::size_t folha = 0; folha < folhas; ++folha) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(LinhasPorRecibo); ++i) {
          const std::size_t n = folha * LinhasPorRecibo + i;
          Inserir(funcionario, nome, recibo, copia, static_cast<int>(folha) + 1,
                  n < linhas.size() ? &cabecalho : nullptr,
                  n < linhas.size() ? &linhas[n] : nullptr);
        }
        ++resumo_.folhas;
      }
    }
    ++resumo_.recibos;
    return true;
  }

  // Adds a C movement to the header amount of its group; groups outside 30 to 35 change nothing.
  // Amounts add up over several movements, while taxa, the quantity of group 31, keeps the last
  // one read.
  static void Acumular(Cabecalho& cabecalho, std::int64_t grupo, double quantidade, double total) {
    switch (grupo) {
      case 30:
        cabecalho.segs += total;
        break;
      case 31:
        cabecalho.taxa = quantidade;
        cabecalho.irs += total;
        break;
      case 32:
        cabecalho.selo += total;
        break;
      case 33:
        cabecalho.sind += total;
        break;
      case 34:
        cabecalho.segu += total;
        break;
      case 35:
        cabecalho.irs2 += total;
        break;
      default:
        break;
    }
  }

  // A line row carries the payslip's header; a filler row (no line) carries only who and which
  // receipt, with every amount 0.
  void Inserir(std::int64_t funcionario, const std::string& nome, std::int64_t recibo, int copia,
               int folha, const Cabecalho* cabecalho, const Linha* linha) {
    static const Cabecalho semValores;
    static const Linha enchimento;
    const Cabecalho& c = cabecalho ? *cabecalho : semValores;
    const Linha& l = linha ? *linha : enchimento;
    inserir_.reiniciar();
    // Values are bound by position and must follow the column list in inserir_: a column added
    // there needs its question mark and its value at the same place here.
    inserir_.ligar({Valor(funcionario), Valor(nome),
                    Valor(recibo),      Valor(copia),
                    Valor(folha),       Valor(pedido_.data),
                    Valor(c.taxa),      Valor(c.segs),
                    Valor(c.irs),       Valor(c.irs2),
                    Valor(c.selo),      Valor(c.sind),
                    Valor(c.segu),      Valor(c.abonos),
                    Valor(c.descontos), Valor(cabecalho ? c.liquido() : 0.0),
                    Valor(l.codigo),    Valor(l.quantidade),
                    Valor(l.horas),     Valor(l.dias),
                    Valor(l.valor),     Valor(l.desconto),
                    Valor(l.abono),     Valor(l.total),
                    Valor(l.descricao)});
    if (!inserir_.executar()) throw ErroMapa(inserir_.erro().mensagem);
  }

  std::string Descricao(int codigo) const {
    const auto descricao = descricoes_.find(codigo);
    return descricao == descricoes_.end() ? std::string() : descricao->second;
  }

  std::string Nome(std::int64_t funcionario) {
    nome_.reiniciar();
    nome_.ligar(1, Valor(funcionario));
    return nome_.passo() ? nome_.coluna(0).comoTexto() : std::string();
  }

  TDM& dm_;
  const PedidoRecibos& pedido_;
  Instrucao nome_, movimentos_, inserir_;
  std::unordered_map<std::int64_t, std::string> descricoes_;
  ResumoRecibos resumo_;
};

}  // namespace

// The database work waits in the callbacks. They use this object's state and the resumo pointer,
// so both must still exist when the callbacks run; pedido is captured by copy. The date must be
// one RecusaDosRecibos accepts.
DescricaoMapa Recibos::Descricao(const PedidoRecibos& pedido, ResumoRecibos* resumo) {
  const Data primeira = InicioDoMes(pedido.data);
  const Data ultima = FimDoMes(pedido.data);
  // The query covers the year so far, the variables only the month: for 15/08/2012 the script gets
  // 01/01/2012 to 31/08/2012, while Data Inicio is 01/08/2012.
  const Data inicioDoAno = *Data::DeDiaMesAno(1, 1, pedido.data.ano());

  DescricaoMapa mapa;
  mapa.titulo = "Emissão de Recibos";
  mapa.script = ScriptRecibos;
  mapa.parametros = {{"ParP_FUNC_I", Valor(pedido.desde)},
                     {"ParP_FUNC_F", Valor(pedido.ate)},
                     {"ParP_DATA_I", Valor(inicioDoAno)},
                     {"ParP_DATA_F", Valor(ultima)}};
  mapa.executar = true;
  mapa.modelo = ModeloRecibos(pedido.formatoA4);
  mapa.variaveis.adicionarCategoria("Recibos");
  mapa.variaveis.adicionarData("Data Inicio", primeira);
  mapa.variaveis.adicionarData("Data Fim", ultima);
  mapa.variaveis.adicionarTexto("Valores Em", TextoPeriodo(primeira, ultima));
  mapa.variaveis.adicionarBooleano("Angola", true);
  mapa.fontesProprias = {{"frxMemRecibos", &estado_->fonteRecibos},
                         {"frxMemAcum", &estado_->fonteAcumulados}};

  // Until the lines have been built memRecibos is closed and the answer is empty; the message
  // needs the table open and without rows.
  mapa.semNadaAImprimir = [this, data = pedido.data] {
    return estado_->memRecibos.aberta() && estado_->memRecibos.vazia()
               ? "Não há recibos a emitir: nenhum funcionário do intervalo tem valores a "
                 "receber no processamento de " +
                     data.texto() + "."
               : std::string();
  };

  Estado& e = *estado_;
  TDM& dm = mapas_.DM;
  mapa.antesDaConsulta = [&e, &dm] { e.esvaziar(dm); };
  // The order is fixed: memRecibos is filled while closed, then opened in its final order, linked,
  // and only then set on its first row.
  mapa.depoisDaConsulta = [&e, &dm, pedido, resumo](std::vector<Ligacao>& feitas) {
    e.memFunc.abrir(dm.DatabaseFirma, "CS98");
    e.memAcum.abrir(dm.DatabaseFirma, "CS99", "KEY_1");
    // The employee's look-up tables follow the employee record.
    for (auto [tabela, campo] :
         std::array<std::pair<Tabela*, const char*>, 6>{{{&dm.TableCategorias, "C_CATE"},
                                                         {&dm.TableCRSS, "C_CRSS"},
                                                         {&dm.TableSituacoes, "C_SITU"},
                                                         {&dm.TableEstabel, "C_ESTA"},
                                                         {&dm.TableCCusto, "C_CUST"},
                                                         {&dm.TableSeguros, "C_SEGU"}}}) {
      Mapas::Ligar({tabela, &dm.TableFuncionarios, campo}, feitas);
    }
    const ResumoRecibos feito = ConstrutorDeRecibos(dm, pedido).Construir();
    if (resumo) *resumo = feito;
    // The template walks the lines in name order; the employee, the observation of the date
    // and the year's figures follow the line.
    e.memRecibos.definirOrdem("KEY_2");
    e.memRecibos.abrir();
    // This completes a chain: the payslip line leads to the employee, and the employee to the
    // look-up tables linked above.
    Mapas::Ligar({&dm.TableFuncionarios, &e.memRecibos, "recFunc"}, feitas);
    Mapas::Ligar({&dm.TableObserv, &e.memRecibos, "recFunc;recPROC"}, feitas);
    Mapas::Ligar({&e.memAcum.tabela(), &e.memRecibos, "recFunc"}, feitas);
    e.memRecibos.primeiro();
  };
  return mapa;
}

void Recibos::Fechar() {
  estado_->esvaziar(mapas_.DM);
  mapas_.FecharMapa();
}
