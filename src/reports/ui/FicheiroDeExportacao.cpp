/*
 * Runs a save dialog and then its own replacement question, giving a path only when both are
 * accepted; a refusal of either returns nothing and does not reopen the dialog.
 */
#include "reports/ui/FicheiroDeExportacao.h"

#include <QFileDialog>

#include "shell/Interacao.h"

namespace {

bool PodeSubstituir(const std::filesystem::path& ficheiro) {
  std::error_code erro;
  // With an error code exists does not throw: a path that cannot be examined counts as absent, and
  // no question is asked.
  if (!std::filesystem::exists(ficheiro, erro)) return true;
  return MostrarMensagem("O ficheiro " + ficheiro.string() + " já existe.\nDeseja substituí-lo?",
                         mtConfirmacao, mbSim | mbNao, {}, mbNao) == mbSim;
}

}  // namespace

std::optional<std::filesystem::path> FicheiroDeExportacao(QWidget* dono, const QString& titulo,
                                                          const QString& filtro,
                                                          const QString& extensao,
                                                          const QString& sugestao) {
  QFileDialog dialogo(dono, titulo, sugestao, filtro);
  dialogo.setObjectName(QStringLiteral("DialogoExportar"));
  // The replacement is asked below, in the program's own words and through its messages.
  dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  // Completes a name typed without an extension: "mapa" with "pdf" comes back as "mapa.pdf", so
  // the question about replacing concerns the final name.
  dialogo.setDefaultSuffix(extensao);
  dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Guardar em:"));
  dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
  dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("&Gravar"));
  dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  const std::filesystem::path ficheiro(dialogo.selectedFiles().constFirst().toStdString());
  if (!PodeSubstituir(ficheiro)) return {};
  return ficheiro;
}
