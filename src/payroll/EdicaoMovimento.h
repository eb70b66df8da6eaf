#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "payroll/TabelaTrabalho.h"

class ProcAuto22A;
struct TabelasCalculo;

// One movement of the manual editor while the user enters or changes it: the code's rules
// fill in the quantity, the unit value and the total as the code and the figures change, and a
// save first passes the checks of a movement. It writes nothing: the editor takes the finished
// movement into its work table.
class EdicaoMovimento {
 public:
  // Why a save was refused, and so which field the user goes back to.
  enum class Recusa { Nenhuma, SemAbono, SemQuantidade, AbonoDesconhecido };

  // A new movement: no code, every figure 0, both figures closed until a code is chosen.
  // referencia: the reference month the saved movement carries.
  static EdicaoMovimento Nova(const ProcAuto22A& motor, const TabelasCalculo& tabelas,
                              Data referencia);
  // A change of the work-table row at linha, checked against its code at once.
  static EdicaoMovimento DaLinha(const ProcAuto22A& motor, const TabelasCalculo& tabelas,
                                 Data referencia, std::size_t linha, const Movimento& movimento);

  // Takes the code's group, kind and rules; says so when the code no longer exists.
  void Validar();
  void EscolherAbono(int codigo);
  void AlterarQuantidade(double quantidade);
  void AlterarValor(double valor);
  // Checks the movement and works out its subject part; Recusa::Nenhuma when it may be saved.
  Recusa Gravar();

  // The movement as the inputs hold it (after Gravar, with its subject part).
  Movimento movimento() const;
  // The row it changes; empty for a new movement.
  std::optional<std::size_t> linha() const { return linha_; }

  int codigo() const { return codigo_; }
  double quantidade() const { return quantidade_; }
  double valor() const { return valor_; }
  double total() const { return total_; }
  bool quantidadeAberta() const { return quantidadeAberta_; }
  bool valorAberto() const { return valorAberto_; }

 private:
  EdicaoMovimento(const ProcAuto22A& motor, const TabelasCalculo& tabelas, Data referencia,
                  std::optional<std::size_t> linha);
  void Totalizar();

  const ProcAuto22A* motor_;
  const TabelasCalculo* tabelas_;
  Data referencia_;
  std::optional<std::size_t> linha_;
  int codigo_ = 0;
  int grupo_ = 0;
  std::string tipo_ = " ";
  double quantidade_ = 0;
  double valor_ = 0;
  double valorCalculado_ = 0;  // the unit value the code's rule gave at the last validation
  double total_ = 0;
  double sujeito_ = 0;
  bool quantidadeAberta_ = false;
  bool valorAberto_ = false;
};
