#include "payroll/ProcAuto22A.h"

#include "shell/Numeros.h"

ProcAuto22A::ProcAuto22A(const TabelasCalculo& tabelas, const ConfiguracaoCalculo& configuracao,
                         BaseDados& firma)
    : tabelas_(tabelas),
      configuracao_(configuracao),
      apagarMovimentos_(firma.preparar("DELETE FROM proc WHERE C_FUNC = ? AND DATA = ?")),
      apagarObservacoes_(firma.preparar("DELETE FROM obse WHERE C_FUNC = ? AND DATA = ?")),
      inserirMovimento_(firma.preparar(
          "INSERT INTO proc (C_FUNC, DATA, MREF, C_ABON, C_REND, C_GRUP, C_TIPO, QUAN, VALO, "
          "TOTA, VSUJ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      inicio_(firma.preparar("SAVEPOINT funcionario")),
      desfazer_(firma.preparar("ROLLBACK TO funcionario")),
      fim_(firma.preparar("RELEASE funcionario")),
      lerMes_(firma.preparar("SELECT DATA, C_TIPO, C_GRUP, VALO, TOTA FROM proc "
                             "WHERE C_FUNC = ? AND DATA >= ? AND DATA <= ? ORDER BY DATA, rowid")) {
}

double ProcAuto22A::CalcQuantidade(int qForm, double quantidade) const {
  switch (qForm) {
    case 2:
      return 1;
    case 3:
      return firma_.DIA_VENC;
    case 4:
      return firma_.DIA_ALIM;
    default:
      return quantidade;
  }
}

double ProcAuto22A::CalcValorUnitario(const CodigoAbono& codigo, double valor) const {
  const double f = codigo.PERC / 100.0;
  switch (codigo.V_FORM) {
    case 2:
      return firma_.DIA_VENC == 0 ? 0 : funcionario_.VENC / firma_.DIA_VENC * f;
    case 3:
      return funcionario_.SUBA * f;
    case 4:
      return funcionario_.HORA * f;
    case 5:
      return firma_.VAL_DIUT * f;
    default:
      return valor;
  }
}

double ProcAuto22A::CalcLimiteIsencao(const CodigoAbono& codigo) const {
  switch (codigo.I_FORM) {
    case 2:
      return 5.12;
    case 3:
      return Arredondar(2, funcionario_.VENC * 6 / 100);
    case 4:
      return 50.20;
    case 5:
      return 6.83;
    case 6:
      return 6.41;
    default:
      return Arredondar(2, codigo.ISEN);
  }
}

void ProcAuto22A::ValorizarMovimento(int codigo, double quantidade, double valor) {
  const CodigoAbono* abono = tabelas_.abono(codigo);
  if (!abono) return;
  Movimento m;
  m.MC_ABON = codigo;
  m.MC_GRUP = abono->C_GRUP;
  m.MC_TIPO = abono->C_TIPO;
  const double q = CalcQuantidade(abono->Q_FORM, quantidade);
  const double v = CalcValorUnitario(*abono, valor);
  m.MQUAN = q;
  m.MVALO = v;
  m.MTOTA = Arredondar(2, q * v);
  const double limite = CalcLimiteIsencao(*abono);
  m.MVSUJ = abono->I_FORM >= 1 && v > limite ? m.MTOTA - Arredondar(2, q * limite) : 0;
  trabalho_.acrescentar(std::move(m));
}

ErroBD ProcAuto22A::AcumuladosDoMes() {
  const Data inicio = InicioDoMes(firma_.DAT_PROC);
  double g4 = 0, g5 = 0, b31 = 0, t31 = 0;
  lerMes_.reiniciar();
  lerMes_.ligar({Valor(funcionario_.CODI), Valor(inicio), Valor(FimDoMes(firma_.DAT_PROC))});
  // Only a processing dated on the first day of the month opens the sums (an exact key look-up).
  bool contar = false;
  for (bool primeira = true; lerMes_.passo(); primeira = false) {
    if (primeira) contar = lerMes_.coluna(0).comoData() == inicio;
    if (!contar) break;
    const double total = lerMes_.coluna(4).comoReal();
    const double sinal = lerMes_.coluna(1).comoTexto() == "A" ? total : -total;
    switch (lerMes_.coluna(2).comoInteiro()) {
      case 4:
        g4 += sinal;
        break;
      case 5:
        g5 += sinal;
        break;
      case 31:
        b31 += lerMes_.coluna(3).comoReal();
        t31 += total;
        break;
      default:
        break;
    }
  }
  ErroBD erro = lerMes_.erro();
  lerMes_.reiniciar();
  if (erro) return erro;

  const double taxa = TaxaTabela(tabelas_.irs, funcionario_.CASA, funcionario_.TITU,
                                 funcionario_.DEFI, funcionario_.VMED, funcionario_.DEPE);
  Movimento x;
  x.MC_TIPO = "X";
  x.MVALO = b31 - (g4 + g5);
  x.MTOTA = t31 - (g4 + g5) * taxa / 100;
  trabalho_.acrescentar(std::move(x));
  return {};
}

double ProcAuto22A::ArredondaIRS(double montante) const {
  return Arredondar(configuracao_.ArredondamentoIRS, montante);
}

ErroBD ProcAuto22A::ApagarProcessamento(int funcionario, Data data) {
  apagarMovimentos_.ligar({Valor(funcionario), Valor(data)});
  if (!apagarMovimentos_.executar()) return apagarMovimentos_.erro();
  return {};
}

ErroBD ProcAuto22A::GravarMovimentos(int funcionario, Data data, bool referenciaDasLinhas) {
  if (ErroBD erro = ApagarProcessamento(funcionario, data)) return erro;
  return InserirMovimentos(funcionario, data, referenciaDasLinhas);
}

ErroBD ProcAuto22A::InserirMovimentos(int funcionario, Data data, bool referenciaDasLinhas) {
  for (const Movimento& m : trabalho_.linhas()) {
    if (m.MC_TIPO.empty() || m.MC_TIPO[0] < 'A' || m.MC_TIPO[0] > 'D') continue;
    const Data referencia = referenciaDasLinhas ? m.MMREF : data;
    inserirMovimento_.ligar({Valor(funcionario), Valor(data), Valor(referencia),
                             m.MC_ABON ? Valor(*m.MC_ABON) : Valor(), Valor(m.MC_REND),
                             Valor(m.MC_GRUP), Valor(m.MC_TIPO), Valor(m.MQUAN), Valor(m.MVALO),
                             Valor(m.MTOTA), Valor(m.MVSUJ)});
    if (!inserirMovimento_.executar()) return inserirMovimento_.erro();
  }
  return {};
}

ErroBD ProcAuto22A::ProcessarFuncionario(const DadosFuncionario& funcionario, Data data,
                                         const Origem& origem) {
  definirFuncionario(funcionario);
  // A savepoint makes the employee's processing one unit inside the run's transaction (or a
  // transaction of its own outside one).
  if (!inicio_.executar()) return inicio_.erro();
  ErroBD erro = ApagarProcessamento(funcionario.CODI, data);
  if (!erro) {
    apagarObservacoes_.ligar({Valor(funcionario.CODI), Valor(data)});
    if (!apagarObservacoes_.executar()) erro = apagarObservacoes_.erro();
  }
  if (!erro) {
    trabalho_.limpar();
    origem(*this);
    erro = AcumuladosDoMes();
  }
  if (!erro) {
    CalcDescontos();
    // Storing deletes the date's processing first; inside this savepoint it already is.
    erro = InserirMovimentos(funcionario.CODI, data, false);
  }
  if (erro) desfazer_.executar();
  fim_.executar();
  return erro;
}
