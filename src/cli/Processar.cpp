// processar and processar-especial: the automatic and the special runs of a firm, as the
// program's dialogs run them, with the dialogs' defaults for what the command line leaves out.

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "payroll/Processamento.h"
#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "storage/TDM.h"

namespace {

std::optional<double> Numero(const std::string& texto, double minimo, double maximo) {
  std::string ponto = texto;
  for (char& c : ponto) {
    if (c == ',') c = '.';
  }
  double valor = 0;
  const auto [fim, erro] = std::from_chars(ponto.data(), ponto.data() + ponto.size(), valor);
  if (ponto.empty() || erro != std::errc{} || fim != ponto.data() + ponto.size() ||
      !std::isfinite(valor) || valor < minimo || valor > maximo) {
    return {};
  }
  return valor;
}

struct Opcoes {
  std::string firma;
  PedidoProcessamento pedido;  // only the fields the command line gave
  std::optional<double> diasVencimento, diasAlimentacao;
  std::optional<int> desde, ate;
  int abono = 0;
  bool substituir = false;  // the date's existing processings may be replaced
};

// Reads and checks the options; the text says what is wrong, empty when nothing is.
std::string LerOpcoes(const LinhaDeComando& linha, bool especial, Opcoes& opcoes) {
  if (std::string erro = LerFirmaEData(linha, opcoes.firma, opcoes.pedido.data); !erro.empty())
    return erro;
  const auto& o = linha.opcoes;
  const auto dias = [&](const char* nome, double minimo, std::optional<double>& destino) {
    if (!o.contains(nome)) return std::string();
    destino = Numero(o.at(nome), minimo, 99);
    return destino ? std::string()
                   : "--" + std::string(nome) + " inválido: " + o.at(nome) + " (" +
                         std::to_string(static_cast<int>(minimo)) + " a 99).";
  };
  for (const std::string& erro :
       {dias(especial ? "dias" : "dias-vencimento", 1, opcoes.diasVencimento),
        especial ? std::string() : dias("dias-alimentacao", 0, opcoes.diasAlimentacao),
        LerInteiro(linha, "desde", 1, 9999, opcoes.desde),
        LerInteiro(linha, "ate", 1, 9999, opcoes.ate),
        RecusaDoIntervalo(opcoes.desde.value_or(1), opcoes.ate.value_or(9999))}) {
    if (!erro.empty()) return erro;
  }
  opcoes.substituir = o.contains("substituir");
  if (especial) {
    if (!o.contains("abono")) return "falta --abono.";
    const auto abono = InteiroDaOpcao(o.at("abono"), 1, 99);
    if (!abono) return "código de abono inválido: " + o.at("abono") + " (1 a 99).";
    opcoes.abono = *abono;
  }
  return {};
}

int Executar(const LinhaDeComando& linha, bool especial) {
  Opcoes opcoes;
  if (const std::string erro = LerOpcoes(linha, especial, opcoes); !erro.empty()) {
    return ErroDeUtilizacao(erro);
  }
  const auto firma = AbrirFirma(linha, opcoes.firma);
  if (!firma) return SaidaErro;
  TID& id = *firma->id;
  EstadoPrincipal& estado = firma->estado;
  TDM& dm = *firma->dm;

  PedidoProcessamento pedido = especial ? PedidoEspecialPorOmissao(dm, estado, id.DataTrabalho)
                                        : PedidoAutomaticoPorOmissao(dm, estado, id.DataTrabalho);
  pedido.data = opcoes.pedido.data;
  pedido.diasVencimento = opcoes.diasVencimento.value_or(pedido.diasVencimento);
  pedido.diasAlimentacao = opcoes.diasAlimentacao.value_or(pedido.diasAlimentacao);
  pedido.desde = opcoes.desde.value_or(pedido.desde);
  pedido.ate = opcoes.ate.value_or(pedido.ate);

  // The firm's own days stand in for the options left out; they are checked like the options.
  std::string recusa = RecusaDoProcessamento(dm, pedido, !especial, opcoes.abono);
  if (recusa.empty() && !opcoes.substituir) {
    if (const int existentes = FuncionariosComProcessamento(dm, pedido); existentes > 0) {
      recusa = "a data " + pedido.data.texto() + " já tem processamentos de " +
               std::to_string(existentes) + (existentes == 1 ? " funcionário" : " funcionários") +
               ", que seriam substituídos; use --substituir para os substituir.";
    }
  }
  if (!recusa.empty()) return Recusar(recusa);

  // Each line is flushed as it comes: the run gives it once the employee is stored, so the
  // log is the truth even when the run is killed.
  const auto registo = [](const std::string& linhaDoRegisto) {
    std::cout << linhaDoRegisto << std::endl;
  };
  const auto aoEsperar = [] { std::cerr << "À espera do ficheiro da firma…" << std::endl; };
  const ResultadoProcessamento resultado =
      especial ? ProcessamentoEspecial(dm, estado, pedido, opcoes.abono, registo, aoEsperar)
               : ProcessamentoAutomatico(dm, estado, pedido, registo, aoEsperar);
  if (resultado.erro) {
    std::cerr << ParaConsola(resultado.erro.mensagem) << '\n';
    return SaidaErro;
  }
  return 0;
}

}  // namespace

int Processar(const LinhaDeComando& linha) {
  return Executar(linha, false);
}

int ProcessarEspecial(const LinhaDeComando& linha) {
  return Executar(linha, true);
}
