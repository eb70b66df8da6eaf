#pragma once

#include <QThread>
#include <map>
#include <mutex>
#include <string>

class QTcpServer;

// A small HTTP server on 127.0.0.1 for the download tests, answering GET requests from its own
// thread (so that a test may wait for a child process that talks to it). A path it was not
// given answers 404.
class ServidorHttpTeste {
 public:
  // Https: TLS with a self-signed certificate made for the server (by the openssl command),
  // which no client trusts.
  enum class Protocolo { Http, Https };
  enum class Modo {
    Normal,       // the whole body, then the connection closes
    FecharAMeio,  // announces the body's length, sends half of it and closes
    Calar,        // announces the body's length, sends half of it and says nothing more
    SemFim,       // sends without announcing a length until the client stops reading
  };
  struct Resposta {
    std::string corpo;
    int estado = 200;
    Modo modo = Modo::Normal;
    std::string local = {};  // a redirection's Location
  };

  explicit ServidorHttpTeste(Protocolo protocolo = Protocolo::Http);
  ~ServidorHttpTeste();
  ServidorHttpTeste(const ServidorHttpTeste&) = delete;
  ServidorHttpTeste& operator=(const ServidorHttpTeste&) = delete;

  // "http://127.0.0.1:PORT/" ("https://" for Https)
  std::string base() const;
  void Definir(const std::string& nome, Resposta resposta);
  // How many times the file was asked for.
  int Pedidos(const std::string& nome) const;

 private:
  void Atender(class QTcpSocket* ligacao);

  Protocolo protocolo_;
  QThread fio_;
  QObject* contexto_ = nullptr;  // lives in fio_, with the server and its connections
  QTcpServer* servidor_ = nullptr;
  quint16 porta_ = 0;
  mutable std::mutex guarda_;
  std::map<std::string, Resposta> respostas_;
  std::map<std::string, int> pedidos_;
};
