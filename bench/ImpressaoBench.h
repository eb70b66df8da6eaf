#pragma once

// What the print benchmarks share: the processed firm, the steps' clock, and the floor's page
// that draws texts straight with QPainter on a QPdfWriter.

#include <sys/resource.h>

#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <filesystem>

#include "FirmaBench.h"
#include "payroll/Processamento.h"

inline double MemoriaMaximaMb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The test firm with n employees, processed for the month.
inline Firma& FirmaProcessada(int n) {
  Firma& firma = FirmaCom(n);
  static std::map<int, bool> processadas;
  if (!processadas[n]) {
    ProcessamentoAutomatico(firma.dm(), firma.estado(), {DataDoMes, 30, 22, 1, 9999},
                            [](const std::string&) {});
    firma.estado().DataProcessamento = DataDoMes;
    firma.estado().NomeFirmaCorrente = "Firma de Teste, Lda.";
    firma.estado().NifFirmaCorrente = "5417000000";
    processadas[n] = true;
  }
  return firma;
}

// How long each step of a print took, in milliseconds.
struct Etapas {
  double dados = 0, paginacao = 0, pdf = 0;
};

inline double Desde(std::chrono::steady_clock::time_point& inicio) {
  const auto agora = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(agora - inicio).count();
  inicio = agora;
  return ms;
}

// The floor's page: an A4 PDF with one DejaVu Sans size, written straight, in millimetres.
struct FolhaDoChao {
  FolhaDoChao(const std::filesystem::path& pdf, double pontos)
      : escritor(QString::fromStdString(pdf.string())) {
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setResolution(1200);
    pintor.begin(&escritor);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSizeF(pontos);
    pintor.setFont(letra);
  }
  void texto(double x, double y, double largura, const std::string& texto, int alinhar) {
    const double mm = escritor.resolution() / 25.4;
    pintor.drawText(QRectF(x * mm, y * mm, largura * mm, 4.5 * mm), alinhar | Qt::AlignVCenter,
                    QString::fromStdString(texto));
  }
  QPdfWriter escritor;
  QPainter pintor;
};
