#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "payroll/DadosCalculo.h"
#include "payroll/EdicaoMovimento.h"
#include "payroll/ProcAuto22A.h"
#include "storage/BaseDados.h"

class TDM;
struct EstadoPrincipal;

// The amounts the manual editor shows under its grid.
struct ResumoManual {
  double Vencimento = 0, Alimentacao = 0, Outros = 0, TotalAbonos = 0;
  double INSS = 0, IRT = 0, TaxaEspecial = 0, Sindicato = 0, Seguro = 0, TotalDescontos = 0;
  double AReceber = 0;
};

// The movements summed by kind and group: allowances add and discounts subtract on the
// salary, meal and other lines; the employee's deductions make up the discounts; employer
// charges are on neither side.
ResumoManual ResumoDe(const TabelaTrabalho& trabalho);

// The two taxes that can be overridden by hand: the income tax and the special tax.
struct ImpostosManuais {
  double IRT = 0;
  double TaxaEspecial = 0;
};

// The manual processing editor: one employee's processing of the main window's processing
// date, loaded into the engine's work table, changed movement by movement with every deduction
// recalculated at once, and stored again when the user leaves the employee. The grid shows the
// allowance and discount rows (visiveis); a row of the grid stands for the first row of the
// work table identical to it.
class EditorManual {
 public:
  enum class Navegacao { Primeiro, Anterior, Seguinte, Ultimo };

  // dm: the open firm, standing on the employee to edit; estado: the processing date and the
  // payroll settings. Codes, regimes and tax tables are read now.
  EditorManual(TDM& dm, const EstadoPrincipal& estado);

  // Every allowance code, in code order (code, description): the movement dialog's list.
  const std::vector<std::pair<int, std::string>>& Abonos() const { return abonos_; }
  std::string Descricao(int codigo) const;

  // Loads the data module's current employee: the stored movements of the processing date
  // and the month's accumulation. Refused when no processing date is set.
  ErroBD Carregar();

  int funcionario() const { return funcionario_; }
  const std::string& nome() const { return nome_; }
  Data data() const { return data_; }
  bool modificado() const { return modificado_; }
  const std::vector<Movimento>& visiveis() const { return visiveis_; }
  const ResumoManual& resumo() const { return resumo_; }
  const TabelaTrabalho& trabalho() const { return motor_.trabalho(); }

  // A new movement.
  EdicaoMovimento Inserir() const;
  // A change of the movement the grid shows at visivel; empty (and said so) when it is not
  // in the work table.
  std::optional<EdicaoMovimento> Emendar(std::optional<std::size_t> visivel) const;
  // Takes a saved movement into the work table and recalculates the deductions.
  void Concluir(const EdicaoMovimento& edicao);
  // Asks, then deletes the movement the grid shows at visivel and recalculates; false when
  // nothing was deleted.
  bool Apagar(std::optional<std::size_t> visivel);

  // The taxes as calculated (or overridden), and their override, which lasts until the next
  // recalculation.
  ImpostosManuais Impostos() const;
  void AlterarImpostos(const ImpostosManuais& novos);

  // The observation of the employee and date; storing it is independent of the movements.
  std::string Observacoes();
  bool GravarObservacoes(const std::string& texto);

  // Stores the processing of the loaded employee and date, whole or not at all.
  ErroBD Gravar();
  // Leaving the employee: stored only when changed.
  ErroBD GravarSeModificado();
  // Stores when changed, moves the data module to another employee and loads that one.
  ErroBD Navegar(Navegacao para);
  // Stores when changed and empties the work table.
  ErroBD Sair();

 private:
  void Refrescar();
  std::optional<std::size_t> Localizar(std::optional<std::size_t> visivel) const;
  void Recalcular();
  std::optional<std::size_t> PrimeiraDoGrupo(int grupo) const;

  TDM& dm_;
  const EstadoPrincipal& estado_;
  TabelasCalculo tabelas_;
  ProcAuto22A motor_;
  Instrucao lerProcessamento_;
  std::vector<std::pair<int, std::string>> abonos_;
  int funcionario_ = 0;
  std::string nome_;
  Data data_;
  bool modificado_ = false;
  std::vector<Movimento> visiveis_;
  ResumoManual resumo_;
};
