#pragma once

#include <functional>

// Closing a window that holds edits not yet saved (by its close box) asks "Gravar as
// alterações?": Sim saves them through gravar, which answers whether it did; Não lets them go;
// Cancelar, or a question nobody answered, keeps the window open with them. True when the
// window may close; without edits it may, and nothing is asked.
bool PodeFechar(bool comAlteracoes, const std::function<bool()>& gravar);
