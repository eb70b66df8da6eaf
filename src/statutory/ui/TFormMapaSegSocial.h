#pragma once

#include <memory>
#include <string>

#include "reports/ui/DialogoDeMapa.h"

class CampoData;
class MapaSegSocial;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The monthly remuneration declaration for social security: the file "DRI_…" written in the
// destination folder, its paper listing, or INSS's remuneration file of the last date's month.
// The destination folder is a setting, read when the dialog is made and stored when it closes
// with a different folder.
class TFormMapaSegSocial final : public DialogoDeMapa {
  Q_OBJECT

 public:
  // The three destinations, in the order TipoMapaEdit offers them.
  enum Tipo { Ficheiro = 0, Listagem = 1, FicheiroINSS = 2 };

  TFormMapaSegSocial(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos);
  ~TFormMapaSegSocial() override;

 protected:
  void FormShow() override;
  void RzBitBtnImprimirClick() override;
  void FormClose() override;

 private:
  // The button's caption and the folder controls follow the destination.
  void TipoMapaEditChange();
  void RzCheckBoxOnlyTempClick();
  void RzBitBtnPastaClick();
  // The folder box's text, a relative one taken from the program folder.
  std::string Pasta() const;
  void GravarFicheiro();
  void GravarFicheiroINSS();
  void Avisar(const std::string& texto, bool erro);

  std::unique_ptr<MapaSegSocial> mapa_;
  std::string pastaGuardada_;  // the setting
  std::string pastaAoMostrar_;
  CampoData* dataIni_;
  CampoData* dataFim_;
  QButtonGroup* tipo_;
  QLineEdit* pasta_;
  QToolButton* procurar_;
  QCheckBox* soTemp_;
  QGroupBox* grupoNome_;
  QLabel* nome_;
};
