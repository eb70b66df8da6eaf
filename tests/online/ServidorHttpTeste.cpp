#include "online/ServidorHttpTeste.h"

#include <QTcpServer>
#include <QTcpSocket>

ServidorHttpTeste::ServidorHttpTeste() {
  fio_.start();
  contexto_ = new QObject;
  contexto_->moveToThread(&fio_);
  QMetaObject::invokeMethod(
      contexto_,
      [this] {
        servidor_ = new QTcpServer(contexto_);
        servidor_->listen(QHostAddress::LocalHost, 0);
        porta_ = servidor_->serverPort();
        QObject::connect(servidor_, &QTcpServer::newConnection, servidor_, [this] {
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
  return "http://127.0.0.1:" + std::to_string(porta_) + "/";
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
