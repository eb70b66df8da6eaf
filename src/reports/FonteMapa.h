#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Valor.h"

class Tabela;

// A named set of rows that a report template reads: one of the data module's tables, the map
// query's rows or a memory table. The renderer walks it with primeiro/proximo and reads the
// current row's fields; a table linked to another (LigarTabela) follows the other's current row
// by itself, so the renderer never joins anything.
class FonteMapa {
 public:
  virtual ~FonteMapa() = default;

  virtual std::vector<std::string> campos() const = 0;
  // The field's place among campos(), without regard to letter case; -1 when there is none.
  int indice(std::string_view campo) const;

  // Each moves to a row and says whether there is one there.
  virtual bool primeiro() = 0;
  virtual bool proximo() = 0;
  virtual bool eof() const = 0;
  // A field of the current row by its place; null when there is no current row.
  virtual Valor valor(int indice) const = 0;
};

// A data-module table (or a memory table opened as one), read where its cursor stands.
class FonteTabela final : public FonteMapa {
 public:
  explicit FonteTabela(Tabela& tabela) : tabela_(tabela) {}
  std::vector<std::string> campos() const override;
  bool primeiro() override;
  bool proximo() override;
  bool eof() const override;
  Valor valor(int indice) const override;

 private:
  Tabela& tabela_;
};

// Rows held in memory: an opened query's result, or a test's data.
class FonteLinhas final : public FonteMapa {
 public:
  FonteLinhas(std::vector<std::string> campos, std::vector<std::vector<Valor>> linhas)
      : campos_(std::move(campos)), linhas_(std::move(linhas)) {}
  std::vector<std::string> campos() const override { return campos_; }
  const std::vector<std::vector<Valor>>& linhas() const { return linhas_; }
  bool primeiro() override;
  bool proximo() override;
  bool eof() const override { return posicao_ >= linhas_.size(); }
  Valor valor(int indice) const override;

 private:
  std::vector<std::string> campos_;
  std::vector<std::vector<Valor>> linhas_;
  std::size_t posicao_ = 0;
};

struct MenorSemCaixa {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The datasets a template may name ("frxMapas", "frxFunc", "frxMemRecibos"…), by name, without
// regard to letter case. The frame owns them; the renderer only reads.
using FontesMapa = std::map<std::string, FonteMapa*, MenorSemCaixa>;
