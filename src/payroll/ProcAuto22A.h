#pragma once

#include <functional>
#include <optional>

#include "payroll/DadosCalculo.h"
#include "payroll/TabelaTrabalho.h"
#include "shell/Interacao.h"
#include "storage/BaseDados.h"

// The payroll engine: turns one employee's allowances and discounts for one processing date
// into movements, adds the deductions and employer charges, and stores them as the employee's
// processing in proc. It works on the current employee and firm it is given and on its one
// work table, so calculations never overlap.
class ProcAuto22A {
 public:
  using Origem = std::function<void(ProcAuto22A&)>;

  // firma: the firm's database, where processings are read and stored.
  ProcAuto22A(const TabelasCalculo& tabelas, const ConfiguracaoCalculo& configuracao,
              BaseDados& firma);

  void definirFirma(const DadosFirma& firma) { firma_ = firma; }
  void definirFuncionario(const DadosFuncionario& funcionario) { funcionario_ = funcionario; }
  const DadosFuncionario& funcionario() const { return funcionario_; }
  TabelaTrabalho& trabalho() { return trabalho_; }
  const TabelaTrabalho& trabalho() const { return trabalho_; }

  // The quantity of a movement from the code's quantity rule and the quantity entered.
  double CalcQuantidade(int qForm, double quantidade) const;
  // The unit value from the code's value rule and percentage and the value entered; unrounded.
  double CalcValorUnitario(const CodigoAbono& codigo, double valor) const;
  // The exempt amount per unit, rounded to cents.
  double CalcLimiteIsencao(const CodigoAbono& codigo) const;
  // Appends the valued movement of a code; nothing when the code does not exist.
  void ValorizarMovimento(int codigo, double quantidade, double valor);
  // Appends the row carrying what the employee's earlier processings of the month hold.
  ErroBD AcumuladosDoMes();
  // Replaces the deduction and employer rows by those the current movements call for.
  void CalcDescontos();
  double ArredondaIRS(double montante) const;
  // Replaces the employee's processing of that date by the movements of the work table; the
  // reference month is the date, or each row's own when referenciaDasLinhas.
  ErroBD GravarMovimentos(int funcionario, Data data, bool referenciaDasLinhas = false);
  // The whole processing of one employee for a date, all of it stored or none of it.
  ErroBD ProcessarFuncionario(const DadosFuncionario& funcionario, Data data, const Origem& origem);

  // What the deduction step has to tell the user about the employee. A run keeps it until it
  // has committed the employee (the user must never be asked while the run holds the firm's
  // write lock); otherwise it is shown at once.
  struct Avisos {
    std::optional<double> rendimentoSemEscalaoIRT;  // the subject income no bracket holds
    std::optional<AcumuladosMensais> acumulados;
    bool vazios() const { return !rendimentoSemEscalaoIRT && !acumulados; }
  };
  void adiarAvisos(bool adiar) { adiarAvisos_ = adiar; }
  const Avisos& avisos() const { return avisos_; }
  void MostrarAvisos();

 private:
  ErroBD ApagarProcessamento(int funcionario, Data data);
  ErroBD InserirMovimentos(int funcionario, Data data, bool referenciaDasLinhas);
  double ImpostoDoEscalao(double sujeito, double subsidios);

  const TabelasCalculo& tabelas_;
  ConfiguracaoCalculo configuracao_;
  DadosFirma firma_;
  DadosFuncionario funcionario_;
  TabelaTrabalho trabalho_;
  bool adiarAvisos_ = false;
  Avisos avisos_;
  Instrucao apagarMovimentos_;
  Instrucao apagarObservacoes_;
  Instrucao inserirMovimento_;
  Instrucao inicio_, desfazer_, fim_;  // the employee's savepoint
  Instrucao lerMes_;
};
