#pragma once

#include <QDialog>
#include <QTimer>
#include <filesystem>

class QLabel;
class QPlainTextEdit;
class QPrintPreviewWidget;
class Relatorio;

// The developer's designer: a template's text beside a live preview of the report over the
// datasets the map prepared. The preview is laid out again a moment after the text changes;
// while the text cannot be used, the renderer's message shows in its place. "&Gravar" writes
// the text under the template's file name.
class TFormDesenhoMapa final : public QDialog {
  Q_OBJECT

 public:
  TFormDesenhoMapa(Relatorio& relatorio, std::filesystem::path ficheiro, QWidget* dono);

  // Lays out the preview from the text now in the editor (the timer does it after an edit).
  void ActualizarPreVisualizacao();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  bool Gravar();

  Relatorio& relatorio_;
  const std::filesystem::path ficheiro_;
  QPlainTextEdit* editor_;
  QPrintPreviewWidget* preVisualizacao_;
  QLabel* estado_;
  QTimer espera_;
  bool valido_ = false;
  bool colocada_ = false;
};
