#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A whole day, counted as the number of days since 30/12/1899 (the serial the stored data and
// the file layouts use). The zero date means "not set" and prints as 30/12/1899.
class Data {
 public:
  constexpr Data() = default;
  static constexpr Data DaSerie(std::int32_t serie) { return Data(serie); }
  // Empty when the day, month and year do not name a real day.
  static std::optional<Data> DeDiaMesAno(int dia, int mes, int ano);
  static Data Hoje();
  // Reads the short date format dd/mm/yyyy (one-digit day and month accepted).
  static std::optional<Data> DoTexto(std::string_view texto);

  constexpr std::int32_t serie() const { return serie_; }
  constexpr bool vazia() const { return serie_ == 0; }
  // Where a default is chosen, a serial of 100 or less counts as not set.
  constexpr bool porDefinir() const { return serie_ <= 100; }

  int dia() const;
  int mes() const;
  int ano() const;
  // The short date format dd/mm/yyyy.
  std::string texto() const;

  friend constexpr auto operator<=>(Data, Data) = default;

 private:
  constexpr explicit Data(std::int32_t serie) : serie_(serie) {}
  std::int32_t serie_ = 0;
};

Data InicioDoMes(Data data);
Data FimDoMes(Data data);
