#include "online/ui/DescarregadorHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace {

// The code of a transfer Qt ended with an error.
int CodigoDoErro(QNetworkReply::NetworkError erro) {
  switch (erro) {
    case QNetworkReply::ContentNotFoundError:
      return codigo::NaoEncontrado;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
      return codigo::ErroDeLeitura;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return codigo::SemLigacao;
    default:
      // Every other answer of the server (access denied, a server error, a bad protocol).
      return codigo::OrigemNaoEncontrada;
  }
}

}  // namespace

int DescarregadorHttp::Descarregar(const std::string& base, const std::string& nome,
                                   const std::filesystem::path& pasta, std::int64_t tamanhoMaximo) {
  const QUrl origem(QString::fromStdString(base + nome), QUrl::StrictMode);
  const QString destino = QString::fromStdString((pasta / nome).string());
  if (aoComecar) aoComecar(origem, destino);
  int resultado = codigo::SemErro;
  std::error_code erro;
  if (!origem.isValid() ||
      (origem.scheme() != QLatin1String("http") && origem.scheme() != QLatin1String("https"))) {
    resultado = codigo::SemLigacao;
  } else if (std::filesystem::create_directories(pasta, erro); erro) {
    resultado = codigo::DestinoNaoGravado;
  } else {
    resultado = Transferir(origem, destino, std::min(tamanhoMaximo, limite));
  }
  if (aoTerminar) aoTerminar(resultado);
  return resultado;
}

void DescarregadorHttp::Cancelar() {
  cancelado_ = true;
  if (resposta_) resposta_->abort();
}

int DescarregadorHttp::Transferir(const QUrl& origem, const QString& destino,
                                  std::int64_t tamanhoMaximo) {
  QSaveFile ficheiro(destino);
  if (!ficheiro.open(QIODevice::WriteOnly)) return codigo::DestinoNaoGravado;

  QNetworkAccessManager rede;
  QNetworkRequest pedido(origem);
  pedido.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("CorvaPag"));
  pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  cancelado_ = false;
  int resultado = codigo::SemErro;
  qint64 recebidos = 0;
  qint64 total = -1;
  QEventLoop ciclo;
  QTimer silencio;
  silencio.setSingleShot(true);
  QNetworkReply* resposta = rede.get(pedido);
  resposta_ = resposta;
  const auto parar = [&](int codigo) {
    if (resultado == codigo::SemErro) resultado = codigo;
    resposta->abort();
  };
  QObject::connect(&silencio, &QTimer::timeout, &ciclo, [&] { parar(codigo::ErroDeLeitura); });
  QObject::connect(resposta, &QNetworkReply::metaDataChanged, &ciclo, [&] {
    silencio.start(silencioMaximo);
    const QVariant tamanho = resposta->header(QNetworkRequest::ContentLengthHeader);
    if (tamanho.isValid()) total = tamanho.toLongLong();
    if (total > tamanhoMaximo) parar(codigo::ErroDeLeitura);
  });
  QObject::connect(resposta, &QNetworkReply::readyRead, &ciclo, [&] {
    silencio.start(silencioMaximo);
    const QByteArray bloco = resposta->readAll();
    recebidos += bloco.size();
    if (recebidos > tamanhoMaximo) return parar(codigo::ErroDeLeitura);
    if (ficheiro.write(bloco) != bloco.size()) return parar(codigo::ErroDeEscrita);
    if (aoProgredir) aoProgredir(recebidos, total);
  });
  QObject::connect(resposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
  silencio.start(silencioMaximo);
  if (!resposta->isFinished()) ciclo.exec();
  silencio.stop();
  resposta_ = nullptr;

  if (cancelado_) {
    resultado = codigo::Cancelado;
  } else if (resultado == codigo::SemErro && resposta->error() != QNetworkReply::NoError) {
    resultado = CodigoDoErro(resposta->error());
  } else if (resultado == codigo::SemErro) {
    // What is left of the body, then its length against what the server announced.
    const QByteArray resto = resposta->readAll();
    recebidos += resto.size();
    if (recebidos > tamanhoMaximo) {
      resultado = codigo::ErroDeLeitura;
    } else if (ficheiro.write(resto) != resto.size()) {
      resultado = codigo::ErroDeEscrita;
    } else if (total >= 0 && recebidos != total) {
      resultado = codigo::ErroDeLeitura;
    } else if (recebidos == 0) {
      resultado = codigo::OrigemVazia;
    } else if (!ficheiro.commit()) {
      resultado = codigo::DestinoNaoGravado;
    }
  }
  delete resposta;
  // An uncommitted file takes its temporary with it.
  if (resultado != codigo::SemErro) ficheiro.cancelWriting();
  return resultado;
}
