#include "storage/Esquema.h"

using namespace campo;

namespace {

// The code lines of one employee: the payroll engine's calculation (cs99pa, which also carries
// the special tax) and the manual processing editor's (cs98p).
DefTabela LinhasDeProcessamento(std::string nome, std::vector<Coluna> extra = {}) {
  std::vector<Coluna> colunas = {
      Integer("MC_ABON", "Código"),
      Integer("MC_REND"),
      Integer("MC_GRUP"),
      String("MC_TIPO", 1),
      Float("MQUAN", "Quantidade"),
      Currency("MVALO", "Valor Unitário"),
      Currency("MTOTA", "Valor Total"),
      Currency("MVSUJ"),
      Date("MMREF", "Mês de Referência"),
  };
  colunas.insert(colunas.end(), extra.begin(), extra.end());
  return {std::move(nome), std::move(colunas), {{.nome = "KEY_1", .colunas = {"MC_ABON"}}}};
}

}  // namespace

const std::vector<DefTabela>& EsquemaMemoria() {
  static const std::vector<DefTabela> esquema = {
      LinhasDeProcessamento("cs99pa", {Currency("Natal2011", "Taxa Especial")}),
      LinhasDeProcessamento("cs98p"),
      // The printed lines of the payslips: one row per line, the payslip's header amounts on
      // each; recFolha counts the slips of an employee with more lines than a payslip holds.
      {"memRecibos",
       {
           Integer("recFunc"),     String("recNome", 40), Integer("recRecN"),
           Integer("RecCopia"),    Integer("recFolha"),   Date("recPROC"),
           Float("recTaxa"),       Currency("recSegs"),   Currency("recIRS"),
           Currency("recIRS2"),    Currency("recSelo"),   Currency("recSind"),
           Currency("recSegu"),    Currency("recT_Abon"), Currency("recT_Desc"),
           Currency("recLIQ"),     Integer("rec_CODI"),   Float("rec_QUAN"),
           Float("rec_HORA"),      Float("rec_DIAS"),     Float("rec_VALO"),
           Float("rec_DESC"),      Float("rec_ABON"),     Float("rec_TOTA"),
           String("rec_DESI", 25),
       },
       {{.nome = "KEY_1", .colunas = {"recFunc"}},
        {.nome = "KEY_2", .colunas = {"recNome"}, .semMaiusculas = true}}},
  };
  return esquema;
}
