#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "reports/ConsultaMapas.h"
#include "reports/Mapas.h"
#include "shell/Data.h"

// A payslip holds at most this many movement lines; an employee with more gets continuation
// slips under the same receipt number.
inline constexpr int LinhasPorRecibo = 15;

// The payslip dialog's choices.
struct PedidoRecibos {
  Data data;
  bool formatoA4 = true;  // "Normal A5 (Papel A4)"; else "Normal A5 (Papel A5)"
  int desde = 1;
  int ate = 9999;
  int vias = 2;               // 1 to 9
  std::int64_t primeiro = 1;  // first receipt number, 1 to 99999999
};

// The first receipt number proposed for a date: yymm0001 (August 2012: 12080001), or 1.
std::int64_t ReciboInicial(Data data);
// "RecibosA4.FR3" or "RecibosA5.FR3".
std::string ModeloRecibos(bool formatoA4);
// Why a request cannot be printed (a Portuguese message), or empty when it can.
std::string RecusaDosRecibos(const PedidoRecibos& pedido);

// What a print produced.
struct ResumoRecibos {
  int recibos = 0;  // receipts numbered (employees with a payslip)
  int folhas = 0;   // payslips to print: receipts × copies, continuation slips included
};

// The payslip data of one print: Recibos.SQL into CS98 (employees) and CS99 (year-to-date
// accumulations), the lines in memRecibos, and the links the template reads through.
class Recibos {
 public:
  explicit Recibos(Mapas& mapas);
  ~Recibos();

  // The print's description for the frame's sequence (script, parameters, links, template,
  // variables and the datasets frxMemRecibos and frxMemAcum). resumo, when given, receives
  // what was built once the lines are written.
  DescricaoMapa Descricao(const PedidoRecibos& pedido, ResumoRecibos* resumo = nullptr);
  // Closes CS98, CS99 and memRecibos, empties memRecibos, FecharMapa (the dialog's closing).
  void Fechar();

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
  Mapas& mapas_;
};
