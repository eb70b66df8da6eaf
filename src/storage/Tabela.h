#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/BaseDados.h"
#include "storage/Esquema.h"

// A dataset: an ordered cursor over one table, with an index order, a key range, a filter and a
// master link; exact and nearest key search; and insert, edit, save, cancel and delete, whose
// database errors reach the error callbacks. The rows are read from the file as they are
// needed, so what other workstations saved is seen at the next refresh; a row that another
// workstation changed or deleted since it was read is never overwritten (see gravar, apagar).
enum class EstadoTabela { Fechada, Navegar, Editar, Inserir };

// What an error callback decides: fail (the operation reports the error), abort (it stops
// silently, the record keeps its edits and its state) or retry.
enum class AccaoErro { Falhar, Abortar, Repetir };

class Tabela {
 public:
  using ChamadaErro = std::function<AccaoErro(Tabela&, const ErroBD&)>;
  using Calculo = std::function<Valor(const Tabela&)>;

  // nome: the dataset's name (TableFirmas…); tabela: the table in the schema; esquemaSql: the
  // SQL schema holding it ("main", "MEMORY").
  Tabela(std::string nome, BaseDados& base, const DefTabela& tabela,
         std::string esquemaSql = "main");
  ~Tabela();
  Tabela(const Tabela&) = delete;
  Tabela& operator=(const Tabela&) = delete;

  const std::string& nome() const { return nome_; }
  const DefTabela& definicao() const { return tabela_; }

  // Order: an index name ("KEY_2") or a column list ("C_FUNC;DATA"); empty: insertion order.
  void definirOrdem(std::string ordem);
  const std::string& ordem() const { return ordem_; }
  // A range on the leading columns of the order (inclusive at both ends).
  void definirIntervalo(std::vector<Valor> inicio, std::vector<Valor> fim);
  void limparIntervalo();
  // A filter: an SQL condition the program writes, with its values bound as parameters.
  void definirFiltro(std::string condicao, std::vector<Valor> parametros = {});
  void filtrar(bool ligado);
  bool filtrada() const { return filtrada_; }
  // Makes this a detail of mestre: only rows whose leading order columns equal mestre's columns
  // are shown, and the detail follows the master as it moves. nullptr removes the link.
  void ligarMestre(Tabela* mestre, std::vector<std::string> colunasMestre);
  Tabela* mestre() const { return mestre_; }

  void abrir();
  void fechar();
  bool aberta() const { return estado_ != EstadoTabela::Fechada; }
  EstadoTabela estado() const { return estado_; }
  // Reads the rows again, keeping the current row when it still exists.
  void refrescar();

  bool primeiro();
  bool ultimo();
  bool proximo();
  bool anterior();
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  bool vazia();
  std::int64_t contar();
  // The first row whose leading order columns equal chave; false (position kept) when none.
  bool procurarChave(const std::vector<Valor>& chave);
  // The first row whose leading order columns are at or after chave (the last row when none).
  void procurarMaisProximo(const std::vector<Valor>& chave);
  // The first row, in order, whose column holds valor.
  bool localizar(std::string_view coluna, const Valor& valor);

  // The rows by their place in the order, for grids.
  // The current row's place; nothing when there is no current row.
  std::optional<std::size_t> posicao();
  // Makes the row at that place current; false when there is none.
  bool irParaPosicao(std::size_t posicao);
  // The columns of the rows at places [desde, desde + quantas), without moving the cursor; a
  // row deleted by another workstation since the order was read comes back empty.
  std::vector<std::vector<Valor>> linhasNasPosicoes(std::size_t desde, std::size_t quantas);

  Valor valor(std::string_view coluna) const;
  // A column of the current row by its place in the table's definition (reports read fields
  // this way, without a look-up by name).
  const Valor& valorNaPosicao(std::size_t coluna) const;
  std::int64_t inteiro(std::string_view coluna) const { return valor(coluna).comoInteiro(); }
  double real(std::string_view coluna) const { return valor(coluna).comoReal(); }
  std::string texto(std::string_view coluna) const { return valor(coluna).comoTexto(); }
  bool booleano(std::string_view coluna) const { return valor(coluna).comoBooleano(); }
  Data data(std::string_view coluna) const { return valor(coluna).comoData(); }
  // Sets a column of the record being edited or inserted; false in any other state.
  bool definir(std::string_view coluna, Valor valor);
  // A column computed for every row shown (look-ups into other tables and the like).
  void adicionarCalculado(std::string nome, Calculo calculo);

  // A new record with the columns' defaults, in insert state.
  bool inserir();
  bool editar();
  // Saves the record being edited or inserted; false when it was not saved.
  bool gravar();
  void cancelar();
  bool apagar();
  const ErroBD& ultimoErro() const { return ultimoErro_; }
  // Before a walk whose reading errors the caller wants to see.
  void esquecerErro() { ultimoErro_ = {}; }

  std::function<void(Tabela&)> AntesDeGravar;
  ChamadaErro AoFalharGravacao;
  ChamadaErro AoFalharEdicao;
  ChamadaErro AoFalharApagar;

 private:
  struct Consulta {
    std::string onde;               // WHERE condition, or empty
    std::vector<Valor> parametros;  // its values
  };

  int indiceColuna(std::string_view coluna) const;
  std::vector<std::string> colunasDaOrdem() const;
  std::string expressaoDaOrdem(bool descendente) const;
  Consulta condicoes() const;
  std::string seleccao() const;

  void carregarLista();
  // The rows must be read again (and a detail must follow its master again).
  void esquecerLista() {
    listaValida_ = false;
    chaveSeguida_.reset();
  }
  void garantirLista();
  bool irPara(std::size_t posicao);
  bool lerNaPosicao(std::size_t posicao, bool recuando, std::vector<Valor>& valores);
  std::unordered_map<std::int64_t, std::vector<Valor>> lerBloco(std::size_t inicio,
                                                                std::size_t fim);
  bool irParaLinha(std::int64_t linha);
  bool lerLinha(std::int64_t linha, std::vector<Valor>& valores);
  void semLinha();
  void avisarDetalhes();
  std::optional<std::int64_t> primeiraLinha(const std::string& condicaoExtra,
                                            const std::vector<Valor>& parametrosExtra);

  ErroBD validar() const;
  ErroBD escrever();
  ErroBD conferirOriginal(int alterado, int apagado);
  bool tratar(const ChamadaErro& chamada, const ErroBD& erro, bool& repetir);

  std::string nome_;
  BaseDados& base_;
  const DefTabela& tabela_;
  std::string esquemaSql_;

  std::string ordem_;
  std::vector<Valor> intervaloInicio_, intervaloFim_;
  std::string filtro_;
  std::vector<Valor> parametrosFiltro_;
  bool filtrada_ = false;
  Tabela* mestre_ = nullptr;
  std::vector<std::string> colunasMestre_;
  std::optional<std::vector<Valor>> chaveSeguida_;  // the master key the rows were read for
  std::vector<Tabela*> detalhes_;
  std::map<std::string, Calculo, std::less<>> calculados_;

  EstadoTabela estado_ = EstadoTabela::Fechada;
  std::vector<std::int64_t> lista_;  // row ids in order; read when first needed
  bool listaValida_ = false;
  std::optional<std::size_t> posicao_;
  std::int64_t linha_ = 0;        // row id of the current row; 0 when none
  std::vector<Valor> valores_;    // the current row as read (or being edited)
  std::vector<Valor> originais_;  // the row as read, kept while editing
  bool eof_ = true;
  bool bof_ = true;
  ErroBD ultimoErro_;
  Instrucao leitura_;
  static constexpr std::size_t LinhasPorBloco = 64;
  Instrucao leituraEmBloco_;
  std::unordered_map<std::int64_t, std::vector<Valor>> adiantadas_;  // rows read ahead
};
