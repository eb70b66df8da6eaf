#include "online/ServidorHttpTeste.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdlib>
#include <stdexcept>

#include "support/PastaTemporaria.h"

namespace {

// TLS with a certificate of its own for 127.0.0.1, valid for a day; its files are needed only
// until they are read.
QSslConfiguration ConfiguracaoCifrada() {
  const PastaTemporaria pasta;
  const std::string chave = (pasta / "chave.pem").string();
  const std::string certificado = (pasta / "certificado.pem").string();
  const std::string comando =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
      chave + "' -out '" + certificado + "' 2>/dev/null";
  if (std::system(comando.c_str()) != 0) throw std::runtime_error("openssl req falhou");
  QFile ficheiroChave(QString::fromStdString(chave));
  ficheiroChave.open(QIODevice::ReadOnly);
  QSslConfiguration configuracao;
  configuracao.setPrivateKey(QSslKey(&ficheiroChave, QSsl::Ec));
  configuracao.setLocalCertificate(
      QSslCertificate::fromPath(QString::fromStdString(certificado)).value(0));
  if (configuracao.privateKey().isNull() || configuracao.localCertificate().isNull())
    throw std::runtime_error("certificado de teste ilegível");
  return configuracao;
}

}  // namespace

ServidorHttpTeste::ServidorHttpTeste(Protocolo protocolo) : protocolo_(protocolo) {
  QSslConfiguration tls;
  if (protocolo_ == Protocolo::Https) tls = ConfiguracaoCifrada();
  fio_.start();
  contexto_ = new QObject;
  contexto_->moveToThread(&fio_);
  QMetaObject::invokeMethod(
      contexto_,
      [this, &tls] {
        if (protocolo_ == Protocolo::Https) {
          auto* cifrado = new QSslServer(contexto_);
          cifrado->setSslConfiguration(tls);
          servidor_ = cifrado;
        } else {
          servidor_ = new QTcpServer(contexto_);
        }
        servidor_->listen(QHostAddress::LocalHost, 0);
        porta_ = servidor_->serverPort();
        // Ready connections: a TLS one once its handshake is over.
        QObject::connect(servidor_, &QTcpServer::pendingConnectionAvailable, servidor_, [this] {
          while (QTcpSocket* ligacao = servidor_->nextPendingConnection())
            Atender(ligacao);
        });
      },
      Qt::BlockingQueuedConnection);
}

ServidorHttpTeste::~ServidorHttpTeste() {
  QMetaObject::invokeMethod(
      contexto_, [this] { contexto_->deleteLater(); }, Qt::BlockingQueuedConnection);
  fio_.quit();
  fio_.wait();
}

std::string ServidorHttpTeste::base() const {
  return (protocolo_ == Protocolo::Https ? "https" : "http") + std::string("://127.0.0.1:") +
         std::to_string(porta_) + "/";
}

void ServidorHttpTeste::Definir(const std::string& nome, Resposta resposta) {
  const std::lock_guard bloqueio(guarda_);
  respostas_[nome] = std::move(resposta);
}

int ServidorHttpTeste::Pedidos(const std::string& nome) const {
  const std::lock_guard bloqueio(guarda_);
  const auto encontrado = pedidos_.find(nome);
  return encontrado == pedidos_.end() ? 0 : encontrado->second;
}

void ServidorHttpTeste::Atender(QTcpSocket* ligacao) {
  auto* pedido = new QByteArray;
  QObject::connect(ligacao, &QTcpSocket::disconnected, ligacao, [ligacao, pedido] {
    delete pedido;
    ligacao->deleteLater();
  });
  QObject::connect(ligacao, &QTcpSocket::readyRead, ligacao, [this, ligacao, pedido] {
    pedido->append(ligacao->readAll());
    if (!pedido->contains("\r\n\r\n") || pedido->isEmpty()) return;
    const QList<QByteArray> partes = pedido->left(pedido->indexOf("\r\n")).split(' ');
    pedido->clear();
    const std::string nome = partes.size() > 1 ? partes[1].mid(1).toStdString() : std::string();
    Resposta resposta{"", 404, Modo::Normal};
    {
      const std::lock_guard bloqueio(guarda_);
      ++pedidos_[nome];
      if (const auto encontrada = respostas_.find(nome); encontrada != respostas_.end())
        resposta = encontrada->second;
    }
    const QByteArray corpo = QByteArray::fromStdString(resposta.corpo);
    QByteArray cabecalho = "HTTP/1.1 " + QByteArray::number(resposta.estado) +
                           (resposta.estado == 200 ? " OK" : " Erro") + "\r\n";
    if (!resposta.local.empty())
      cabecalho += "Location: " + QByteArray::fromStdString(resposta.local) + "\r\n";
    if (resposta.modo != Modo::SemFim)
      cabecalho += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    cabecalho += "Connection: close\r\n\r\n";
    ligacao->write(cabecalho);
    switch (resposta.modo) {
      case Modo::Normal:
        ligacao->write(corpo);
        ligacao->disconnectFromHost();
        break;
      case Modo::FecharAMeio:
        ligacao->write(corpo.left(corpo.size() / 2));
        ligacao->flush();
        ligacao->disconnectFromHost();
        break;
      case Modo::Calar:
        ligacao->write(corpo.left(corpo.size() / 2));
        break;
      case Modo::SemFim: {
        // Another block each time the last one is written, up to 1 GiB.
        const QByteArray bloco(64 * 1024, 'x');
        auto* enviados = new qint64(0);
        QObject::connect(ligacao, &QObject::destroyed, [enviados] { delete enviados; });
        QObject::connect(ligacao, &QTcpSocket::bytesWritten, ligacao, [ligacao, bloco, enviados] {
          if (ligacao->bytesToWrite() > 0 || *enviados > (1ll << 30)) return;
          *enviados += bloco.size();
          ligacao->write(bloco);
        });
        ligacao->write(bloco);
        break;
      }
    }
  });
}
