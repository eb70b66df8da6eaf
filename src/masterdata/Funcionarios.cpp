/*
 * Creates and deletes employees together with the rows that hang on their number in the firm's
 * database. Creation stores the automatic allowances first and leaves the employee's own row in
 * insert state, so until that row is saved the allowances have no owner, and LargarFuncionarioNovo
 * is what removes them if the record is given up. Deletion runs in one transaction and then
 * refreshes the datasets.
 */
#include "masterdata/Funcionarios.h"

#include <array>

#include "storage/Codigos.h"
#include "storage/TDM.h"

namespace {

constexpr int UltimoNumero = 9999;
constexpr int CodigoVencimento = 1;
constexpr int CodigoAlimentacao = 3;

// The tables whose rows belong to an employee, by C_FUNC, in the order they are deleted.
constexpr std::array TabelasDoFuncionario = {"auto", "feri", "proc", "rend", "obse"};

ErroBD ApagarLinhas(BaseDados& firma, const char* tabela, int numero) {
  return firma.executar("DELETE FROM " + Identificador(tabela) + " WHERE \"C_FUNC\" = ?",
                        {Valor(numero)});
}

bool GravarAutomatico(Tabela& automaticos, int numero, int codigo) {
  if (!automaticos.inserir()) return false;
  automaticos.definir("C_FUNC", numero);
  automaticos.definir("C_ABON", codigo);
  // Stored as 0, as GravarAbonoAutomatico does for figures that the code's rules compute.
  automaticos.definir("QUAN", 0.0);
  automaticos.definir("VALO", 0.0);
  return automaticos.gravar();
}

}  // namespace

int ProporNumeroFuncionario(std::optional<int> maiorNumero) {
  if (!maiorNumero) return 1;
  // 9998 proposes 9999, and 9999 yields 0, even when lower numbers are free.
  return *maiorNumero < UltimoNumero ? *maiorNumero + 1 : 0;
}

std::optional<int> MaiorNumeroFuncionario(BaseDados& firma) {
  return MaiorCodigo(firma, "func");
}

bool NumeroDeFuncionarioEmUso(BaseDados& firma, int numero) {
  return ExisteCodigo(firma, "func", Valor(numero));
}

bool CriarFuncionarioNovo(TDM& dm, const FuncionarioNovo& novo) {
  // Clears rows left under this number by a creation that was never finished; they would otherwise
  // add to the allowances written below.
  if (LargarFuncionarioNovo(dm.DatabaseFirma, novo.numero)) return false;
  if (novo.vencimento > 0 && !GravarAutomatico(dm.TableAuto, novo.numero, CodigoVencimento)) {
    return false;
  }
  if (novo.alimentacao > 0 && !GravarAutomatico(dm.TableAuto, novo.numero, CodigoAlimentacao)) {
    // The salary allowance may already be stored, so it is taken back before reporting failure.
    LargarFuncionarioNovo(dm.DatabaseFirma, novo.numero);
    return false;
  }
  Tabela& funcionarios = dm.TableFuncionarios;
  if (!funcionarios.inserir()) {
    LargarFuncionarioNovo(dm.DatabaseFirma, novo.numero);
    return false;
  }
  // The row is only filled here. The caller still has to save it, or drop it and call
  // LargarFuncionarioNovo.
  funcionarios.definir("CODI", novo.numero);
  funcionarios.definir("NOME", novo.nome);
  funcionarios.definir("ACTIVO", "S");
  funcionarios.definir("SEXO", "M");
  funcionarios.definir("DEFI", "N");
  for (const char* codigo :
       {"C_REGI", "C_CRSS", "C_ESTA", "C_CUST", "C_IRT", "C_CONT", "C_SEGU", "C_SIND"}) {
    funcionarios.definir(codigo, 1);
  }
  funcionarios.definir("C_PAGA", 2);
  funcionarios.definir("DEPE", 0);
  if (novo.vencimento > 0) funcionarios.definir("VENC", novo.vencimento);
  if (novo.alimentacao > 0) funcionarios.definir("SUBA", novo.alimentacao);
  // The allowances were written through TableAuto, so this other dataset has to read them again.
  dm.TbAutoProc.refrescar();
  dm.TbFerias.refrescar();
  return true;
}

ErroBD LargarFuncionarioNovo(BaseDados& firma, int numero) {
  // Once the employee is saved the rows are rightfully theirs, so nothing is deleted.
  if (NumeroDeFuncionarioEmUso(firma, numero)) return {};
  for (const char* tabela : {"auto", "feri"}) {
    if (ErroBD erro = ApagarLinhas(firma, tabela, numero)) return erro;
  }
  return {};
}

ErroBD ApagarFuncionario(TDM& dm) {
  Tabela& funcionarios = dm.TableFuncionarios;
  // Read before the deletion, while the dataset still stands on this employee.
  const int numero = static_cast<int>(funcionarios.inteiro("CODI"));
  ErroBD erro;
  {
    // The inner block ends the transaction before the refresh below, so the datasets read the
    // final state and not rows still pending.
    Transaccao transaccao(dm.DatabaseFirma);
    if ((erro = transaccao.erro())) return erro;
    for (const char* tabela : TabelasDoFuncionario) {
      if ((erro = ApagarLinhas(dm.DatabaseFirma, tabela, numero))) break;
    }
    // Reached only when all dependent rows are gone. A refusal without an error of its own gets a
    // general one, so that the transaction is not confirmed.
    if (!erro && !funcionarios.apagar()) {
      erro = funcionarios.ultimoErro() ? funcionarios.ultimoErro()
                                       : ErroBD{ebOutro, "O funcionário não foi apagado."};
    }
    if (!erro) erro = transaccao.confirmar();
  }
  // The datasets show the file as it now is, whether the deletion went through or not.
  for (Tabela* tabela : {&dm.TableAuto, &dm.TableFerias, &dm.TableProcess, &dm.TableRendimentos,
                         &dm.TableObserv, &funcionarios}) {
    tabela->refrescar();
  }
  return erro;
}
