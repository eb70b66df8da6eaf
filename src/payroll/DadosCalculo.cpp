#include "payroll/DadosCalculo.h"

#include "storage/BaseDados.h"
#include "storage/Tabela.h"

DadosFuncionario DadosFuncionario::Do(const Tabela& f) {
  DadosFuncionario d;
  d.CODI = static_cast<int>(f.inteiro("CODI"));
  d.NOME = f.texto("NOME");
  d.ACTIVO = f.texto("ACTIVO");
  d.VENC = f.real("VENC");
  d.SUBA = f.real("SUBA");
  d.HORA = f.real("HORA");
  d.CASA = f.texto("CASA");
  d.TITU = static_cast<int>(f.inteiro("TITU"));
  d.DEFI = f.texto("DEFI");
  d.DEPE = static_cast<int>(f.inteiro("DEPE"));
  d.IRS = f.real("IRS");
  d.VMED = f.real("VMED");
  d.C_REGI = static_cast<int>(f.inteiro("C_REGI"));
  d.SIND = f.real("SIND");
  d.SEGU = f.real("SEGU");
  return d;
}

DadosFirma DadosFirma::Do(const Tabela& f) {
  return {f.real("DIA_VENC"), f.real("DIA_ALIM"), f.real("VAL_DIUT"), f.data("DAT_PROC"),
          f.real("TAX_SEGU")};
}

void TabelasCalculo::carregar(BaseDados& comum, BaseDados& firma) {
  abonos.clear();
  Instrucao codigos = comum.preparar(
      "SELECT CODI, C_GRUP, C_TIPO, PERC, Q_FORM, V_FORM, I_FORM, ISEN, SEGS, IRS, SELO, SIND, "
      "SEGU, IRS2 FROM abon ORDER BY CODI");
  while (codigos.passo()) {
    CodigoAbono c;
    c.CODI = static_cast<int>(codigos.coluna(0).comoInteiro());
    c.C_GRUP = static_cast<int>(codigos.coluna(1).comoInteiro());
    c.C_TIPO = codigos.coluna(2).comoTexto();
    c.PERC = static_cast<int>(codigos.coluna(3).comoInteiro());
    c.Q_FORM = static_cast<int>(codigos.coluna(4).comoInteiro());
    c.V_FORM = static_cast<int>(codigos.coluna(5).comoInteiro());
    c.I_FORM = static_cast<int>(codigos.coluna(6).comoInteiro());
    c.ISEN = codigos.coluna(7).comoReal();
    c.SEGS = codigos.coluna(8).comoBooleano();
    c.IRS = codigos.coluna(9).comoBooleano();
    c.SELO = codigos.coluna(10).comoBooleano();
    c.SIND = codigos.coluna(11).comoBooleano();
    c.SEGU = codigos.coluna(12).comoBooleano();
    c.IRS2 = codigos.coluna(13).comoBooleano();
    abonos.emplace(c.CODI, c);
  }
  // The firm's tables declare no unique code: a look-up finds the first in code order.
  regimes.clear();
  Instrucao regi = firma.preparar("SELECT CODI, FUNC, EMPR FROM regi ORDER BY CODI, rowid");
  while (regi.passo()) {
    regimes.emplace(static_cast<int>(regi.coluna(0).comoInteiro()),
                    Regime{regi.coluna(1).comoReal(), regi.coluna(2).comoReal()});
  }
  irs.carregar(comum);
  irt.carregar(comum);
}

const CodigoAbono* TabelasCalculo::abono(int codigo) const {
  const auto c = abonos.find(codigo);
  return c == abonos.end() ? nullptr : &c->second;
}
