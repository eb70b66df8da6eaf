/*
 * Proposes and checks firm numbers, starts a new firm's row and copies its address to the head
 * office. Numbers are text of three digits with leading zeros, so that text order equals numeric
 * order; typed input goes through NumeroFirmaCompleto before RecusaDoNumeroFirma. AcrescentarFirma
 * does not test whether the number is taken, so that check comes first.
 */
#include "masterdata/Firmas.h"

#include "shell/Texto.h"
#include "storage/BaseDados.h"
#include "storage/Codigos.h"
#include "storage/Esquema.h"
#include "storage/Tabela.h"

namespace {

constexpr int MaiorNumeroFirma = 999;

std::string TresDigitos(int numero) {
  // The remainder keeps a non-negative number within three digits, so the subtraction below cannot
  // wrap around: 7 gives "007".
  std::string texto = std::to_string(numero % 1000);
  return std::string(3 - texto.size(), '0') + texto;
}

int NumeroDaFirma(const Valor& codigo) {
  return InteiroDoTexto(codigo.comoTexto()).value_or(0);
}

}  // namespace

std::string ProporNumeroFirma(const BaseDados& comum) {
  Instrucao maiores = comum.preparar("SELECT CODI FROM firm ORDER BY CODI DESC LIMIT 2");
  int numero = 0;
  if (maiores.passo()) {
    numero = NumeroDaFirma(maiores.coluna(0));
    // With 999 and 012 the second row counts, and 013 is proposed. With 999 alone the number stays
    // 999 and the search below starts at 001.
    if (numero == 999 && maiores.passo()) numero = NumeroDaFirma(maiores.coluna(0));
  }
  // The lookup matters when 998 and 999 both exist: 998 + 1 is within range but taken.
  if (numero < MaiorNumeroFirma && !ExisteFirma(comum, TresDigitos(numero + 1))) {
    return TresDigitos(numero + 1);
  }
  for (int livre = 1; livre <= MaiorNumeroFirma; ++livre) {
    if (!ExisteFirma(comum, TresDigitos(livre))) return TresDigitos(livre);
  }
  return TresDigitos(0);
}

std::string RecusaDoNumeroFirma(const BaseDados& comum, const std::string& numero) {
  const bool tresDigitos =
      numero.size() == 3 && numero.find_first_not_of("0123456789") == std::string::npos;
  if (!tresDigitos || numero == TresDigitos(0)) {
    return "O número da firma tem de ser um número de 001 a 999.";
  }
  if (ExisteFirma(comum, numero)) return "Já existe uma firma com esse número";
  return {};
}

std::string NumeroFirmaCompleto(std::string_view digitado) {
  std::string numero = AparaDireita(std::string(digitado));
  // Only short text is padded. "1234" stays as it is and is refused for its length, and a blank
  // entry becomes "000", refused as well.
  if (numero.size() < 3) numero.insert(0, 3 - numero.size(), '0');
  return numero;
}

bool ExisteFirma(const BaseDados& comum, const std::string& codigo) {
  return ExisteCodigo(comum, "firm", Valor(codigo));
}

bool AcrescentarFirma(Tabela& firmas, const std::string& codigo) {
  if (!firmas.inserir()) return false;
  firmas.definir("CODI", Valor(codigo));
  firmas.definir("DIA_VENC", Valor(30.0));
  firmas.definir("DIA_ALIM", Valor(22.0));
  firmas.definir("VAL_DIUT", Valor(10.0));
  firmas.definir("DIA_ANTE", Valor(45));
  firmas.definir("CT_RECIB", Valor(1.0));
  return true;
}

bool CopiarMoradaParaSede(const Tabela& firma, Tabela& sede) {
  if (sede.vazia() || !sede.editar()) return false;
  for (const char* coluna :
       {"MORA", "LOCA", "CODP", "TELF", "TLFX", "DIST", "CONC", "FREG", "PRIN", "NPES"}) {
    Valor valor = firma.valor(coluna);
    // The head office keeps shorter telephone numbers than the firm: cut to what it keeps
    // rather than fail the whole copy.
    const Coluna* destino = sede.definicao().coluna(coluna);
    if (destino->largura > 0 && !valor.nulo()) {
      // Bringing the text to the exact column width cuts what is too long; the trim then removes
      // the blanks that padding added to shorter text.
      valor = Valor(AparaDireita(CompletarDireita(valor.comoTexto(), destino->largura)));
    }
    sede.definir(coluna, std::move(valor));
  }
  return sede.gravar();
}
