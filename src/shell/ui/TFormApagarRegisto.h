#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The common confirmation of a deletion: the question, what is deleted (an item line and a
// description line), and a box the user must tick before "&Apagar" can be pressed. It opens
// with the error sound and the focus on "&Cancelar" (RzBitBtnSair), which refuses.
class TFormApagarRegisto final : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* PerguntaInicial = "Deseja apagar este registo ?";

  explicit TFormApagarRegisto(QWidget* principal);

  // True when the user ticked the box and pressed "&Apagar".
  bool Confirmar(const QString& item, const QString& descricao, const QString& pergunta = {});

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QWidget* principal_;
  QLabel* pergunta_;
  QLabel* item_;
  QLabel* descricao_;
  QCheckBox* confirmar_;
  QPushButton* apagar_;
  QPushButton* sair_;
};
