/*
 * Ties form fields to the columns of one dataset row, in both directions. Each ligar overload
 * connects a field's change signal to alterar, which writes the value to the row, and adds to
 * mostrar_ a closure that reads the column back into the field. mostrar runs those closures with
 * aMostrar_ raised, so signals set off by filling the fields are not taken for edits. The closures
 * keep raw field pointers, so the fields must exist whenever mostrar is called.
 */
#include "masterdata/ui/LigacoesDaFicha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "storage/Tabela.h"

namespace {

// texto selects the type to search the items for: a code 3 becomes the int 3, a letter "M" the
// string "M". Null becomes an invalid QVariant.
QVariant ParaVariante(const Valor& valor, bool texto) {
  if (valor.nulo()) return {};
  return texto ? QVariant(QString::fromStdString(valor.comoTexto()))
               : QVariant(static_cast<int>(valor.comoInteiro()));
}

Valor DeVariante(const QVariant& dado) {
  if (dado.typeId() == QMetaType::QString) return Valor(dado.toString().toStdString());
  return Valor(dado.toInt());
}

}  // namespace

void LigacoesDaFicha::ligar(QLineEdit* campo, std::string coluna) {
  if (const Coluna* definicao = tabela_.definicao().coluna(coluna);
      definicao && definicao->largura > 0) {
    campo->setMaxLength(definicao->largura);
  }
  // textEdited fires for typing but not for setText, so showing the row does not start an edit
  // here.
  QObject::connect(campo, &QLineEdit::textEdited, campo, [this, coluna](const QString& texto) {
    alterar(coluna, Valor(texto.toStdString()));
  });
  mostrar_.push_back(
      [this, campo, coluna] { campo->setText(QString::fromStdString(tabela_.texto(coluna))); });
}

void LigacoesDaFicha::ligar(CampoNumero* campo, std::string coluna) {
  QObject::connect(campo, &CampoNumero::valorAlterado, campo, [this, campo, coluna] {
    const std::optional<double> valor = campo->valor();
    alterar(coluna, valor ? Valor(*valor) : Valor());
  });
  mostrar_.push_back([this, campo, coluna] {
    const Valor valor = tabela_.valor(coluna);
    campo->definirValor(valor.nulo() ? std::nullopt : std::optional(valor.comoReal()));
  });
}

void LigacoesDaFicha::ligar(CampoData* campo, std::string coluna) {
  QObject::connect(campo, &CampoData::dataAlterada, campo,
                   [this, campo, coluna] { alterar(coluna, Valor(campo->data())); });
  mostrar_.push_back([this, campo, coluna] { campo->definirData(tabela_.data(coluna)); });
}

void LigacoesDaFicha::ligar(QComboBox* campo, std::string coluna) {
  const Coluna* definicao = tabela_.definicao().coluna(coluna);
  const bool texto = definicao && definicao->tipo == TipoCampo::String;
  QObject::connect(campo, &QComboBox::currentIndexChanged, campo, [this, campo, coluna](int i) {
    // Index -1 means no choice (a cleared list, or a row value no item carries) and must not
    // overwrite the column.
    if (i >= 0) alterar(coluna, DeVariante(campo->itemData(i)));
  });
  mostrar_.push_back([this, campo, coluna, texto] {
    campo->setCurrentIndex(campo->findData(ParaVariante(tabela_.valor(coluna), texto)));
  });
}

void LigacoesDaFicha::ligar(QCheckBox* campo, std::string coluna) {
  QObject::connect(campo, &QCheckBox::clicked, campo,
                   [this, coluna](bool marcado) { alterar(coluna, Valor(marcado)); });
  mostrar_.push_back([this, campo, coluna] { campo->setChecked(tabela_.booleano(coluna)); });
}

void LigacoesDaFicha::mostrar() {
  aMostrar_ = true;
  for (const auto& mostrarCampo : mostrar_)
    mostrarCampo();
  aMostrar_ = false;
}

void LigacoesDaFicha::alterar(const std::string& coluna, Valor valor) {
  if (aMostrar_) return;
  // The first change puts a browsed row into edit; later changes find it already there and go
  // straight to definir.
  if (tabela_.estado() == EstadoTabela::Navegar && !tabela_.editar()) {
    // The row changed or went away on another workstation: show what is there now.
    mostrar();
    return;
  }
  // A value the row does not take ends here, so AoAlterar runs only after a successful write.
  if (!tabela_.definir(coluna, std::move(valor))) return;
  if (AoAlterar) AoAlterar(coluna);
}
