#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

#include "online/Descarregador.h"

class QNetworkReply;

// Downloads over HTTP or HTTPS with Qt Network, running its own event loop until the
// transfer ends (the windows keep painting). The body goes to a temporary file beside the
// destination, renamed over it when complete. A transfer is stopped, and its file deleted,
// when the user cancels (901), when nothing arrives for silencioMaximo or the body grows past
// the size allowed (4, "Erro de leitura."), or when the connection breaks (4).
class DescarregadorHttp final : public Descarregador {
 public:
  int Descarregar(const std::string& base, const std::string& nome,
                  const std::filesystem::path& pasta,
                  std::int64_t tamanhoMaximo = TamanhoMaximo) override;
  // Stops the transfer under way, which then answers 901.
  void Cancelar();

  // With no byte for this long, the server is given up.
  std::chrono::milliseconds silencioMaximo{30000};
  // No transfer grows past this, whatever its caller allows.
  std::int64_t limite = TamanhoMaximo;

  // What a progress window follows: the start (the address and the destination file), the
  // bytes received of the total (-1 when the server does not say), and the end with its code.
  std::function<void(const QUrl& origem, const QString& destino)> aoComecar;
  std::function<void(qint64 recebidos, qint64 total)> aoProgredir;
  std::function<void(int codigo)> aoTerminar;

 private:
  int Transferir(const QUrl& origem, const QString& destino, std::int64_t tamanhoMaximo);

  QNetworkReply* resposta_ = nullptr;
  bool cancelado_ = false;
};
