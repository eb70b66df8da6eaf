/*
 * Lets a payslip test decide which movements get printed: the firm opens with proc and obse
 * emptied, so the movements are those the test inserted. The usual order is Movimento, then
 * Imprimir, then Linhas, which reads what the print left in the memory database. These steps share
 * the open dm, and ligacoes holds the table links of the latest print.
 */
#pragma once

#include <string>
#include <vector>

#include "reports/Mapas.h"
#include "reports/Recibos.h"
#include "support/InstalacaoTest.h"

// The result is dereferenced unchecked, so the date must exist in the calendar.
inline Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

// The test firm without processings, with the report frame over it; a test writes the movements
// it needs and prints.
class FirmaComRecibos : public InstalacaoTest {
 protected:
  void SetUp() override {
    InstalarEAbrir();
    ASSERT_TRUE(dm->FirmaAberta());
    dm->DatabaseFirma.executar("DELETE FROM proc; DELETE FROM obse;");
    mapas = std::make_unique<Mapas>(*dm, *id, estado);
    recibos = std::make_unique<Recibos>(*mapas);
  }
  void TearDown() override {
    // TearDown also runs when an assertion stops SetUp early, and then recibos is still null.
    if (recibos) recibos->Fechar();
  }

  void Movimento(int funcionario, Data data, const char* tipo, int grupo, int abono,
                 double quantidade, double valor, double total) {
    ErroBD erro = dm->DatabaseFirma.executar(
        "INSERT INTO proc (C_FUNC, DATA, C_REND, C_GRUP, C_TIPO, C_ABON, QUAN, VALO, TOTA, VSUJ) "
        "VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, 0)",
        {funcionario, data, grupo, tipo, abono, quantidade, valor, total});
    ASSERT_FALSE(erro) << erro.mensagem;
  }

  // The frame's data steps of a print, the links undone afterwards unless kept.
  ResumoRecibos Imprimir(const PedidoRecibos& pedido, bool manterLigacoes = false) {
    ResumoRecibos resumo;
    DescricaoMapa mapa = recibos->Descricao(pedido, &resumo);
    // clear() forgets the entries without undoing them, so a test that kept its links must undo
    // them itself before printing again.
    ligacoes.clear();
    mapas->PrepararDados(mapa, ligacoes);
    if (!manterLigacoes) Mapas::DesfazerLigacoes(ligacoes);
    return resumo;
  }

  struct Linha {
    std::int64_t funcionario, recibo, copia, folha, codigo;
    double horas, dias, abono, desconto, liquido, taxa;
    std::string descricao;
  };
  // memRecibos in the order the payslips print.
  std::vector<Linha> Linhas() {
    // The columns are read by position and must stay in the order of Linha's fields; rowid keeps
    // rows of the same name in insertion order.
    Instrucao leitura = dm->DatabaseMemoria.preparar(
        "SELECT recFunc, recRecN, RecCopia, recFolha, rec_CODI, rec_HORA, rec_DIAS, rec_ABON, "
        "rec_DESC, recLIQ, recTaxa, rec_DESI FROM memRecibos "
        "ORDER BY recNome COLLATE PT_NOCASE, rowid");
    std::vector<Linha> linhas;
    while (leitura.passo()) {
      linhas.push_back({leitura.coluna(0).comoInteiro(), leitura.coluna(1).comoInteiro(),
                        leitura.coluna(2).comoInteiro(), leitura.coluna(3).comoInteiro(),
                        leitura.coluna(4).comoInteiro(), leitura.coluna(5).comoReal(),
                        leitura.coluna(6).comoReal(), leitura.coluna(7).comoReal(),
                        leitura.coluna(8).comoReal(), leitura.coluna(9).comoReal(),
                        leitura.coluna(10).comoReal(), leitura.coluna(11).comoTexto()});
    }
    return linhas;
  }

  std::unique_ptr<Mapas> mapas;
  // Declared after mapas, which it is built on, so that it is destroyed first.
  std::unique_ptr<Recibos> recibos;
  std::vector<Ligacao> ligacoes;
};
