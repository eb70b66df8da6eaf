#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "storage/MapeamentoImportacao.h"

class BaseDados;
class TDM;
class TID;

// The import of the previous version's data (dBase files): the common tables from the chosen
// folder and each firm's tables from its subfolder named by the firm's three-digit number,
// replacing the data of this installation.

struct TabelaImportada {
  const char* tabela;  // "func"
  const char* caixa;   // its box in the dialog: "Ficheiro de Funcionários"
  bool daFirma;        // in each firm's subfolder and database
};

// Every table the import knows, in the order it imports them.
const std::vector<TabelaImportada>& TabelasImportadas();

// What one file gave.
struct EstatisticaImportacao {
  std::string ficheiro;      // "FUNC.dbf"
  std::string firma;         // "001"; empty for a common file
  int lidos = 0;             // records in the file
  int importados = 0;        // rows now in the table
  int apagados = 0;          // records marked deleted, left out
  int vazios = 0;            // records with every field blank, left out
  int rejeitados = 0;        // records with a fault, left out and reported
  bool substituida = false;  // the table now holds the file's rows
  std::string erro;          // why the table was left as it was
};

// Reads the old file under the mapping and replaces the table's rows with the file's in one
// transaction. A file that cannot be read, or does not have the fields the mapping names with
// types it can read, leaves the table as it was (erro says why). A record with a value that
// does not convert or that the table refuses is left out, and aoErro hears the record, the
// field and the value; the others are imported. aoErro is called once the transaction is over.
EstatisticaImportacao ImportarFicheiro(
    BaseDados& base, const DefTabela& tabela, const MapeamentoImportacao& mapeamento,
    const std::filesystem::path& ficheiro,
    const std::function<void(const std::string& mensagem)>& aoErro);

// The file of that name in the folder, whatever the case of its letters ("func.dbf",
// "FUNC.DBF"); empty when there is none.
std::filesystem::path ProcurarFicheiro(const std::filesystem::path& pasta, const std::string& nome);

struct PedidoImportacao {
  std::filesystem::path origem;   // the folder holding FIRM.DBF
  std::set<std::string> tabelas;  // the tables to import (of TabelasImportadas)
  // The title of the work in progress (" A importar o ficheiro FUNC.dbf da Firma 001 ...").
  std::function<void(const std::string& titulo)> aoTitulo;
  // A file done, with its figures.
  std::function<void(const EstatisticaImportacao&)> aoFicheiro;
  // A record left out: "Ficheiro: FUNC.dbf", an empty line and what is wrong. By default a
  // message box.
  std::function<void(const std::string& mensagem)> aoErro;
  // The folder and the template checked, the work begins (the dialog becomes a strip).
  std::function<void()> aoComecar;
  // Between the steps, for the front end's pending events.
  std::function<void()> aoPasso;
};

struct ResultadoImportacao {
  bool iniciada = false;          // the data was archived and the import began
  bool concluida = false;         // every step was gone through
  std::filesystem::path arquivo;  // the archive of the data as it was before the import
  std::vector<EstatisticaImportacao> ficheiros;
};

// The whole import, with the program's messages. Before anything is replaced, every database of
// the data folder is archived (QVL_Completo.zip, as the backups make it) under
// Backups/Importacao-AAAAMMDD-HHMMSS; if that fails nothing is imported. The common tables
// come first; if any is missing or cannot be read, the import stops there. Then every firm of
// the firm list gets a new database from the firm template with its tables imported, the test
// firm 999 is put back, and the first firm is opened.
ResultadoImportacao ImportarVersao2(TDM& dm, const TID& id, const PedidoImportacao& pedido);
