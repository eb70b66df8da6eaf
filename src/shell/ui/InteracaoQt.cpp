#include "shell/ui/InteracaoQt.h"

#include <canberra.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "payroll/ui/TFormProcAuto22A.h"

namespace {

struct BotaoQt {
  Botao botao;
  const char* rotulo;
  QMessageBox::ButtonRole papel;
};

// In the order the buttons are offered.
constexpr BotaoQt BotoesQt[] = {
    {mbSim, "&Sim", QMessageBox::YesRole},
    {mbNao, "&Não", QMessageBox::NoRole},
    {mbOK, "OK", QMessageBox::AcceptRole},
    {mbCancelar, "Cancelar", QMessageBox::RejectRole},
    {mbAbortar, "&Abortar", QMessageBox::RejectRole},
    {mbRepetir, "&Repetir", QMessageBox::AcceptRole},
    {mbIgnorar, "&Ignorar", QMessageBox::AcceptRole},
    {mbTodos, "&Todos", QMessageBox::YesRole},
    {mbNaoParaTodos, "N&ão para todos", QMessageBox::NoRole},
    {mbSimParaTodos, "Sim para &todos", QMessageBox::YesRole},
    {mbAjuda, "&Ajuda", QMessageBox::HelpRole},
};

QMessageBox::Icon Icone(TipoMensagem tipo) {
  switch (tipo) {
    case mtAviso:
      return QMessageBox::Warning;
    case mtErro:
      return QMessageBox::Critical;
    case mtInformacao:
      return QMessageBox::Information;
    case mtConfirmacao:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

QString Titulo(TipoMensagem tipo, const std::string& titulo) {
  if (!titulo.empty()) return QString::fromStdString(titulo);
  switch (tipo) {
    case mtAviso:
      return QStringLiteral("Aviso");
    case mtErro:
      return QStringLiteral("Erro");
    case mtInformacao:
      return QStringLiteral("Informação");
    case mtConfirmacao:
      return QStringLiteral("Confirmação");
    default:
      return QApplication::applicationDisplayName();
  }
}

// "\r\n" and a lone "\r" are the messages' line breaks.
QString Texto(const std::string& texto) {
  QString resultado = QString::fromStdString(texto);
  resultado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  resultado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return resultado;
}

const char* Evento(Som som) {
  switch (som) {
    case Som::Aviso:
      return "dialog-warning";
    case Som::Erro:
      return "dialog-error";
    case Som::Informacao:
      return "dialog-information";
    case Som::Predefinido:
      return "message";
    case Som::Bip:
      break;
  }
  return "bell";
}

}  // namespace

InteracaoQt::InteracaoQt() {
  // Without a screen (tests, the offscreen platform) nobody hears a sound.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  if (ca_context_create(&sons_) != CA_SUCCESS) sons_ = nullptr;
}

InteracaoQt::~InteracaoQt() {
  if (sons_) ca_context_destroy(sons_);
}

Botao InteracaoQt::mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                            const std::string& titulo, Botao omissao) {
  QMessageBox caixa(Icone(tipo), Titulo(tipo, titulo), Texto(texto), QMessageBox::NoButton,
                    QApplication::activeWindow());
  std::map<const QAbstractButton*, Botao> respostas;
  for (const BotaoQt& b : BotoesQt) {
    if (!(botoes & b.botao)) continue;
    QPushButton* botao = caixa.addButton(QString::fromUtf8(b.rotulo), b.papel);
    respostas[botao] = b.botao;
    if (b.botao == omissao) caixa.setDefaultButton(botao);
  }
  if (respostas.empty())
    respostas[caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)] = mbOK;
  caixa.exec();
  // Closing the box without a button is a cancel.
  const auto resposta = respostas.find(caixa.clickedButton());
  return resposta == respostas.end() ? mbCancelar : resposta->second;
}

void InteracaoQt::som(Som som) {
  if (!sons_) return;
  ca_context_play(sons_, 0, CA_PROP_EVENT_ID, Evento(som), nullptr);
}

void InteracaoQt::acumulados(const AcumuladosMensais& acumulados) {
  TFormProcAuto22A painel(QApplication::activeWindow());
  painel.ConsultarAcumulados(acumulados);
}
