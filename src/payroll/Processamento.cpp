#include "payroll/Processamento.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "payroll/ProcAuto22A.h"
#include "shell/Formatos.h"
#include "shell/Maiusculas.h"
#include "storage/TDM.h"

namespace {

// Employees stored per transaction: few enough that another workstation is not kept waiting
// long, many enough that the file's synchronisation is not paid for each employee.
constexpr int FuncionariosPorTransaccao = 250;

struct Automatico {
  int codigo;
  double quantidade;
  double valor;
};

// Every employee's automatic allowances, in code order, read at once.
std::unordered_map<int, std::vector<Automatico>> LerAutomaticos(BaseDados& firma) {
  std::unordered_map<int, std::vector<Automatico>> automaticos;
  Instrucao leitura =
      firma.preparar("SELECT C_FUNC, C_ABON, QUAN, VALO FROM auto ORDER BY C_FUNC, C_ABON, rowid");
  while (leitura.passo()) {
    automaticos[static_cast<int>(leitura.coluna(0).comoInteiro())].push_back(
        {static_cast<int>(leitura.coluna(1).comoInteiro()), leitura.coluna(2).comoReal(),
         leitura.coluna(3).comoReal()});
  }
  return automaticos;
}

// A run waits this long for another workstation to free the firm's file: longer than a run of
// the largest firm (9,999 employees) takes, so that two runs at once follow one another.
constexpr std::chrono::seconds EsperaDaCorrida{60};
// An employee whose processing meets a lock is tried again before the run gives up.
constexpr int TentativasPorFuncionario = 3;

bool Activo(const std::string& activo) {
  return Maiusculas(activo) == "S";
}

std::string NumeroENome(int codigo, const std::string& nome) {
  char numero[16];
  std::snprintf(numero, sizeof numero, "%4d", codigo);
  return std::string(numero) + "  -  " + nome;
}

void LinhasFinais(const RegistoProcessamento& registo, int processados) {
  const std::string traco(29, '_');
  registo(traco);
  registo("");
  registo("   Processados " + std::to_string(processados) + " funcionários.");
  registo(traco);
}

std::string Gravados(int gravados) {
  if (gravados == 0)
    return "Nenhum processamento foi gravado: os funcionários ficaram como estavam.";
  return "Ficaram gravados os processamentos de " + std::to_string(gravados) +
         (gravados == 1 ? " funcionário" : " funcionários") + "; os outros ficaram como estavam.";
}

// Writes the run's date (and, for the automatic run, its days) into the firm record when they
// differ, and lets the main window show them.
ErroBD GravarNaFirma(TDM& dm, const EstadoPrincipal& estado, const PedidoProcessamento& pedido,
                     bool comDias) {
  Tabela& firmas = dm.TableFirmas;
  if (!firmas.localizar("CODI", Valor(estado.FirmaCorrente))) {
    return {ebOutro, "A firma " + estado.FirmaCorrente + " não está na tabela de firmas."};
  }
  const bool mudou = firmas.data("DAT_PROC") != pedido.data ||
                     (comDias && (firmas.real("DIA_VENC") != pedido.diasVencimento ||
                                  firmas.real("DIA_ALIM") != pedido.diasAlimentacao));
  if (mudou) {
    if (!firmas.editar()) return {ebOutro, "Não foi possível alterar a ficha da firma."};
    firmas.definir("DAT_PROC", pedido.data);
    if (comDias) {
      firmas.definir("DIA_VENC", pedido.diasVencimento);
      firmas.definir("DIA_ALIM", pedido.diasAlimentacao);
    }
    if (!firmas.gravar()) {
      firmas.cancelar();
      return {ebOutro, "Não foi possível gravar a data do processamento na ficha da firma."};
    }
  }
  dm.MostrarEstado();
  return {};
}

// While a run lasts, the firm's file waits long for other workstations, and says so.
class EsperaLonga {
 public:
  EsperaLonga(BaseDados& base, const EsperaPelaFirma& aoEsperar) : base_(base) {
    base_.definirEsperaPorBloqueio(EsperaDaCorrida, aoEsperar);
  }
  ~EsperaLonga() { base_.definirEsperaPorBloqueio({}); }
  EsperaLonga(const EsperaLonga&) = delete;
  EsperaLonga& operator=(const EsperaLonga&) = delete;

 private:
  BaseDados& base_;
};

// One run over the employees of the open firm. Employees are stored in transactions of
// FuncionariosPorTransaccao; an employee's log line, and anything the user must be told about
// the employee, wait for the commit that stores the employee. The firm record takes the run's
// date once the first employees are stored.
class Corrida {
 public:
  Corrida(TDM& dm, EstadoPrincipal& estado, const PedidoProcessamento& pedido, bool automatico,
          int codigo, const RegistoProcessamento& registo)
      : dm_(dm),
        estado_(estado),
        pedido_(pedido),
        automatico_(automatico),
        codigo_(codigo),
        registo_(registo),
        motor_(tabelas_, ConfiguracaoDo(estado), dm.DatabaseFirma) {}

  ResultadoProcessamento Executar(const EsperaPelaFirma& aoEsperar) {
    const EsperaLonga espera(dm_.DatabaseFirma, aoEsperar);
    tabelas_.carregar(dm_.DatabaseComum, dm_.DatabaseFirma);
    motor_.definirFirma(FirmaDoPedido());
    motor_.adiarAvisos(true);
    if (automatico_) automaticos_ = LerAutomaticos(dm_.DatabaseFirma);

    ErroBD erro = Comecar();
    if (erro) erro.mensagem = "O processamento não começou:\r\n" + erro.mensagem;
    Tabela& funcionarios = dm_.TableFuncionarios;
    funcionarios.esquecerErro();
    for (bool ha = funcionarios.primeiro(); ha && !erro; ha = funcionarios.proximo()) {
      const DadosFuncionario funcionario = DadosFuncionario::Do(funcionarios);
      if (funcionario.CODI < pedido_.desde || funcionario.CODI > pedido_.ate ||
          !Activo(funcionario.ACTIVO)) {
        continue;
      }
      erro = ProcessarFuncionario(funcionario);
    }
    // A list cut short by a damaged file must not pass for the whole firm.
    if (!erro && funcionarios.ultimoErro()) {
      erro = funcionarios.ultimoErro();
      erro.mensagem = "Não foi possível ler a lista dos funcionários:\r\n" + erro.mensagem;
    }
    // What was processed before a failure is stored all the same.
    if (ErroBD confirmacao = Confirmar(); confirmacao && !erro) erro = confirmacao;
    dm_.TableProcess.refrescar();

    ResultadoProcessamento resultado{gravados_, erro};
    if (erro) {
      resultado.erro.mensagem += "\r\n\r\n" + Gravados(gravados_);
    } else {
      LinhasFinais(registo_, gravados_);
    }
    return resultado;
  }

 private:
  static ConfiguracaoCalculo ConfiguracaoDo(const EstadoPrincipal& estado) {
    return {estado.ArredondamentoIRS, estado.CalculoFeriasNatal, estado.MinimoNacional};
  }

  // The firm as the run values it: its record, with the run's date and days.
  DadosFirma FirmaDoPedido() const {
    dm_.TableFirmas.localizar("CODI", Valor(estado_.FirmaCorrente));
    DadosFirma firma = DadosFirma::Do(dm_.TableFirmas);
    firma.DAT_PROC = pedido_.data;
    if (automatico_) {
      firma.DIA_VENC = pedido_.diasVencimento;
      firma.DIA_ALIM = pedido_.diasAlimentacao;
    }
    return firma;
  }

  void Origem(ProcAuto22A& motor, int funcionario) const {
    if (!automatico_) {
      if (codigo_ > 0) motor.ValorizarMovimento(codigo_, pedido_.diasVencimento, 1);
      return;
    }
    const auto proprios = automaticos_.find(funcionario);
    if (proprios == automaticos_.end()) return;
    for (const Automatico& a : proprios->second)
      motor.ValorizarMovimento(a.codigo, a.quantidade, a.valor);
  }

  ErroBD ProcessarFuncionario(const DadosFuncionario& funcionario) {
    const ProcAuto22A::Origem origem = [&](ProcAuto22A& m) { Origem(m, funcionario.CODI); };
    ErroBD erro;
    for (int tentativa = 1; tentativa <= TentativasPorFuncionario; ++tentativa) {
      erro = motor_.ProcessarFuncionario(funcionario, pedido_.data, origem);
      if (erro.codigo != ebTabelaBloqueada) break;
    }
    if (erro) {
      erro.mensagem = "O processamento parou no funcionário " + std::to_string(funcionario.CODI) +
                      " - " + funcionario.NOME + ":\r\n" + erro.mensagem;
      return erro;
    }
    porConfirmar_.push_back(NumeroENome(funcionario.CODI, funcionario.NOME));
    const ProcAuto22A::Avisos& avisos = motor_.avisos();
    if (avisos.rendimentoSemEscalaoIRT) {
      porConfirmar_.push_back(
          "        Erro no acesso à tabela de cálculo do IRT (rendimento "
          "sujeito " +
          TextoMoeda(*avisos.rendimentoSemEscalaoIRT) + ")");
    }
    ++naTransaccao_;
    if (naTransaccao_ < FuncionariosPorTransaccao && avisos.vazios()) return {};
    // The user is only asked once the firm's file is free for the other workstations again.
    if (ErroBD confirmacao = Confirmar()) return confirmacao;
    motor_.MostrarAvisos();
    if (ErroBD inicio = Comecar()) {
      inicio.mensagem = "O processamento parou depois do funcionário " +
                        std::to_string(funcionario.CODI) + ":\r\n" + inicio.mensagem;
      return inicio;
    }
    return {};
  }

  ErroBD Comecar() {
    transaccao_ = std::make_unique<Transaccao>(dm_.DatabaseFirma);
    ErroBD erro = transaccao_->erro();
    if (erro) transaccao_.reset();
    return erro;
  }

  // Commits the open transaction, then logs its employees and, the first time, writes the run's
  // date into the firm record.
  ErroBD Confirmar() {
    if (!transaccao_) return {};
    ErroBD erro = transaccao_->confirmar();
    transaccao_.reset();
    if (erro) {
      erro.mensagem = "Não foi possível gravar os processamentos dos últimos " +
                      std::to_string(naTransaccao_) + " funcionários:\r\n" + erro.mensagem;
      return erro;
    }
    gravados_ += naTransaccao_;
    naTransaccao_ = 0;
    for (const std::string& linha : porConfirmar_)
      registo_(linha);
    porConfirmar_.clear();
    if (firmaActualizada_) return {};
    firmaActualizada_ = true;
    estado_.DataProcessamento = pedido_.data;
    return GravarNaFirma(dm_, estado_, pedido_, automatico_);
  }

  TDM& dm_;
  EstadoPrincipal& estado_;
  const PedidoProcessamento& pedido_;
  const bool automatico_;
  const int codigo_;
  const RegistoProcessamento& registo_;
  TabelasCalculo tabelas_;
  ProcAuto22A motor_;
  std::unordered_map<int, std::vector<Automatico>> automaticos_;
  std::unique_ptr<Transaccao> transaccao_;
  std::vector<std::string> porConfirmar_;  // log lines of the open transaction's employees
  int naTransaccao_ = 0;
  int gravados_ = 0;
  bool firmaActualizada_ = false;
};

// The date, the days and the range of employees.
std::string RecusaDoPedido(const PedidoProcessamento& pedido, bool automatico) {
  static const Data primeira = *Data::DeDiaMesAno(1, 1, 1900);
  static const Data ultima = *Data::DeDiaMesAno(31, 12, 2099);
  if (pedido.data < primeira || pedido.data > ultima) {
    return "A data do processamento tem de estar entre 01/01/1900 e 31/12/2099.";
  }
  const auto dias = [](double valor, double minimo) {
    return std::isfinite(valor) && valor >= minimo && valor <= 99;
  };
  if (!dias(pedido.diasVencimento, 1)) return "Os dias de vencimento têm de estar entre 1 e 99.";
  if (automatico && !dias(pedido.diasAlimentacao, 0)) {
    return "Os dias de alimentação têm de estar entre 0 e 99.";
  }
  const auto numero = [](int codigo) { return codigo >= 1 && codigo <= 9999; };
  if (!numero(pedido.desde) || !numero(pedido.ate)) {
    return "Os números dos funcionários têm de estar entre 1 e 9999.";
  }
  if (pedido.desde > pedido.ate) {
    return "O primeiro funcionário (" + std::to_string(pedido.desde) +
           ") não pode ser maior do que o último (" + std::to_string(pedido.ate) + ").";
  }
  return {};
}

// A code the special run offers: of kind "A", in abon; or none.
std::string RecusaDoAbonoEspecial(TDM& dm, int codigo) {
  if (codigo == 0) return {};
  Instrucao leitura = dm.DatabaseComum.preparar("SELECT upper(C_TIPO) FROM abon WHERE CODI = ?");
  leitura.ligar(1, Valor(codigo));
  if (!leitura.passo()) return "O abono " + std::to_string(codigo) + " não existe.";
  const std::string tipo = leitura.coluna(0).comoTexto();
  if (tipo != "A") {
    return "O código " + std::to_string(codigo) + " é do tipo \"" + tipo +
           "\": o processamento especial só processa abonos (tipo \"A\").";
  }
  return {};
}

ResultadoProcessamento Processar(TDM& dm, EstadoPrincipal& estado,
                                 const PedidoProcessamento& pedido, bool automatico, int codigo,
                                 const RegistoProcessamento& registo,
                                 const EsperaPelaFirma& aoEsperar) {
  if (std::string recusa = RecusaDoProcessamento(dm, pedido, automatico, codigo); !recusa.empty()) {
    return {0, {ebValidacao, recusa}};
  }
  if (!dm.FirmaAberta()) return {0, {ebOutro, "Não há nenhuma firma aberta."}};
  return Corrida(dm, estado, pedido, automatico, codigo, registo).Executar(aoEsperar);
}

}  // namespace

Data DataProcessamentoPorOmissao(const EstadoPrincipal& estado, Data ultimaDaFirma,
                                 Data dataTrabalho) {
  if (estado.DataProcessamento.serie() > 100) return estado.DataProcessamento;
  if (ultimaDaFirma.serie() > 100) return ultimaDaFirma;
  return FimDoMes(dataTrabalho);
}

PedidoProcessamento PedidoAutomaticoPorOmissao(TDM& dm, const EstadoPrincipal& estado,
                                               Data dataTrabalho) {
  dm.TableFirmas.localizar("CODI", Valor(estado.FirmaCorrente));
  return {DataProcessamentoPorOmissao(estado, dm.TableFirmas.data("DAT_PROC"), dataTrabalho),
          dm.TableFirmas.real("DIA_VENC"), dm.TableFirmas.real("DIA_ALIM"), 1, 9999};
}

PedidoProcessamento PedidoEspecialPorOmissao(TDM& dm, const EstadoPrincipal& estado,
                                             Data dataTrabalho) {
  dm.TableFirmas.localizar("CODI", Valor(estado.FirmaCorrente));
  return {DataProcessamentoPorOmissao(estado, dm.TableFirmas.data("DAT_PROC"), dataTrabalho), 30, 0,
          1, 9999};
}

std::vector<std::pair<int, std::string>> AbonosDoProcessamentoEspecial(TDM& dm) {
  std::vector<std::pair<int, std::string>> abonos;
  Instrucao leitura = dm.DatabaseComum.preparar(
      "SELECT CODI, DESC FROM abon WHERE upper(C_TIPO) = 'A' ORDER BY CODI");
  while (leitura.passo()) {
    abonos.emplace_back(static_cast<int>(leitura.coluna(0).comoInteiro()),
                        leitura.coluna(1).comoTexto());
  }
  return abonos;
}

std::string RecusaDoProcessamento(TDM& dm, const PedidoProcessamento& pedido, bool automatico,
                                  int codigo) {
  const std::string recusa = RecusaDoPedido(pedido, automatico);
  return recusa.empty() && !automatico ? RecusaDoAbonoEspecial(dm, codigo) : recusa;
}

int FuncionariosComProcessamento(TDM& dm, const PedidoProcessamento& pedido) {
  Instrucao contagem = dm.DatabaseFirma.preparar(
      "SELECT count(*) FROM func WHERE CODI BETWEEN ? AND ? AND upper(ACTIVO) = 'S' AND "
      "EXISTS (SELECT 1 FROM proc WHERE proc.C_FUNC = func.CODI AND proc.DATA = ?)");
  contagem.ligar({Valor(pedido.desde), Valor(pedido.ate), Valor(pedido.data)});
  return contagem.passo() ? static_cast<int>(contagem.coluna(0).comoInteiro()) : 0;
}

ResultadoProcessamento ProcessamentoAutomatico(TDM& dm, EstadoPrincipal& estado,
                                               const PedidoProcessamento& pedido,
                                               const RegistoProcessamento& registo,
                                               const EsperaPelaFirma& aoEsperar) {
  return Processar(dm, estado, pedido, true, 0, registo, aoEsperar);
}

ResultadoProcessamento ProcessamentoEspecial(TDM& dm, EstadoPrincipal& estado,
                                             const PedidoProcessamento& pedido, int codigo,
                                             const RegistoProcessamento& registo,
                                             const EsperaPelaFirma& aoEsperar) {
  return Processar(dm, estado, pedido, false, codigo, registo, aoEsperar);
}
