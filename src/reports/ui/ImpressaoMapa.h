#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

class FonteLinhas;
class Mapas;
class QAbstractButton;
class Relatorio;
class TForm1;
class TFormTestGrid;
struct CargaMapa;
struct DescricaoMapa;

// How a map tells the user that its print failed: its own text and caption; without a text,
// the error's own message.
struct AvisoDeFalha {
  std::string texto;
  std::string titulo;
};

// The print of every map dialog, over the program's report frame: the busy window, the map's
// data and links, the template with its style, variables and datasets, then the preview (or, in
// the developer's modes, the designer or the query's rows). One for the program's life, a child
// of the main window.
class ImpressaoMapa final : public QObject {
  Q_OBJECT

 public:
  ImpressaoMapa(TForm1& principal, Mapas& mapas);
  ~ImpressaoMapa() override;

  Mapas& mapas() { return mapas_; }

  // Runs mapa's print; botao (the dialog's "&Imprimir") is disabled meanwhile. Whatever
  // happens, the busy window is closed, botao enabled again and every link undone before the
  // user is told of a failure: a template the renderer refuses by its own message, any other
  // error by aviso (or its own message).
  void Imprimir(const DescricaoMapa& mapa, QAbstractButton& botao, const AvisoDeFalha& aviso = {});

 private:
  // Loads the template with its style, variables and datasets, checks it and shows it.
  void Mostrar(const DescricaoMapa& mapa, const CargaMapa& carga, QWidget* dono);
  // The designer in design mode, else the preview; then the program folder is the working
  // directory again and the main window has the focus.
  void MostrarMapa(Relatorio& relatorio, const DescricaoMapa& mapa, const CargaMapa& carga,
                   QWidget* dono);
  // The developer's view of the query's rows, left open beside the program.
  void MostrarResultados(const std::string& legenda);

  TForm1& principal_;
  Mapas& mapas_;
  // The rows the grid shows, copied: they outlive the query, which closes with its dialog.
  std::unique_ptr<FonteLinhas> resultados_;
  std::unique_ptr<TFormTestGrid> grelha_;
};
