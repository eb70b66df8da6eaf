#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "reports/ui/MedidasTexto.h"
#include "reports/ui/ModeloMapa.h"
#include "reports/ui/Paginacao.h"
#include "reports/ui/Relatorio.h"

class QPainter;

// What a report holds: its template, the data it is given and the first pass's result.
struct Relatorio::Estado {
  std::string texto;
  QString nomeFicheiro = "sem nome";
  relatorio::Modelo modelo;
  FontesMapa fontes;
  VariaveisMapa variaveis;

  std::vector<relatorio::Soma> somas;
  relatorio::Resumo resumo;
  bool preparado = false;
  relatorio::Medidas medidas;

  // The first pass, unless it is done for the template and data as they are.
  void preparar();
  // Paints pages desde..ate on a painter whose origin is the page's corner.
  void pintar(QPainter& painter, double pontosPorPolegada, int desde, int ate,
              const std::function<void()>& novaPagina);
  QString documento() const;
};
