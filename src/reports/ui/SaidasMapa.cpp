// The report's files: PDF, one PNG per page, and CSV of the detail rows. Each is written under a
// temporary name in its folder and renamed when complete, so a failure leaves no partial file.
#include <QImage>
#include <QPdfWriter>
#include <QSaveFile>

#include "reports/ui/EstadoRelatorio.h"
#include "reports/ui/ReferenciasMapa.h"

using namespace relatorio;

namespace {

QString Caminho(const std::filesystem::path& ficheiro) {
  return QString::fromStdString(ficheiro.string());
}

// The reason comes without its full stop, which is added here.
std::string Falha(const std::filesystem::path& ficheiro, const QString& motivo) {
  return ("Não foi possível gravar o ficheiro \"" + Caminho(ficheiro) + "\": " + motivo + ".")
      .toStdString();
}

// QSaveFile creates its temporary file beside the target, so a failure to open is explained by the
// state of the folder: missing, or there but refusing new files.
bool Abrir(QSaveFile& saida, const std::filesystem::path& ficheiro, std::string& erro) {
  if (saida.open(QIODevice::WriteOnly)) return true;
  std::error_code falha;
  // A bare name such as "mapa.pdf" has no parent path and stands for the current folder.
  const std::filesystem::path pasta =
      ficheiro.has_parent_path() ? ficheiro.parent_path() : std::filesystem::path(".");
  erro = Falha(ficheiro, std::filesystem::is_directory(pasta, falha)
                             ? "a pasta não permite criar ficheiros"
                             : "a pasta não existe");
  return false;
}

// The writers above do not check each write; an error stays on the device and is caught here. Only
// commit puts the new file in the target's place, so until then, and after a failure, an existing
// file keeps its old contents.
bool Concluir(QSaveFile& saida, const std::filesystem::path& ficheiro, std::string& erro) {
  if (saida.error() == QFileDevice::NoError && saida.commit()) return true;
  saida.cancelWriting();
  erro = Falha(ficheiro, "a escrita falhou (disco cheio ou ficheiro protegido?)");
  return false;
}

// NOME.png for the first page, NOME-2.png, NOME-3.png… for the others.
std::filesystem::path FicheiroDaPagina(const std::filesystem::path& ficheiro, int pagina) {
  if (pagina == 1) return ficheiro;
  std::filesystem::path outro = ficheiro;
  // Only the last extension is split off: page 2 of "folha.v1.png" is "folha.v1-2.png".
  outro.replace_filename(ficheiro.stem().string() + "-" + std::to_string(pagina) +
                         ficheiro.extension().string());
  return outro;
}

// Quotes a field only if it holds the separator, a quote or a line break. For example a;"b"
// becomes "a;""b""". A decimal comma needs no quotes, as the separator is a semicolon.
QByteArray CampoCsv(const QString& texto) {
  if (!texto.contains(';') && !texto.contains('"') && !texto.contains('\n') &&
      !texto.contains('\r'))
    return texto.toUtf8();
  QString citado = texto;
  citado.replace("\"", "\"\"");
  return "\"" + citado.toUtf8() + "\"";
}

}  // namespace

bool Relatorio::exportarPdf(const std::filesystem::path& ficheiro, std::string& erro) {
  QSaveFile saida(Caminho(ficheiro));
  if (!Abrir(saida, ficheiro, erro)) return false;
  {
    // The writer draws on saida, so this block ends its life before Concluir commits the file.
    QPdfWriter pdf(&saida);
    pdf.setCreator("CorvaPag");
    pdf.setTitle(QString::fromStdString(ficheiro.stem().string()));
    imprimir(pdf);
  }
  return Concluir(saida, ficheiro, erro);
}

// Every page is committed as its own file, so a failure on page 3 leaves pages 1 and 2 written.
// The call to paginas() prepares the layout once, and pagina() reuses it for each image.
bool Relatorio::exportarPng(const std::filesystem::path& ficheiro, int pontosPorPolegada,
                            std::string& erro) {
  const int total = paginas();
  for (int n = 1; n <= total; ++n) {
    const std::filesystem::path nome = FicheiroDaPagina(ficheiro, n);
    QSaveFile saida(Caminho(nome));
    if (!Abrir(saida, nome, erro)) return false;
    // An image that cannot be encoded may leave no error on the file. Cancelling makes the commit
    // in Concluir fail, so it is reported like a failed write.
    if (!pagina(n, pontosPorPolegada).save(&saida, "PNG")) saida.cancelWriting();
    if (!Concluir(saida, nome, erro)) return false;
  }
  return true;
}

// Exports straight from the dataset, without laying out the report. It moves the dataset's current
// row from the first to the last.
bool Relatorio::exportarCsv(const std::filesystem::path& ficheiro, std::string& erro) {
  const Banda* detalhe = nullptr;
  for (const Banda& banda : estado_->modelo.bandas) {
    if (banda.tipo == TipoBanda::Detalhe) {
      detalhe = &banda;
      break;
    }
  }
  // Without a Detalhe band the search result is end() as well, so one test covers no band, an
  // unknown name and a null dataset. It is made before the file is opened, so these failures touch
  // nothing on disk.
  const auto fonte =
      detalhe ? estado_->fontes.find(detalhe->fonte.toStdString()) : estado_->fontes.end();
  if (fonte == estado_->fontes.end() || !fonte->second) {
    erro = (estado_->documento() +
            (detalhe ? ": o conjunto de dados \"" + detalhe->fonte + "\" não existe."
                     : ": o mapa não tem banda Detalhe."))
               .toStdString();
    return false;
  }
  FonteMapa& dados = *fonte->second;
  QSaveFile saida(Caminho(ficheiro));
  if (!Abrir(saida, ficheiro, erro)) return false;
  // The position in this list is also the index given to valor(), which keeps each value under its
  // heading.
  const std::vector<std::string> campos = dados.campos();
  // The byte-order mark tells a spreadsheet the file is UTF-8, so accents survive.
  QByteArray linha = "\xEF\xBB\xBF";
  for (std::size_t i = 0; i < campos.size(); ++i)
    linha += (i ? ";" : "") + CampoCsv(QString::fromStdString(campos[i]));
  saida.write(linha + "\n");
  // A default item stands in for the template's items, whose own formats are not used here.
  const Item geral;
  // A dataset without rows still gives a file with the heading line.
  for (bool ha = dados.primeiro(); ha; ha = dados.proximo()) {
    linha.clear();
    for (std::size_t i = 0; i < campos.size(); ++i)
      linha += (i ? ";" : "") + CampoCsv(Formatar(dados.valor(static_cast<int>(i)), geral));
    saida.write(linha + "\n");
  }
  return Concluir(saida, ficheiro, erro);
}
