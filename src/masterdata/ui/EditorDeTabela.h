#pragma once

// What the main window asks of a reference table's editor, whatever its kind.
class EditorDeTabela {
 public:
  virtual ~EditorDeTabela() = default;
  // Opens the editor for a new entry (novo) or for the table's current row; true when the
  // entry was saved.
  virtual bool Editar(bool novo) = 0;
};
