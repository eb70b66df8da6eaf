#include "shell/Data.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "shell/Texto.h"

namespace {

using namespace std::chrono;

// 30/12/1899 is day 0 of the serial; 01/01/1970 is day 25569.
constexpr int DiasAte1970 = 25569;

year_month_day Calendario(std::int32_t serie) {
  return sys_days{days{serie - DiasAte1970}};
}

Data DaCalendario(year_month_day ymd) {
  return Data::DaSerie(sys_days{ymd}.time_since_epoch().count() + DiasAte1970);
}

}  // namespace

std::optional<Data> Data::DeDiaMesAno(int dia, int mes, int ano) {
  if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || ano < 1 || ano > 9999) return {};
  const year_month_day ymd{year{ano}, month{static_cast<unsigned>(mes)},
                           day{static_cast<unsigned>(dia)}};
  if (!ymd.ok()) return {};
  return DaCalendario(ymd);
}

Data Data::Hoje() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  return *DeDiaMesAno(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

std::optional<Data> Data::DoTexto(std::string_view texto) {
  texto = Aparado(texto);
  const auto barra1 = texto.find('/');
  if (barra1 == std::string_view::npos) return {};
  const auto barra2 = texto.find('/', barra1 + 1);
  if (barra2 == std::string_view::npos) return {};
  const auto diaTexto = texto.substr(0, barra1);
  const auto mesTexto = texto.substr(barra1 + 1, barra2 - barra1 - 1);
  const auto anoTexto = texto.substr(barra2 + 1);
  if (diaTexto.size() > 2 || mesTexto.size() > 2 || anoTexto.size() != 4) return {};
  const auto dia = InteiroDoTexto(diaTexto), mes = InteiroDoTexto(mesTexto),
             ano = InteiroDoTexto(anoTexto);
  if (!dia || !mes || !ano) return {};
  return DeDiaMesAno(*dia, *mes, *ano);
}

int Data::dia() const {
  return static_cast<int>(unsigned{Calendario(serie_).day()});
}
int Data::mes() const {
  return static_cast<int>(unsigned{Calendario(serie_).month()});
}
int Data::ano() const {
  return static_cast<int>(Calendario(serie_).year());
}

std::string Data::texto() const {
  const auto ymd = Calendario(serie_);
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", unsigned{ymd.day()}, unsigned{ymd.month()},
                static_cast<int>(ymd.year()));
  return texto;
}

Data InicioDoMes(Data data) {
  const auto ymd = Calendario(data.serie());
  return DaCalendario(ymd.year() / ymd.month() / 1);
}

Data FimDoMes(Data data) {
  const auto ymd = Calendario(data.serie());
  return DaCalendario(year_month_day{ymd.year() / ymd.month() / last});
}
