/*
 * Edits one row of TableIRT: four fields are bound to its columns, while the code sits in a
 * separate spin box that is copied to CODI only on saving a new entry. Editar fills that box and,
 * for a new entry, puts the table in insertion before calling Mostrar. That order matters, because
 * AoMostrar and Gravar read the table's state to tell a new entry from an existing one.
 */
#include "masterdata/ui/TFormTabInstrumentos.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "masterdata/TabelasReferencia.h"
#include "shell/Interacao.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/Codigos.h"
#include "storage/TDM.h"

TFormTabInstrumentos::TFormTabInstrumentos(TForm1& principal)
    : EditorDeDetalhe(principal, principal.DM.TableIRT,
                      QStringLiteral("Tabela de Instrumentos de Regulamentação do Trabalho")),
      principal_(principal),
      codigo_(new QSpinBox(this)) {
  setObjectName(QStringLiteral("FormTabIRT"));
  codigo_->setObjectName(QStringLiteral("RzEditCodigo"));
  codigo_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  // 0 stays within the range although Gravar refuses it for a new entry: it counts as no code
  // given.
  codigo_->setRange(0, 99);
  const int algarismo = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // Room for two digits with margins: if a digit is 7 pixels wide, 7 * 4 + 12 gives 40.
  codigo_->setFixedWidth(algarismo * 4 + 12);
  auto* descricao = new QLineEdit(this);
  descricao->setObjectName(QStringLiteral("RzDBEditDescricao"));
  auto* boletim = new CampoNumero(0, {}, this);
  boletim->setObjectName(QStringLiteral("RzDBNumericEditNUME"));
  boletim->definirLimites(0, 99);
  boletim->setFixedWidth(algarismo * 4 + 12);
  auto* publicado = new CampoData(this);
  publicado->setObjectName(QStringLiteral("RzDBDateTimeEditDATA"));
  auto* irct = new QLineEdit(this);
  irct->setObjectName(QStringLiteral("RzDBEditCodIRCT"));
  irct->setFixedWidth(irct->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 5 + 12);
  ligacoes().ligar(descricao, "DESC");
  ligacoes().ligar(boletim, "NUME");
  ligacoes().ligar(publicado, "DATA");
  ligacoes().ligar(irct, "CodIRCT");
  campos()->addRow(QStringLiteral("Código :"), codigo_);
  campos()->addRow(QStringLiteral("Descrição :"), descricao);
  campos()->addRow(QStringLiteral("Boletim Nº :"), boletim);
  campos()->addRow(QStringLiteral("Publicado em :"), publicado);
  campos()->addRow(QStringLiteral("Código do IRCT (QP) :"), irct);
  setMinimumWidth(560);
}

bool TFormTabInstrumentos::Editar(bool novo) {
  Tabela& instrumentos = tabela();
  if (novo) {
    // The highest code comes from the common database and may be empty; the proposal takes the
    // optional as it is, so that case needs no branch here.
    const std::optional<int> maior = MaiorCodigo(principal_.DM.DatabaseComum, "irt");
    codigo_->setValue(ProporCodigoInstrumento(maior));
    instrumentos.inserir();
  } else {
    codigo_->setValue(static_cast<int>(instrumentos.inteiro("CODI")));
  }
  // An existing row's code is for display: Gravar leaves CODI alone unless the table is inserting.
  DefinirSoLeitura(*codigo_, !novo);
  codigo_->setEnabled(novo);
  return Mostrar();
}

void TFormTabInstrumentos::AoMostrar() {
  if (tabela().estado() == EstadoTabela::Inserir) {
    // The proposal is selected whole, so typing a code replaces it.
    SelecionarCodigo();
  } else if (auto* cancelar = findChild<QPushButton*>(QStringLiteral("RzBitBtnCancelar"))) {
    // The button is looked up by object name because this class keeps no pointer to it; if none is
    // found, the focus is left alone.
    cancelar->setFocus();
  }
}

void TFormTabInstrumentos::SelecionarCodigo() {
  codigo_->selectAll();
  codigo_->setFocus();
}

bool TFormTabInstrumentos::Gravar() {
  Tabela& instrumentos = tabela();
  if (instrumentos.estado() == EstadoTabela::Inserir) {
    if (codigo_->value() == 0) {
      // Refused before CODI is set or the row posted, so the user can type another code and save
      // again.
      SinalAviso();
      SelecionarCodigo();
      return false;
    }
    instrumentos.definir("CODI", Valor(codigo_->value()));
  }
  // A code in use is refused by the table's key; the editor stays open on it.
  const int resultado = principal_.DM.GravarRegisto(instrumentos, "CODI");
  // Result 1 sends the user back to the code. Other non-zero results also return false, but this
  // method does not move the focus for them.
  if (resultado == 1) SelecionarCodigo();
  return resultado == 0;
}
