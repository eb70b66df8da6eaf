#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

// Reading the JSON of templates and style files: a fault stops the reading with a Portuguese
// message; the reader adds where it was (file, band, item) before it reaches the user.
namespace relatorio {

struct FalhaLeitura {
  QString mensagem;
  QString local;  // set only where the fault knows its place better than the reader
};

// The message the user reads: the document ("Mapa \"Recibos.FR3\""), where in it, and the fault.
QString MensagemDeFalha(const QString& documento, const QString& local, const FalhaLeitura& falha);

// The document's top object; a syntax error names its line and column.
QJsonObject LerDocumento(const QByteArray& json);

// One object's attributes, read with their types checked. It remembers which it read, so that a
// misspelt attribute is reported instead of silently ignored.
class Atributos {
 public:
  explicit Atributos(const QJsonObject& objecto) : objecto_(objecto) {}

  bool tem(const QString& chave) const { return objecto_.contains(chave); }
  double numero(const QString& chave);
  double numero(const QString& chave, double porDefeito);
  int inteiro(const QString& chave, int porDefeito);
  QString texto(const QString& chave);
  QString texto(const QString& chave, const QString& porDefeito);
  bool booleano(const QString& chave, bool porDefeito);
  QJsonObject objecto(const QString& chave);  // empty when absent
  QJsonArray lista(const QString& chave);     // required
  // Fails on an attribute nobody read.
  void semOutros() const;

 private:
  QJsonValue valor(const QString& chave, bool obrigatorio);

  QJsonObject objecto_;
  QSet<QString> lidos_;
};

}  // namespace relatorio
