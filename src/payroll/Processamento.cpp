#include "payroll/Processamento.h"

#include <cstdio>
#include <memory>
#include <unordered_map>

#include "payroll/ProcAuto22A.h"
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

bool Activo(const std::string& activo) {
  return Maiusculas(activo) == "S";
}

std::string LinhaDoFuncionario(int codigo, const std::string& nome) {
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

ResultadoProcessamento Processar(TDM& dm, EstadoPrincipal& estado,
                                 const PedidoProcessamento& pedido, bool automatico, int codigo,
                                 const RegistoProcessamento& registo) {
  ResultadoProcessamento resultado;
  if (!dm.FirmaAberta()) {
    resultado.erro = {ebOutro, "Não há nenhuma firma aberta."};
    return resultado;
  }
  estado.DataProcessamento = pedido.data;
  if ((resultado.erro = GravarNaFirma(dm, estado, pedido, automatico))) return resultado;

  TabelasCalculo tabelas;
  tabelas.carregar(dm.DatabaseComum, dm.DatabaseFirma);
  const ConfiguracaoCalculo configuracao{estado.ArredondamentoIRS, estado.CalculoFeriasNatal,
                                         estado.MinimoNacional};
  ProcAuto22A motor(tabelas, configuracao, dm.DatabaseFirma);
  motor.definirFirma(DadosFirma::Do(dm.TableFirmas));

  const auto automaticos =
      automatico ? LerAutomaticos(dm.DatabaseFirma) : decltype(LerAutomaticos(dm.DatabaseFirma)){};
  const std::vector<Automatico> nenhum;
  const ProcAuto22A::Origem especial = [&](ProcAuto22A& m) {
    if (codigo > 0) m.ValorizarMovimento(codigo, pedido.diasVencimento, 1);
  };

  auto transaccao = std::make_unique<Transaccao>(dm.DatabaseFirma);
  int nestaTransaccao = 0;
  Tabela& funcionarios = dm.TableFuncionarios;
  for (bool ha = funcionarios.primeiro(); ha && !resultado.erro; ha = funcionarios.proximo()) {
    const DadosFuncionario funcionario = DadosFuncionario::Do(funcionarios);
    if (funcionario.CODI < pedido.desde || funcionario.CODI > pedido.ate ||
        !Activo(funcionario.ACTIVO)) {
      continue;
    }
    if ((resultado.erro = transaccao->erro())) break;
    const auto proprios = automaticos.find(funcionario.CODI);
    const auto& linhas = proprios == automaticos.end() ? nenhum : proprios->second;
    const ProcAuto22A::Origem automaticas = [&linhas](ProcAuto22A& m) {
      for (const Automatico& a : linhas)
        m.ValorizarMovimento(a.codigo, a.quantidade, a.valor);
    };
    if ((resultado.erro = motor.ProcessarFuncionario(funcionario, pedido.data,
                                                     automatico ? automaticas : especial))) {
      resultado.erro.mensagem = "O processamento parou no funcionário " +
                                std::to_string(funcionario.CODI) + ": " + resultado.erro.mensagem;
      break;
    }
    registo(LinhaDoFuncionario(funcionario.CODI, funcionario.NOME));
    ++resultado.processados;
    if (++nestaTransaccao == FuncionariosPorTransaccao) {
      if (ErroBD erro = transaccao->confirmar()) resultado.erro = erro;
      transaccao = std::make_unique<Transaccao>(dm.DatabaseFirma);
      nestaTransaccao = 0;
    }
  }
  if (ErroBD erro = transaccao->confirmar(); erro && !resultado.erro) resultado.erro = erro;
  dm.TableProcess.refrescar();
  if (!resultado.erro) LinhasFinais(registo, resultado.processados);
  return resultado;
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

ResultadoProcessamento ProcessamentoAutomatico(TDM& dm, EstadoPrincipal& estado,
                                               const PedidoProcessamento& pedido,
                                               const RegistoProcessamento& registo) {
  return Processar(dm, estado, pedido, true, 0, registo);
}

ResultadoProcessamento ProcessamentoEspecial(TDM& dm, EstadoPrincipal& estado,
                                             const PedidoProcessamento& pedido, int codigo,
                                             const RegistoProcessamento& registo) {
  return Processar(dm, estado, pedido, false, codigo, registo);
}
