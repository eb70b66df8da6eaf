/*
 * Turns texts, amounts and dates into the fields of fixed-layout records and writes the finished
 * records to disk. A caller formats each field, joins the fields into a record and hands it to
 * acrescentar, which gathers everything in memory. GravarFicheiroFixo then checks the folder and
 * writes the gathered bytes in one go. The numeric forms all end in ComZeros, which pads, so
 * rounding is settled before it is reached.
 */
#include "statutory/RegistoFixo.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "shell/Ficheiros.h"
#include "shell/Texto.h"
#include "shell/TextoAscii.h"
#include "shell/Windows1252.h"

std::string TextoParaFicheiro(std::string_view utf8) {
  std::string texto;
  texto.reserve(utf8.size());
  for (char32_t c : ParaUtf32(utf8)) {
    const std::string caracter = ParaUtf8(std::u32string(1, c));
    const std::string byte = ParaWindows1252(caracter);
    // The control test comes first, so a tab becomes a blank whatever the code page gives. "?" is
    // read as the mark of a character without a byte, hence the separate test that lets a typed
    // question mark through.
    if (c < 0x20 || c == 0x7F)
      texto += ' ';
    else if (byte != "?" || c == U'?')
      texto += byte;
    else
      texto += ParaAscii(caracter);
  }
  return texto;
}

std::string Esquerda(std::string_view texto, int n) {
  std::string resultado(texto);
  if (static_cast<int>(resultado.size()) < n) resultado.append(n - resultado.size(), ' ');
  return resultado;
}

std::string Exactamente(std::string_view texto, int n) {
  // A negative width counts as 0, since as an unsigned length it would keep the whole text.
  return Esquerda(texto.substr(0, static_cast<std::size_t>(std::max(n, 0))), n);
}

namespace {

std::string ComZeros(std::int64_t valor, int n) {
  std::string algarismos = std::to_string(valor < 0 ? -valor : valor);
  if (static_cast<int>(algarismos.size()) < n) algarismos.insert(0, n - algarismos.size(), '0');
  // The sign is added after the padding: -5 with n = 3 gives "-005", four characters.
  return valor < 0 ? "-" + algarismos : algarismos;
}

}  // namespace

std::string Digitos(double valor, int decimais, int n) {
  double escalado = valor * std::pow(10.0, decimais);
  // 0.285 × 100 is 28.499999999999996 in binary: settle the product on its decimal reading
  // before the half is judged.
  escalado = std::round(escalado * 1e4) / 1e4;
  // For 0.285 with 2 decimals the settled product is 28.5, which llround takes to 29; unsettled it
  // would give 28.
  return ComZeros(std::llround(escalado), n);
}

std::string Centimos(double valor, int n) {
  return Digitos(valor, 2, n);
}

std::string Zeros(double valor, int n) {
  return Digitos(valor, 0, n);
}

Dezmilesimos EmDezmilesimos(double valor) {
  return std::llround(valor * 1e4);
}

// The argument's type picks the overload: 12350 as Dezmilesimos is 1.2350 and gives 124 cents,
// while 12350.0 as a double gives 1235000.
std::string Centimos(Dezmilesimos valor, int n) {
  // Half a cent is 50 ten-thousandths; it rounds away from zero.
  const Dezmilesimos centimos = (valor + (valor < 0 ? -50 : 50)) / 100;
  return ComZeros(centimos, n);
}

std::string Numero4(std::string_view texto) {
  const std::string numero = "0000" + AparaDireita(texto);
  return numero.substr(numero.size() - 4);
}

std::string AnoMesDia(Data data) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d%02d%02d", data.ano(), data.mes(), data.dia());
  return texto;
}

std::string AnoMes(Data data) {
  return AnoMesDia(data).substr(0, 6);
}

void FicheiroFixo::acrescentar(std::string_view registo) {
  bytes_ += registo;
  bytes_ += "\r\n";
  ++registos_;
}

std::string RecusaDaPasta(const std::filesystem::path& pasta) {
  std::error_code falha;
  // With the error code, is_directory reports a failed lookup as false instead of throwing, so an
  // unreachable folder gets the same refusal.
  if (pasta.empty() || !std::filesystem::is_directory(pasta, falha))
    return "A pasta de destino não existe: " + pasta.string() + ". Nada foi gravado.";
  return {};
}

ResultadoExportacao GravarFicheiroFixo(const std::filesystem::path& caminho,
                                       const FicheiroFixo& ficheiro) {
  ResultadoExportacao resultado;
  resultado.erro = RecusaDaPasta(caminho.parent_path());
  if (!resultado.erro.empty()) return resultado;
  if (!EscreverFicheiroAtomicamente(caminho, ficheiro.bytes())) {
    resultado.erro = "Não foi possível gravar o ficheiro " + caminho.string() +
                     " (pasta sem permissão de escrita, disco cheio ou ficheiro protegido). Um "
                     "ficheiro anterior com este nome ficou como estava.";
    return resultado;
  }
  resultado.ficheiro = caminho;
  resultado.registos = ficheiro.registos();
  return resultado;
}
