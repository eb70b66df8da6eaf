/*
 * Turns the bracketed references of a template into segments, ties them to datasets, variables and
 * sums, and gives their values and text while the report runs. Parsing (the Analisar functions)
 * comes first and knows nothing of the data; ResolverModelo then fills in pointers and places;
 * ValorDe, TextoDe and Verdadeira read through them. A field's value comes from the row its
 * dataset stands on at the moment of the call. The segments hold plain pointers to the datasets,
 * which must outlive their use.
 */
#include "reports/ui/ReferenciasMapa.h"

#include <cmath>
#include <cstdio>

#include "reports/ui/LeituraJson.h"
#include "shell/Formatos.h"

namespace relatorio {

namespace {

bool Igual(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Splits at the first dot, so "A.B.C" gives dataset "A" and field "B.C".
void DividirCampo(const QString& nome, Segmento& s) {
  const qsizetype ponto = nome.indexOf('.');
  s.fonte = nome.left(ponto).trimmed();
  s.campo = nome.mid(ponto + 1).trimmed();
}

std::string Utf8(const QString& texto) {
  return texto.toStdString();
}

class Resolucao {
 public:
  Resolucao(const FontesMapa& fontes, const VariaveisMapa& variaveis, std::vector<Soma>& somas)
      : fontes_(fontes), variaveis_(variaveis), somas_(somas) {}

  // The fault, or empty when the reference resolves.
  QString resolver(Segmento& s) {
    if (s.tipo == Segmento::Campo) {
      // A variable whose full name contains the dot wins over a dataset's field, and the segment
      // becomes a Variavel for good.
      if (const auto valor = variaveis_.valor(Utf8(s.texto))) {
        s.tipo = Segmento::Variavel;
        s.constante = *valor;
        return {};
      }
      return campo(s);
    }
    if (s.tipo == Segmento::Variavel) {
      // An unknown variable is no fault: it resolves to an empty Valor, whereas an unknown dataset
      // or field is reported.
      s.constante = variaveis_.valor(Utf8(s.texto)).value_or(Valor());
      return {};
    }
    if (s.tipo != Segmento::Soma) return {};
    const QString falha = campo(s);
    if (falha.isEmpty()) s.soma = soma(s);
    return falha;
  }

 private:
  QString campo(Segmento& s) {
    // Cleared first, so that a reference that fails is left unresolved and ValorDe gives an empty
    // value for it.
    s.dados = nullptr;
    s.indice = -1;
    const auto fonte = fontes_.find(Utf8(s.fonte));
    if (fonte == fontes_.end() || fonte->second == nullptr)
      return "o conjunto de dados \"" + s.fonte + "\" não existe.";
    const int indice = fonte->second->indice(Utf8(s.campo));
    if (indice < 0) return "o campo \"" + s.fonte + "." + s.campo + "\" não existe.";
    s.dados = fonte->second;
    s.indice = indice;
    return {};
  }

  int soma(const Segmento& s) {
    // Equal requests share one place. The number returned is a position in somas_, and Somar fills
    // its totals in that same order, so the list must not be reordered afterwards.
    for (std::size_t i = 0; i < somas_.size(); ++i) {
      if (somas_[i].dados == s.dados && somas_[i].indice == s.indice &&
          somas_[i].primeiro == s.primeiro)
        return static_cast<int>(i);
    }
    somas_.push_back({s.dados, s.indice, s.primeiro});
    return static_cast<int>(somas_.size()) - 1;
  }

  const FontesMapa& fontes_;
  const VariaveisMapa& variaveis_;
  std::vector<Soma>& somas_;
};

QString Local(const Banda& banda, const Item* item) {
  QString local = "banda \"" + banda.nome + "\" (" + QString::number(banda.numero) + ")";
  if (item) local += ", item \"" + item->nome + "\" (" + QString::number(item->numero) + ")";
  return local;
}

bool Verdadeiro(const Valor& valor) {
  // Text is true when it is not blank, so the text "0" is true while the number 0 is false.
  if (valor.texto()) return !QString::fromStdString(valor.comoTexto()).trimmed().isEmpty();
  return valor.comoReal() != 0;
}

QString ComVirgula(std::string texto) {
  for (char& c : texto) {
    if (c == '.') c = ',';
  }
  return QString::fromStdString(texto);
}

}  // namespace

Segmento AnalisarReferencia(const QString& nome) {
  Segmento s;
  s.texto = nome.trimmed();
  if (Igual(s.texto, "Pagina") || Igual(s.texto, "Página")) {
    s.tipo = Segmento::Pagina;
  } else if (Igual(s.texto, "TotalPaginas") || Igual(s.texto, "TotalPáginas")) {
    s.tipo = Segmento::TotalPaginas;
  } else if (s.texto.startsWith("Soma(", Qt::CaseInsensitive) ||
             s.texto.startsWith("Primeiro(", Qt::CaseInsensitive)) {
    s.primeiro = s.texto.startsWith("Primeiro(", Qt::CaseInsensitive);
    const QString funcao = s.primeiro ? QStringLiteral("Primeiro") : QStringLiteral("Soma");
    // Skips the function's name and its parenthesis: "Soma(frxA.Total)" leaves "frxA.Total)",
    // whose last character is dropped before the split.
    const QString dentro = s.texto.mid(funcao.size() + 1);
    if (!dentro.endsWith(')') || !dentro.contains('.'))
      throw FalhaLeitura{"\"" + s.texto + "\" deve ser escrito [" + funcao + "(frxDataset.Campo)].",
                         {}};
    s.tipo = Segmento::Soma;
    DividirCampo(dentro.chopped(1), s);
  } else if (s.texto.contains('.')) {
    s.tipo = Segmento::Campo;
    DividirCampo(s.texto, s);
  } else {
    s.tipo = Segmento::Variavel;
  }
  return s;
}

// Literals gather until a reference starts: "Folha [Pagina] de [TotalPaginas]" gives four
// segments, literal and reference in turn. An empty text gives none.
std::vector<Segmento> AnalisarTexto(const QString& texto) {
  std::vector<Segmento> segmentos;
  QString literal;
  auto fecharLiteral = [&] {
    if (literal.isEmpty()) return;
    segmentos.push_back({Segmento::Literal, literal, {}, {}, nullptr, -1, -1, {}});
    literal.clear();
  };
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] != '[') {
      literal += texto[i];
      continue;
    }
    // A doubled bracket stands for one in the text: "a[[b]" becomes "a[b]".
    if (i + 1 < texto.size() && texto[i + 1] == '[') {
      literal += '[';
      ++i;
      continue;
    }
    const qsizetype fim = texto.indexOf(']', i + 1);
    if (fim < 0) {  // no reference: the bracket is text
      literal += texto.mid(i);
      break;
    }
    fecharLiteral();
    segmentos.push_back(AnalisarReferencia(texto.mid(i + 1, fim - i - 1)));
    i = fim;
  }
  fecharLiteral();
  return segmentos;
}

// The brackets are optional and a leading "!" negates: "![frxA.Total]" is negated and refers to
// "frxA.Total". A blank text leaves presente false, which Verdadeira takes as true.
Condicao AnalisarCondicao(const QString& texto) {
  Condicao c;
  QString nome = texto.trimmed();
  if (nome.isEmpty()) return c;
  c.presente = true;
  if (nome.startsWith('!')) {
    c.negada = true;
    nome = nome.mid(1).trimmed();
  }
  if (nome.startsWith('[') && nome.endsWith(']')) nome = nome.mid(1, nome.size() - 2);
  c.referencia = AnalisarReferencia(nome);
  return c;
}

bool ResolverModelo(Modelo& modelo, const FontesMapa& fontes, const VariaveisMapa& variaveis,
                    const QString& documento, std::vector<Soma>& somas, QString& erro) {
  somas.clear();
  erro.clear();
  Resolucao resolucao(fontes, variaveis, somas);
  auto resolver = [&](Segmento& s, const Banda& banda, const Item* item) {
    const QString falha = resolucao.resolver(s);
    // Only the first fault is kept, but the walk goes on through the rest of the model.
    if (!falha.isEmpty() && erro.isEmpty())
      erro = MensagemDeFalha(documento, Local(banda, item), FalhaLeitura{falha, {}});
  };

  QString fonteDetalhe;
  // Found in a pass of its own, because group headers may come before the detail band and their
  // short keys need its dataset.
  for (const Banda& banda : modelo.bandas) {
    if (banda.tipo == TipoBanda::Detalhe) fonteDetalhe = banda.fonte;
  }
  for (Banda& banda : modelo.bandas) {
    if (banda.tipo == TipoBanda::Detalhe) {
      const auto fonte = fontes.find(Utf8(banda.fonte));
      banda.dados = fonte == fontes.end() ? nullptr : fonte->second;
      if (!banda.dados && erro.isEmpty())
        erro = MensagemDeFalha(documento, Local(banda, nullptr),
                               {"o conjunto de dados \"" + banda.fonte + "\" não existe.", {}});
    }
    // Emptied so that resolving the same model again does not add its key fields twice.
    banda.camposChave.clear();
    for (const QString& campo : banda.chave) {
      // A key field without a dot belongs to the detail's dataset: "Loja" under "frxA" becomes
      // "frxA.Loja".
      Segmento s = AnalisarReferencia(campo.contains('.') ? campo : fonteDetalhe + "." + campo);
      resolver(s, banda, nullptr);
      banda.camposChave.push_back(s);
    }
    if (banda.condicao.presente) resolver(banda.condicao.referencia, banda, nullptr);
    for (Item& item : banda.itens) {
      for (Segmento& s : item.texto)
        resolver(s, banda, &item);
      if (item.condicao.presente) resolver(item.condicao.referencia, banda, &item);
    }
  }
  return erro.isEmpty();
}

Valor ValorDe(const Segmento& s, const Contexto& contexto) {
  switch (s.tipo) {
    case Segmento::Literal:
      return Valor(s.texto.toStdString());
    case Segmento::Campo:
      return s.dados ? s.dados->valor(s.indice) : Valor();
    case Segmento::Variavel:
      return s.constante;
    case Segmento::Soma:
      // Without sums in the context, or with a place outside them, the result is 0 rather than a
      // read out of range.
      return contexto.somas && s.soma >= 0 &&
                     static_cast<std::size_t>(s.soma) < contexto.somas->size()
                 ? Valor((*contexto.somas)[static_cast<std::size_t>(s.soma)])
                 : Valor(0.0);
    case Segmento::Pagina:
      return Valor(contexto.pagina);
    case Segmento::TotalPaginas:
      return Valor(contexto.totalPaginas);
  }
  return {};
}

QString Formatar(const Valor& valor, const Item& item) {
  // Text ignores the item's format; what follows is for the other values.
  if (valor.texto()) return QString::fromStdString(valor.comoTexto());
  const double numero = valor.comoReal();
  // Tested before rounding: with zeroVazio and 2 places, 0 prints nothing but 0.004 prints "0,00".
  if ((item.zeroVazio || item.formato == Formato::Data) && numero == 0) return {};
  char texto[64];
  switch (item.formato) {
    case Formato::Moeda:
      return QString::fromStdString(TextoMoeda(numero, item.casas));
    case Formato::Numero:
      // snprintf cuts whatever does not fit in the buffer instead of writing past it.
      std::snprintf(texto, sizeof texto, "%.*f", item.casas, numero);
      return ComVirgula(texto);
    case Formato::Inteiro:
      // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
      return QString::number(std::llround(numero));
    case Formato::Data:
      // The cast drops any fraction of the serial number.
      return QString::fromStdString(Data::DaSerie(static_cast<std::int32_t>(numero)).texto());
    case Formato::Geral:
      break;
  }
  return ComVirgula(valor.comoTexto());
}

QString TextoDe(const Item& item, const Contexto& contexto) {
  if (item.texto.size() == 1 && item.texto[0].tipo == Segmento::Literal) return item.texto[0].texto;
  QString texto;
  for (const Segmento& s : item.texto) {
    // One format serves all the references of an item, page numbers included: with Numero and 2
    // places, page 3 prints "3,00".
    texto += s.tipo == Segmento::Literal ? s.texto : Formatar(ValorDe(s, contexto), item);
  }
  return texto;
}

bool Verdadeira(const Condicao& condicao, const Contexto& contexto) {
  if (!condicao.presente) return true;
  // Differing from negada applies the negation: a value of 0 is false, so a negated condition on
  // it holds.
  return Verdadeiro(ValorDe(condicao.referencia, contexto)) != condicao.negada;
}

}  // namespace relatorio
