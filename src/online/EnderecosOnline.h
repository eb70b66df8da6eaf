#pragma once

#include <string>

class FicheiroIni;

// The maker's addresses the online services use, from the settings ("Serviços on-line").
struct EnderecosOnline {
  static constexpr const char* ServidorOmissao = "https://www.corvanta.com/download/";
  static constexpr const char* PaginaOmissao = "https://www.corvanta.com/suporte-remoto/";

  std::string servidor;  // the download base, ending in "/"
  std::string pagina;    // the remote-support web page
};

// Reads both addresses, writing the defaults of missing keys so that they can be edited; a
// server address that is not an http or https address gives the default one.
EnderecosOnline LerEnderecosOnline(FicheiroIni& ini);
