#include <gtest/gtest.h>

#include "shell/Texto.h"
#include "shell/TextoAscii.h"
#include "shell/Windows1252.h"

namespace {

TEST(Texto, CompletarDireitaDaExactamenteNCaracteres) {
  EXPECT_EQ(CompletarDireita("ABC", 5), "ABC  ");
  EXPECT_EQ(CompletarDireita("ABCDEF", 3), "ABC");
  EXPECT_EQ(CompletarDireita("ABC", 0), "");
  EXPECT_EQ(CompletarDireita("ABC", -4), "");
  EXPECT_EQ(CompletarDireita("", 2), "  ");
  // Accented letters count as one character each.
  EXPECT_EQ(CompletarDireita("Ção", 5), "Ção  ");
  EXPECT_EQ(CompletarDireita("Ação Social", 3), "Açã");
}

TEST(Texto, RepetirTexto) {
  EXPECT_EQ(RepetirTexto("ab", 3), "ababab");
  EXPECT_EQ(RepetirTexto("-", 1), "-");
  EXPECT_EQ(RepetirTexto("ab", 0), "");
  EXPECT_EQ(RepetirTexto("ab", -2), "");
}

TEST(Texto, AparaDireitaTiraBrancosEControlosDoFim) {
  EXPECT_EQ(AparaDireita("  abc \t\r\n"), "  abc");
  EXPECT_EQ(AparaDireita(std::string("x\0\x1f ", 4)), "x");
  EXPECT_EQ(AparaDireita("   "), "");
  EXPECT_EQ(AparaDireita("ção"), "ção");
}

TEST(Texto, Utf8InvalidoViraCaracterDeSubstituicao) {
  EXPECT_EQ(ParaUtf32("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(ParaUtf32("\xC0\xAF"), U"\uFFFD");  // overlong form of '/'
  EXPECT_EQ(ParaUtf8(ParaUtf32("€ ção 漢")), "€ ção 漢");
}

TEST(Windows1252, ConverteNosDoisSentidos) {
  EXPECT_EQ(ParaWindows1252("Segurança Social € ção"),
            "Seguran\xE7"
            "a Social \x80 \xE7\xE3o");
  EXPECT_EQ(DeWindows1252("Seguran\xE7"
                          "a \x80 \x9C \xFF"),
            "Segurança € œ ÿ");
  EXPECT_EQ(ParaWindows1252("漢 Ω"), "? ?");
  // The five bytes the code page leaves undefined survive a round trip.
  EXPECT_EQ(ParaWindows1252(DeWindows1252("\x81\x8D\x8F\x90\x9D")), "\x81\x8D\x8F\x90\x9D");
}

TEST(TextoAscii, LetrasPerdemOsAcentosEORestoFicaVisivel) {
  const struct {
    std::string_view utf8, ascii;
  } casos[] = {
      {"João da Conceição Gonçalves", "JOAO DA CONCEICAO GONCALVES"},
      {"Ærøskøbing Straße Œuvre Łódź Þór", "AEROSKOBING STRASSE OEUVRE LODZ THOR"},
      {"Ana\r\nPaula\tN", "ANA  PAULA N"},  // a line break cannot break a record
      {"“Zé” – Ω 漢 €", "\"ZE\" - ? ? ?"},
      {"a\xC3", "A?"},  // never a broken byte sequence
  };
  for (const auto& caso : casos)
    EXPECT_EQ(MaiusculasAscii(caso.utf8), caso.ascii) << caso.utf8;
  EXPECT_EQ(ParaAscii("rh.Gonçalves@Firma.ao"), "rh.Goncalves@Firma.ao");
}

}  // namespace
