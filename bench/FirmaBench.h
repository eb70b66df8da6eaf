#pragma once

#include <map>
#include <memory>
#include <string>

#include "InstalacaoBench.h"

inline const Data DataDoMes = *Data::DeDiaMesAno(31, 8, 2012);

// An installation whose test firm has n active employees.
class Firma : public InstalacaoBench {
 public:
  explicit Firma(int n) : n_(n), dm_(std::make_unique<TDM>(id(), estado())) {
    dm_->DataModuleCreate();
    Preencher();
    dm_->TableFuncionarios.refrescar();
  }

  int n() const { return n_; }
  TDM& dm() { return *dm_; }

 private:
  void Preencher() {
    BaseDados& base = dm_->DatabaseFirma;
    Transaccao transaccao(base);
    base.executar("DELETE FROM func");
    base.executar("DELETE FROM auto");
    Instrucao funcionario = base.preparar(
        "INSERT INTO func (CODI, NOME, ACTIVO, VENC, VMED, SUBA, HORA, CASA, TITU, DEFI, DEPE, "
        "C_REGI, SIND, SEGU) VALUES (?, ?, 'S', ?, ?, 1000, ?, ?, ?, 'N', ?, 1, 1, 0.5)");
    Instrucao automatico =
        base.preparar("INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (?, ?, ?, ?)");
    // Base salary (salary days), meal allowance (meal days, partly exempt), transport (a
    // typed value with an exempt part), seniority (the firm's value), overtime (hours at the
    // hourly wage plus 50%) and an advance (a discount).
    const std::map<int, std::pair<double, double>> abonos = {
        {1, {0, 0}}, {3, {0, 0}}, {4, {0, 25000}}, {5, {2, 0}}, {14, {8, 0}}, {35, {0, 5000}}};
    for (int codigo = 1; codigo <= n_; ++codigo) {
      const double venc = 60000 + (codigo * 7919) % 540000;
      const bool casado = codigo % 3 == 0;
      funcionario.ligar({Valor(codigo), Valor("Funcionário " + std::to_string(codigo)), Valor(venc),
                         Valor(venc), Valor(venc * 12 / (44 * 52)), Valor(casado ? "S" : "N"),
                         Valor(casado ? 1 : 0), Valor(codigo % 5)});
      funcionario.executar();
      for (const auto& [abono, valores] : abonos) {
        automatico.ligar(
            {Valor(codigo), Valor(abono), Valor(valores.first), Valor(valores.second)});
        automatico.executar();
      }
    }
    transaccao.confirmar();
  }

  int n_;
  std::unique_ptr<TDM> dm_;
};

inline Firma& FirmaCom(int n) {
  static std::map<int, std::unique_ptr<Firma>> firmas;
  auto& firma = firmas[n];
  if (!firma) firma = std::make_unique<Firma>(n);
  return *firma;
}
