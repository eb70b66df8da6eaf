#include "online/EnderecosOnline.h"

#include "online/ServicosOnline.h"
#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"

EnderecosOnline LerEnderecosOnline(FicheiroIni& ini) {
  for (const auto& [chave, omissao] :
       {std::pair{chave::EnderecoServidor, EnderecosOnline::ServidorOmissao},
        std::pair{chave::PaginaSuporteRemoto, EnderecosOnline::PaginaOmissao}}) {
    if (!ini.existe(secao::ServicosOnline, chave))
      ini.gravarTexto(secao::ServicosOnline, chave, omissao);
  }
  EnderecosOnline enderecos;
  enderecos.servidor =
      BaseDoServidor(ini.lerTexto(secao::ServicosOnline, chave::EnderecoServidor, ""))
          .value_or(EnderecosOnline::ServidorOmissao);
  enderecos.pagina = ini.lerTexto(secao::ServicosOnline, chave::PaginaSuporteRemoto,
                                  EnderecosOnline::PaginaOmissao);
  return enderecos;
}
