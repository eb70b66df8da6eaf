#include "online/ui/TFormActualizacao.h"

#include "online/ProcurarActualizacao.h"
#include "online/ui/ServicosDoPrograma.h"
#include "online/ui/TFormDescarregar.h"
#include "shell/TID.h"
#include "shell/ui/TForm1.h"

TFormActualizacao::TFormActualizacao(TForm1& principal, ChavePublica chave)
    : principal_(principal),
      chave_(chave),
      descarregador_(std::make_unique<TFormDescarregar>(&principal)) {}

TFormActualizacao::~TFormActualizacao() = default;

int TFormActualizacao::Mostrar() {
  ServicosOnline servicos = ServicosDoPrograma(principal_, *descarregador_, chave_);
  const TID& id = principal_.Id;
  const std::filesystem::path pasta = std::filesystem::path(id.PastaPrograma) / PastaActualizacao;
  return ProcurarActualizacao(servicos, id.BuildPrograma, true, pasta, IdActualizacao,
                              id.DataPublicacao, id.VersaoPrograma);
}
