#include "shell/Opcoes.h"

#include <map>

#include "shell/Menus.h"

namespace {

Accao Propria(int opcao) {
  return {.tipo = Accao::Tipo::Propria, .numero = opcao};
}

// The dialogs of the maps and processing menus, by option.
const std::map<int, Accao>& DialogosDasOpcoes() {
  static const std::map<int, Accao> dialogos = {
      {301, Accao::DoDialogo("TFormMapaFolhaVenc")},
      {302, Accao::DoDialogo("TFormMapaContab")},
      {303, Accao::DoDialogo("TFormMapaSegSocial")},
      {304, Accao::DoDialogo("TFormMapaLiqIRS")},
      {305, Accao::DoDialogo("TFormTransfBanco")},
      {306, Accao::DoDialogo("TFormMapaSindicato")},
      {307, Accao::DoDialogo("TFormMapaLiqTX2011")},
      {308, Accao::DoDialogo("TFormMapaAlteraMensais")},
      {309, Accao::DoDialogo("TFormMapaQuadrosPessoal")},
      {310, Accao::DoDialogo("TFormMapaAcumMensais")},
      {311, Accao::DoDialogo("TFormMapaSeguro")},
      {312, Accao::DoDialogo("TFormMapaFerias")},
      {313, Accao::DoDialogo("TFormMapaAbonosFaltas")},
      {350, Accao::DoDialogo("TFormRecibos")},
      {360, Accao::DoDialogo("TFormMapaFuncionarios")},
      {380, Accao::DoDialogo("TFormProcEspecial", " ", 20)},
      {510, Accao::DoDialogo("TfmBackupsTBX", "Seguranças")},
      {520, Accao::DoDialogo("TFormIndexar", "Manutenção")},
      {530, Accao::DoDialogo("TFormConfigurar", "Configuração")},
  };
  return dialogos;
}

bool EPropria(int numero) {
  switch (numero) {
    case 541:
    case 542:
    case 543:
    case 549:
    case 599:
    case 610:
    case 620:
    case 630:
    case 991:
    case 2191:
    case 2194:
    case 2197:
    case 2198:
    case 2199:
    case 9001:
    case 9999:
      return true;
    default:
      return (numero >= 641 && numero <= 644) || (numero >= 651 && numero <= 654) ||
             GrupoDaOpcao(numero) != nullptr;
  }
}

}  // namespace

Accao AccaoDaOpcao(int numero) {
  if (numero == 109) return Accao::DaPagina(23);  // there is no page 9
  if (numero >= 100 && numero <= 123) return Accao::DaPagina(numero - 100);
  if (const auto dialogo = DialogosDasOpcoes().find(numero); dialogo != DialogosDasOpcoes().end()) {
    return dialogo->second;
  }
  if (numero >= 300 && numero <= 399) return Accao::DoDialogo("");
  switch (numero) {
    case 560:
      return Accao::DaOpcao(2198);
    case 570:
      return Accao::DaPagina(19);
    case 660:
      return Accao::DaOpcao(2191);
    default:
      break;
  }
  return EPropria(numero) ? Propria(numero) : Accao{};
}
