#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "online/Autenticidade.h"
#include "online/Descarregador.h"

// What the update check and remote support work with: the server, the downloader, the key
// that signs the information files, and the front end's ways of starting a program and of
// waiting with its windows painted.
struct ServicosOnline {
  std::string base;  // the download base, ending in "/"
  Descarregador& descarregador;
  ChavePublica chave = ChavePublicaDoPrograma();
  // Starts the program detached from this one; answers whether it started.
  std::function<bool(const std::filesystem::path&)> iniciar = {};
  // Lets pending window messages run for ms milliseconds.
  std::function<void(int ms)> esperar = {};
};

// The message of a result code, with "\r\n" line breaks; empty for the codes that end
// silently (901, -1 and the codes no table names). servidor names the server in message 6.
std::string MensagemDoCodigo(int codigo, const std::string& servidor);
// Warning for 0, information for 904, error otherwise.
int TipoDoCodigo(int codigo);
// Shows the code's message, if it has one.
void MostrarMensagemDoCodigo(int codigo, const std::string& servidor);

// Makes a verified program executable by its owner and starts it through servicos.iniciar,
// but only while its digest is still sha256; answers SemErro, or the code of what stopped it.
int IniciarVerificado(const ServicosOnline& servicos, const std::filesystem::path& programa,
                      const std::string& sha256);

// A server address as the downloads use it: http or https, a host, and a trailing "/";
// nothing when it is no such address.
std::optional<std::string> BaseDoServidor(const std::string& endereco);
