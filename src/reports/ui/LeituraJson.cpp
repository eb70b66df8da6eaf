/*
 * Turns JSON text into typed values and stops at the first fault by throwing FalhaLeitura.
 * LerDocumento parses the text and hands over its top object; a reader wraps that object, and each
 * object inside it, in an Atributos and asks for attributes by name. Every typed read goes through
 * valor(), which notes the name, so semOutros() must come after the last read of an object.
 * MensagemDeFalha then joins document, place and fault into one line.
 */
#include "reports/ui/LeituraJson.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace relatorio {

namespace {

QString MotivoSintaxe(QJsonParseError::ParseError erro) {
  switch (erro) {
    case QJsonParseError::UnterminatedObject:
      return "falta uma vírgula ou uma chaveta \"}\"";
    case QJsonParseError::MissingNameSeparator:
      return "falta \":\" depois do nome do atributo";
    case QJsonParseError::UnterminatedArray:
      return "falta uma vírgula ou um parêntese recto \"]\"";
    case QJsonParseError::MissingValueSeparator:
      return "falta uma vírgula entre dois valores";
    case QJsonParseError::IllegalValue:
      return "valor inválido";
    case QJsonParseError::TerminationByNumber:
    case QJsonParseError::IllegalNumber:
      return "número inválido";
    case QJsonParseError::IllegalEscapeSequence:
    case QJsonParseError::IllegalUTF8String:
      return "texto com caracteres inválidos";
    case QJsonParseError::UnterminatedString:
      return "texto sem as aspas de fecho";
    case QJsonParseError::MissingObject:
      return "esperava-se um objecto entre chavetas";
    case QJsonParseError::GarbageAtEnd:
      return "há texto depois do fim do documento";
    default:
      return "erro de sintaxe";
  }
}

// Line and column (in characters, from 1) of a byte offset into UTF-8 text.
QString LocalDoByte(const QByteArray& json, int deslocamento) {
  int linha = 1, coluna = 1;
  for (int i = 0; i < deslocamento && i < json.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(json[i]);
    if (c == '\n') {
      ++linha;
      coluna = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++coluna;
    }
  }
  return QString("linha %1, coluna %2").arg(linha).arg(coluna);
}

QString Citado(const QString& texto) {
  return "\"" + texto + "\"";
}

}  // namespace

QString MensagemDeFalha(const QString& documento, const QString& local, const FalhaLeitura& falha) {
  // The fault's own place wins over the reader's; with neither, the message is just the document
  // and the fault.
  const QString onde = falha.local.isEmpty() ? local : falha.local;
  return documento + (onde.isEmpty() ? "" : ", " + onde) + ": " + falha.mensagem;
}

QJsonObject LerDocumento(const QByteArray& json) {
  QJsonParseError erro;
  const QJsonDocument documento = QJsonDocument::fromJson(json, &erro);
  if (erro.error != QJsonParseError::NoError)
    throw FalhaLeitura{MotivoSintaxe(erro.error) + ".", LocalDoByte(json, erro.offset)};
  // A list at the top is valid JSON but is refused here, since callers read attributes by name.
  if (!documento.isObject())
    throw FalhaLeitura{"o documento deve ser um objecto entre chavetas.", {}};
  return documento.object();
}

QJsonValue Atributos::valor(const QString& chave, bool obrigatorio) {
  // The name is noted even when the attribute is absent: semOutros() looks only at names the
  // object really has.
  lidos_.insert(chave);
  const QJsonValue valor = objecto_.value(chave);
  if (obrigatorio && valor.isUndefined())
    throw FalhaLeitura{"falta o atributo " + Citado(chave) + ".", {}};
  return valor;
}

double Atributos::numero(const QString& chave) {
  const QJsonValue v = valor(chave, true);
  if (!v.isDouble()) throw FalhaLeitura{"o atributo " + Citado(chave) + " deve ser um número.", {}};
  return v.toDouble();
}

// An attribute written as null counts as present, so it fails as not being a number instead of
// taking the default. The text overload with a default works the same way.
double Atributos::numero(const QString& chave, double porDefeito) {
  return tem(chave) ? numero(chave) : porDefeito;
}

int Atributos::inteiro(const QString& chave, int porDefeito) {
  const double n = numero(chave, porDefeito);
  // The limit of a million keeps the cast below within int. 2.5 and 2000000 both fail with this
  // message, and the caller's default passes the same test.
  if (n != std::floor(n) || std::fabs(n) > 1e6)
    throw FalhaLeitura{"o atributo " + Citado(chave) + " deve ser um número inteiro.", {}};
  return static_cast<int>(n);
}

QString Atributos::texto(const QString& chave) {
  const QJsonValue v = valor(chave, true);
  if (!v.isString())
    throw FalhaLeitura{"o atributo " + Citado(chave) + " deve ser um texto entre aspas.", {}};
  return v.toString();
}

QString Atributos::texto(const QString& chave, const QString& porDefeito) {
  return tem(chave) ? texto(chave) : porDefeito;
}

bool Atributos::booleano(const QString& chave, bool porDefeito) {
  const QJsonValue v = valor(chave, false);
  if (v.isUndefined()) return porDefeito;
  if (!v.isBool())
    throw FalhaLeitura{"o atributo " + Citado(chave) + " deve ser true ou false.", {}};
  return v.toBool();
}

QJsonObject Atributos::objecto(const QString& chave) {
  const QJsonValue v = valor(chave, false);
  // The caller can't tell an absent object from an empty one; where the difference matters it must
  // test for emptiness, as the reading of repeated items does.
  if (v.isUndefined()) return {};
  if (!v.isObject())
    throw FalhaLeitura{"o atributo " + Citado(chave) + " deve ser um objecto entre chavetas.", {}};
  return v.toObject();
}

QJsonArray Atributos::lista(const QString& chave) {
  const QJsonValue v = valor(chave, true);
  if (!v.isArray())
    throw FalhaLeitura{"o atributo " + Citado(chave) + " deve ser uma lista entre [ ].", {}};
  return v.toArray();
}

// Asking tem() doesn't count as reading: an attribute that was only tested for is still reported.
void Atributos::semOutros() const {
  for (auto i = objecto_.begin(); i != objecto_.end(); ++i) {
    if (!lidos_.contains(i.key()))
      throw FalhaLeitura{"atributo desconhecido: " + Citado(i.key()) + ".", {}};
  }
}

}  // namespace relatorio
