#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

// Asks where to write an export: a save dialog in Portuguese that starts on sugestao, then,
// when the file chosen exists, whether to replace it. Nothing when the user gives up.
std::optional<std::filesystem::path> FicheiroDeExportacao(QWidget* dono, const QString& titulo,
                                                          const QString& filtro,
                                                          const QString& extensao,
                                                          const QString& sugestao);
