// Help: the guide's window for the help buttons and F1, the about box, and the web and e-mail
// entries of the Ajuda menu.

#include <QDesktopServices>
#include <QToolButton>
#include <QUrl>

#include "shell/Ajuda.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/AjudaContextual.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormAcerca.h"

// Ajuda is created first because the option and button wired below reach it through MostrarAjuda.
void TForm1::LigarAjuda() {
  Ajuda = new AjudaContextual(*this);
  RegistarOpcao(610, [this] { MostrarAjuda(topico::Apresentacao); });
  // Built afresh for each showing and gone when it closes, unlike the dialogs CriarDialogos keeps.
  RegistarDialogo("TFormAcerca", [this] {
    TFormAcerca acerca(*this);
    return acerca.Mostrar();
  });
  for (int opcao : {641, 642, 643, 644, 651, 652, 653, 654}) {
    // opcao is captured by value, so each entry keeps its own number after the loop ends.
    RegistarOpcao(opcao, [this, opcao] { AbrirEndereco(opcao); });
  }
  if (auto* instrucoes = findChild<QToolButton*>(QStringLiteral("SpeedButtonAjuda"))) {
    connect(instrucoes, &QToolButton::clicked, this, [this] { MostrarAjuda(TopicoDoBotao(422)); });
  }
}

void TForm1::MostrarAjuda(std::string_view topico) {
  // Before LigarAjuda has run there is no help window and the request is dropped.
  if (Ajuda) Ajuda->AbrirTopico(topico);
}

void TForm1::AbrirEndereco(int opcao) {
  const std::string endereco = EnderecoDaOpcao(opcao, LerEnderecosInternet(Id.Ini()));
  const QUrl url(QString::fromStdString(endereco), QUrl::StrictMode);
  // StrictMode leaves a malformed address invalid instead of repairing it, and the || then skips
  // openUrl. Both failures end in the same message, which shows the address that was tried.
  if (!url.isValid() || !QDesktopServices::openUrl(url)) {
    MostrarMensagem("Não foi possível abrir o endereço\r\n" + endereco +
                        "\r\nVerifique o endereço na secção \"Internet\" do ficheiro " +
                        Id.NomePrograma + ".ini.",
                    mtAviso, mbOK, " Acesso à Internet");
  }
}
