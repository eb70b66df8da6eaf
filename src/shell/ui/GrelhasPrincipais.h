#pragma once

#include <string>

class Grelha;
class QWidget;
class Tabela;

// The grids of the main window's pages, by their names (DBGridEhFirmas, …): their columns,
// titles, footers and the rows they draw as inactive.
Grelha* CriarGrelhaPrincipal(const std::string& nome, Tabela& tabela, QWidget* parent);
