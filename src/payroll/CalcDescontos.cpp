// The deduction step of the engine: bases from the codes' flags, the income tax from the
// brackets, the contributions, union dues, insurance, the special 2011 tax and the employer
// charges, appended as eight rows.

#include <algorithm>

#include "payroll/ProcAuto22A.h"
#include "shell/Formatos.h"
#include "shell/Interacao.h"
#include "shell/Numeros.h"

namespace {

Movimento Linha(int grupo, const char* tipo, int rendimento, double taxa, double base,
                double total) {
  Movimento m;
  m.MC_ABON = 99;
  m.MC_REND = rendimento;
  m.MC_GRUP = grupo;
  m.MC_TIPO = tipo;
  m.MQUAN = taxa;
  m.MVALO = base;
  m.MTOTA = total;
  return m;
}

}  // namespace

// The bracket's fixed tax plus its rate on the excess over its lower limit; the subsidies are
// taxed at that rate above the same limit. The shipped brackets meet at whole units (… 90 000 |
// 90 001 …): an income in that seam belongs to the upper bracket, whose excess is then below
// zero, so it pays the bracket's fixed tax. An income above every bracket, or in a hole of more
// than one unit, is a fault of the table: no tax, and the user is told who and how much.
double ProcAuto22A::ImpostoDoEscalao(double sujeito, double subsidios) {
  const EscalaoIRT* escalao = tabelas_.irt.escalao(sujeito);
  if (!escalao || escalao->minimo - 1 >= sujeito) {
    avisos_.rendimentoSemEscalaoIRT = sujeito;
    return 0;
  }
  return ImpostoIRT(*escalao, sujeito, subsidios);
}

void ProcAuto22A::MostrarAvisos() {
  if (avisos_.rendimentoSemEscalaoIRT) {
    MostrarMensagem("Erro no acesso à tabela de cálculo do IRT\r\n\r\nFuncionário " +
                        std::to_string(funcionario_.CODI) + " - " + funcionario_.NOME +
                        "\r\nRendimento sujeito: " + TextoMoeda(*avisos_.rendimentoSemEscalaoIRT),
                    mtAviso, mbOK);
  }
  if (avisos_.acumulados) MostrarAcumulados(*avisos_.acumulados);
  avisos_ = {};
}

void ProcAuto22A::CalcDescontos() {
  // 1. Only allowances, discounts and the month's accumulation stay; without an allowance or
  // a discount there is nothing to deduct from.
  avisos_ = {};
  trabalho_.manterTipos("ABX");
  if (!trabalho_.temTipo('A') && !trabalho_.temTipo('B')) return;

  // 2-3. The bases.
  double p = 0, pr = 0;
  for (const Movimento& m : trabalho_.linhas()) {
    if (m.MC_TIPO == "X") p += m.MVALO, pr += m.MTOTA;
  }
  double r = p;
  double ss = 0, se = 0, si = 0, sg = 0, g4 = 0, g5 = 0, sn = 0, qn = 0;
  for (const Movimento& m : trabalho_.linhas()) {
    if (m.MC_TIPO != "A" && m.MC_TIPO != "B") continue;
    const CodigoAbono* abono = m.MC_ABON ? tabelas_.abono(*m.MC_ABON) : nullptr;
    if (!abono) continue;
    const double sinal = m.MC_TIPO == "A" ? 1 : -1;
    const double sigma = sinal * m.MTOTA;
    const double tau = sinal * m.MVSUJ;
    if (abono->SEGS) ss += tau;
    if (abono->SELO) se += tau;
    if (abono->SIND) si += tau;
    if (abono->SEGU) sg += tau;
    if (abono->IRS) {
      if (abono->C_GRUP == 4) {
        g4 += sigma;
      } else if (abono->C_GRUP == 5) {
        g5 += sigma;
        if (abono->IRS2) sn += sigma, qn += m.MQUAN;
      } else {
        r += tau;
      }
    }
  }

  // 4. The month's rate and the subsidies' rate.
  const DadosFuncionario& f = funcionario_;
  const double rm =
      f.IRS != 0 ? f.IRS : TaxaTabela(tabelas_.irs, f.CASA, f.TITU, f.DEFI, r, f.DEPE);
  double rs = TaxaTabela(tabelas_.irs, f.CASA, f.TITU, f.DEFI, f.VMED, f.DEPE);
  if (configuracao_.CalculoFeriasNatal == 1 || f.VMED == 0) rs = rm;

  // 5. The social-security regime.
  const auto regime = tabelas_.regimes.find(f.C_REGI);
  const double taxaFuncionario = regime == tabelas_.regimes.end() ? 0 : regime->second.FUNC;
  const double taxaEmpresa = regime == tabelas_.regimes.end() ? 0 : regime->second.EMPR;
  const double c30 = Arredondar(2, ss * taxaFuncionario / 100);

  // 6. The income tax, from the bracket of the month's subject amount.
  double imposto = ArredondaIRS(ImpostoDoEscalao(r, g4 + g5));

  // 7. The special 2011 tax on the Christmas subsidy.
  if (sn > 0) {
    const double q = std::min(qn, 30.0);
    const double minimo = configuracao_.MinimoNacional;
    const double w = q >= 30 ? minimo : Arredondar(2, q * minimo / 30);
    const double a = Arredondar(2, sn * taxaFuncionario / 100);
    const double b = ArredondaIRS(sn * rs / 100);
    sn = Arredondar(2, (sn - a - b - w) * 0.5);
    if (sn < 0) sn = 0;
  }

  // 8. An employee with earlier processings in the month is shown what they held.
  if (p != 0 && ArredondaIRS(p - r) != 0) {
    avisos_.acumulados =
        AcumuladosMensais{f.CODI, f.NOME, p, pr, r, imposto, r - p, ArredondaIRS(imposto - pr), rm};
  }
  if (!adiarAvisos_) MostrarAvisos();

  // 9-10. What this processing adds, and the remaining amounts.
  r = r - p;
  imposto = ArredondaIRS(imposto - pr);
  const double u = Arredondar(2, f.SIND * si / 100);
  const double v = Arredondar(2, f.SEGU * sg / 100);
  const double c40 = Arredondar(2, taxaEmpresa * ss / 100);
  const double c41 = Arredondar(2, firma_.TAX_SEGU * sg / 100);

  // 11. The eight rows.
  trabalho_.acrescentar(Linha(30, "C", 13, taxaFuncionario, ss, c30));
  trabalho_.acrescentar(Linha(31, "C", 1, rm, r + g4 + g5, imposto));
  trabalho_.acrescentar(Linha(32, "C", 0, 0, se, 0));
  trabalho_.acrescentar(Linha(33, "C", 0, f.SIND, si, u));
  trabalho_.acrescentar(Linha(34, "C", 0, f.SEGU, sg, v));
  trabalho_.acrescentar(Linha(35, "C", 0, 1, sn, sn));
  trabalho_.acrescentar(Linha(40, "D", 0, taxaEmpresa, ss, c40));
  trabalho_.acrescentar(Linha(41, "D", 0, firma_.TAX_SEGU, sg, c41));
}
