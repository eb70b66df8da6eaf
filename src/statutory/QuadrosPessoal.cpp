/*
 * Writes a year's personnel tables as a fixed-layout text file. ExportarQuadrosPessoal reads the
 * firm, October's rows of the script, the establishments and the employees into one
 * DadosQuadrosPessoal; MontarQuadrosPessoal turns that into records in memory, without database or
 * disk, and the finished records are then saved. One erro text is passed by reference through the
 * readers and the record builders, and a non-empty one stops the work before the file is written.
 * The rows must arrive grouped by establishment and agreement, because records and order numbers
 * come from comparing a row with the one before it.
 */
#include "statutory/QuadrosPessoal.h"

#include <cctype>
#include <cstdio>
#include <system_error>

#include "reports/Mapas.h"
#include "shell/Texto.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Produtor = "Corvanta, Lda.";
constexpr std::string_view NomeDoPrograma = "Gestão de Pessoal CorvaPag";
// Starts with a blank because recusar appends it to a message that is already a finished sentence.
constexpr std::string_view NadaGravado = " Nada foi gravado.";
constexpr int Outubro = 10;

// Characters [desde, desde + n) of a text already in the file's code page (one byte each);
// fewer when the text is shorter.
std::string Parte(const std::string& texto, std::size_t desde, std::size_t n) {
  // The test on desde is needed because substr throws when the start lies beyond the end; a short
  // or empty postal code or telephone gives an empty part instead.
  return desde < texto.size() ? texto.substr(desde, n) : std::string();
}

// A postal code "1234-567 Place": its seven digits without the hyphen, and its place name.
std::string CodigoPostal(const std::string& codigo) {
  // Positions 0–3 and 5–7, skipping the hyphen at 4: "1234-567 Lisboa" gives "1234567". A code
  // typed without the hyphen would lose its fifth digit, so the stored form matters.
  return Parte(codigo, 0, 4) + Parte(codigo, 5, 3);
}
std::string LocalidadePostal(const std::string& codigo) {
  // The place starts at position 9, after the eight characters of the code and one blank, and at
  // most 15 characters of it are taken.
  return Parte(codigo, 9, 15);
}

// One record built field by field. Texts are converted to the file's code page before they are
// measured or cut. A number wider than its field stops the record: erro names who and the
// field.
class Registo {
 public:
  // erro is kept by reference and shared with the caller, so a record started after a failure
  // already finds it set. The string must outlive the Registo.
  Registo(std::string_view tipo, std::string quem, std::string& erro)
      : linha_(tipo), quem_(std::move(quem)), erro_(erro) {}

  // Added as it stands, neither converted nor measured: the caller must pass text that already has
  // its field's width and is in the file's code page.
  Registo& literal(std::string_view texto) {
    linha_ += texto;
    return *this;
  }
  // "left N": a longer text is written whole.
  Registo& esquerda(const std::string& texto, int n) {
    // Converting first matters for the width: in UTF-8 a letter such as "ã" takes two bytes, in
    // the file's code page one, so padding measured beforehand would come out short.
    linha_ += Esquerda(TextoParaFicheiro(texto), n);
    return *this;
  }
  // "exactly N" of a text already in the code page (a part of one).
  Registo& exactamente(const std::string& texto, int n) {
    // No conversion here, unlike esquerda: a text that went through TextoParaFicheiro must not go
    // through it twice.
    linha_ += Exactamente(texto, n);
    return *this;
  }
  // The number × 10^decimais, rounded, with leading zeros to n digits.
  Registo& zeros(double valor, int decimais, int n, std::string_view campo) {
    // A capital of 5000 with 2 decimals and 12 digits becomes 500000 and is written
    // "000000500000"; the file holds no decimal point, so decimais must match what the layout
    // expects for the field.
    return algarismos(Digitos(valor, decimais, n), n, campo);
  }
  // Takes an amount already in ten-thousandths, so that several amounts can be added exactly
  // before a single conversion to the digits of the field.
  Registo& centimos(Dezmilesimos valor, int n, std::string_view campo) {
    return algarismos(Centimos(valor, n), n, campo);
  }

  bool valido() const { return erro_.empty(); }
  // A reference into the record, which in the builders below is a temporary; they return
  // std::string by value, so the text is copied before the temporary ends. Returning a reference
  // or a view from them would dangle.
  const std::string& linha() const { return linha_; }

 private:
  Registo& algarismos(const std::string& texto, int n, std::string_view campo) {
    // Only the first number that is too wide is reported, since erro must still be empty. A head
    // count of 100000 in a 5-digit field gives six characters and the message "tem mais de 5
    // algarismos".
    if (static_cast<int>(texto.size()) > n && erro_.empty()) {
      erro_ = quem_ + ": " + std::string(campo) + " (" + texto + ") " +
              (texto.starts_with('-') ? std::string("é negativo")
                                      : "tem mais de " + std::to_string(n) + " algarismos") +
              " e não cabe no seu campo do ficheiro.";
    }
    // The text is added even when it is too wide, so the chain of calls can run to its end;
    // MontarQuadrosPessoal sees erro set and leaves the record out.
    linha_ += texto;
    return *this;
  }

  std::string linha_;
  std::string quem_;
  std::string& erro_;
};

// The order of the calls is the order of the fields, and the zeros hold the place of fields that
// get no data. The declared widths, with the record type, add up to 309 characters; adding,
// dropping or moving a call shifts what follows.
std::string Registo00(const DadosQuadrosPessoal& d, std::string& erro) {
  const FirmaQuadrosPessoal& f = d.firma;
  return Registo("00", "Firma " + f.codigo, erro)
      .esquerda(f.contacto, 100)
      .esquerda(f.telefone, 9)
      .literal("000000000")
      .literal("000000000")
      .esquerda(f.email, 60)
      .esquerda(std::string(Produtor), 60)
      .esquerda(std::string(NomeDoPrograma), 40)
      .esquerda("Versão " + d.versao, 20)
      .linha();
}

// The postal code is converted once and then split, which is why the place name goes in through
// literal, already padded by Esquerda. Telephone, activity and legal nature are cut by Parte to
// their field's width. Money is written with two decimals and percentages with one, so 100 %
// becomes "1000". The declared widths add up to 307 characters.
std::string Registo10(const DadosQuadrosPessoal& d, std::string& erro) {
  const FirmaQuadrosPessoal& f = d.firma;
  const std::string postal = TextoParaFicheiro(f.codigoPostal);
  return Registo("10", "Firma " + f.codigo, erro)
      .esquerda(f.nif, 9)
      .zeros(d.ano, 0, 4, "o ano")
      .esquerda(f.nome, 60)
      .esquerda(f.morada, 40)
      .esquerda(f.localidade, 20)
      .exactamente(CodigoPostal(postal), 7)
      .literal(Esquerda(LocalidadePostal(postal), 20))
      .exactamente(Parte(TextoParaFicheiro(f.telefone), 0, 9), 9)
      .literal("000000000")
      .esquerda(f.email, 60)
      .esquerda(f.codDisConFre, 6)
      .literal("000")
      .literal("000")
      .literal("000")
      .exactamente(Parte(TextoParaFicheiro(f.actividade), 0, 5), 5)
      .exactamente(Parte(TextoParaFicheiro(f.naturezaJuridica), 0, 2), 2)
      .zeros(f.anoConstituicao, 0, 4, "o ano de constituição")
      .zeros(f.pessoas, 0, 5, "o número de pessoas ao serviço")
      .zeros(f.capital, 2, 12, "o capital social")
      .zeros(f.capitalNacional, 1, 4, "a percentagem de capital privado nacional")
      .zeros(f.capitalEstrangeiro, 1, 4, "a percentagem de capital estrangeiro")
      .zeros(f.capitalPublico, 1, 4, "a percentagem de capital público")
      .zeros(f.vendas, 2, 12, "o volume de vendas")
      .linha();
}

std::string QuemEstabelecimento(const EstabelecimentoQuadrosPessoal& e) {
  return "Estabelecimento " + std::to_string(e.codigo) + " (" + e.nome + ")";
}

// The file numbers establishments from zero: code 1 is written "0000" and code 12 "0011". Records
// 30 and 40 subtract the same one, and the three must stay in step for the records to refer to
// each other. The e-mail is the firm's, as an establishment has none of its own.
std::string Registo20(const DadosQuadrosPessoal& d, const EstabelecimentoQuadrosPessoal& e,
                      std::string& erro) {
  const std::string postal = TextoParaFicheiro(e.codigoPostal);
  return Registo("20", QuemEstabelecimento(e), erro)
      .zeros(e.codigo - 1, 0, 4, "o código do estabelecimento")
      .esquerda(e.nome, 60)
      .esquerda(e.morada, 40)
      .esquerda(e.localidade, 20)
      .exactamente(CodigoPostal(postal), 7)
      .literal(Esquerda(LocalidadePostal(postal), 20))
      .exactamente(Parte(TextoParaFicheiro(e.telefone), 0, 9), 9)
      .literal("000000000")
      .esquerda(d.firma.email, 60)
      .exactamente(TextoParaFicheiro(e.codDisConFre), 6)
      .exactamente(Parte(TextoParaFicheiro(e.contribuinte), 0, 11), 11)
      .exactamente(Parte(TextoParaFicheiro(e.actividade), 0, 5), 5)
      .zeros(e.pessoas, 0, 5, "o número de pessoas ao serviço")
      .linha();
}

// The agreement code comes from the row, while the head count is the one stored for the whole
// establishment, not a count of the employees under this agreement.
std::string Registo30(const EstabelecimentoQuadrosPessoal& e, const std::string& irt,
                      std::string& erro) {
  return Registo("30", QuemEstabelecimento(e), erro)
      .zeros(e.codigo - 1, 0, 4, "o código do estabelecimento")
      .exactamente(TextoParaFicheiro(irt), 5)
      .literal("00")
      .literal("00000000")
      .literal("000000")
      .zeros(e.pessoas, 0, 5, "o número de pessoas ao serviço")
      .linha();
}

// Seniority and regular payments share one field, so they are added in ten-thousandths and
// formatted once. A situation code of "1" forces the contract field to "0"; otherwise the
// employee's contract code is written. A sex other than "M", an empty one included, is written
// "2".
std::string Registo40(const LinhaQuadrosPessoal& l, const FuncionarioQuadrosPessoal& f, int ordem,
                      std::string& erro) {
  char numero[8];
  // ordem comes from NumeracaoQuadrosPessoal, between 1 and 99, so it always fills exactly the two
  // characters of its field: 7 becomes "07".
  std::snprintf(numero, sizeof numero, "%02d", ordem);
  const std::string situacao = TextoParaFicheiro(f.situacao);
  return Registo("40", "Funcionário " + std::to_string(l.funcionario) + " (" + f.nome + ")", erro)
      .zeros(l.estabelecimento - 1, 0, 4, "o código do estabelecimento")
      .exactamente(TextoParaFicheiro(l.irt), 5)
      .literal(numero)
      .esquerda(f.nome, 40)
      .literal(AnoMes(f.nascimento))
      .literal(AnoMes(f.admissao))
      .literal(UltimaPromocao(f.promocao, f.admissao))
      .zeros(l.base, 2, 8, "a remuneração base de Outubro")
      .centimos(EmDezmilesimos(l.diuturnidades) + EmDezmilesimos(l.regulares), 8,
                "as diuturnidades e prestações regulares de Outubro")
      .zeros(l.extra, 2, 8, "o trabalho suplementar de Outubro")
      .zeros(l.irregulares, 2, 8, "as prestações irregulares de Outubro")
      .zeros(l.horasNormais, 0, 3, "as horas normais de Outubro")
      .zeros(l.horasExtra, 0, 3, "as horas suplementares de Outubro")
      .zeros(f.horasSemana, 1, 3, "o horário semanal")
      .literal(std::string(1, DigitoSituacao(l)))
      .exactamente(TextoParaFicheiro(f.categoria), 5)
      .exactamente(TextoParaFicheiro(f.profissao), 6)
      .exactamente(TextoParaFicheiro(f.habilitacoes), 3)
      .literal("000")
      .literal("0")
      .exactamente(situacao, 1)
      .exactamente(situacao == "1" ? std::string("0") : TextoParaFicheiro(f.contrato), 1)
      .literal("1")
      .literal(f.sexo == "M" ? "1" : "2")
      .literal("00000000000")
      .linha();
}

}  // namespace

char DigitoSituacao(const LinhaQuadrosPessoal& l) {
  // The tests run in order and the first match decides. Base 500 with 160 normal hours and 8 of
  // absence gives '1'; the same row without absence passes all three tests and ends as '0'.
  if (l.base > 0 && l.horasNormais > 0 && l.horasFalta > 0) return '1';
  // Anything below 1 counts as nothing, so a row whose only amount is 0.50 of overtime gives '2'.
  // Regular payments are not looked at: a row with nothing else also gives '2'.
  if (l.base < 1 && l.diuturnidades < 1 && l.extra < 1 && l.irregulares < 1 && l.horasNormais < 1 &&
      l.horasExtra < 1)
    return '2';
  // Reached only when some amount or hour count is at least 1. With no base pay and no normal
  // hours, 50 of overtime pay gives '3'.
  if (l.base < 1 && l.horasNormais < 1 && (l.diuturnidades > 0 || l.extra > 0 || l.irregulares > 0))
    return '3';
  return '0';
}

std::string UltimaPromocao(Data promocao, Data admissao) {
  // Equal dates are not earlier, so a promotion on the day of admission is written with its own
  // month. Admission in March 2010 and promotion in June 2012 give "201206".
  return promocao < admissao ? std::string("000000") : AnoMes(promocao);
}

// Keeps the last establishment and agreement between calls, so it must be called exactly once per
// row, in the order of the rows. The agreement is stored as a copy because the view passed in need
// not outlive the call. The empty irt_ makes the first call start a run whatever its arguments.
int NumeracaoQuadrosPessoal::seguinte(int estabelecimento, std::string_view irt) {
  if (estabelecimento != estabelecimento_ || !irt_ || *irt_ != irt) {
    estabelecimento_ = estabelecimento;
    irt_ = std::string(irt);
    numero_ = 0;
  }
  // The remainder wraps the count without ever giving 0: 98 is followed by 99, and 99 % 99 + 1 is
  // 1 again.
  numero_ = numero_ % 99 + 1;
  return numero_;
}

QuadrosPessoalMontado MontarQuadrosPessoal(const DadosQuadrosPessoal& d) {
  QuadrosPessoalMontado montado;
  std::string& erro = montado.erro;
  FicheiroFixo& ficheiro = montado.ficheiro;
  // The record is built as the argument, before the body runs, so an error found while building it
  // is already in erro when it is tested here. A false answer means the caller must stop.
  const auto acrescentar = [&](const std::string& registo) {
    if (erro.empty()) ficheiro.acrescentar(registo);
    return erro.empty();
  };
  // The || keeps record 10 from being built once record 00 has failed, so the message stays that
  // of the first failure.
  if (!acrescentar(Registo00(d, erro)) || !acrescentar(Registo10(d, erro))) return montado;

  // Every row's employee and establishment must be on file before anything is laid out.
  for (const LinhaQuadrosPessoal& l : d.linhas) {
    const std::string quem = "Funcionário " + std::to_string(l.funcionario);
    // The passes below fetch employees and establishments with at(), which throws on an unknown
    // code; this check turns that case into a message that names the worker.
    if (!d.funcionarios.contains(l.funcionario)) {
      erro = quem + ": tem processamentos em Outubro de " + std::to_string(d.ano) +
             " mas não existe na ficha de funcionários.";
      return montado;
    }
    if (!d.estabelecimentos.contains(l.estabelecimento)) {
      erro = quem + " (" + d.funcionarios.at(l.funcionario).nome + "): o estabelecimento " +
             std::to_string(l.estabelecimento) + " da sua ficha não existe.";
      return montado;
    }
  }

  int ultimoEstabelecimento = -99;
  std::optional<std::string> ultimoIrt;
  for (const LinhaQuadrosPessoal& l : d.linhas) {
    // A record 20 is written when the establishment differs from the previous row's; rows not
    // grouped by establishment would repeat it.
    if (l.estabelecimento != ultimoEstabelecimento) {
      ultimoEstabelecimento = l.estabelecimento;
      if (!acrescentar(Registo20(d, d.estabelecimentos.at(l.estabelecimento), erro)))
        return montado;
    }
    if (!ultimoIrt || *ultimoIrt != l.irt) {
      ultimoIrt = l.irt;
      if (!acrescentar(Registo30(d.estabelecimentos.at(ultimoEstabelecimento), l.irt, erro)))
        return montado;
    }
  }
  // A second pass over the same rows, so that the employee records follow all the establishment
  // and agreement records instead of mixing with them.
  NumeracaoQuadrosPessoal numeracao;
  for (const LinhaQuadrosPessoal& l : d.linhas) {
    const int ordem = numeracao.seguinte(l.estabelecimento, l.irt);
    if (!acrescentar(Registo40(l, d.funcionarios.at(l.funcionario), ordem, erro))) return montado;
  }
  return montado;
}

std::string NomeFicheiroQuadrosPessoal(std::string_view nif, int ano) {
  return std::string(nif) + "_" + std::to_string(ano) + ".txt";
}

fs::path PastaCopiaQuadrosPessoal(std::string_view unidadeWindows, int ano) {
  // Without this test an empty drive would give the relative path "QP2012/Empresas/", taken from
  // whatever folder the program is running in.
  if (unidadeWindows.empty()) return {};
  // The empty last part makes the path end in a separator, marking it as a folder.
  return fs::path(unidadeWindows) / ("QP" + std::to_string(ano)) / "Empresas" / "";
}

std::string RecusaDoAnoQuadrosPessoal(int ano) {
  if (ano >= AnoMinimoQuadrosPessoal && ano <= AnoMaximoQuadrosPessoal) return {};
  return "Ano inválido: " + std::to_string(ano) + " (de " +
         std::to_string(AnoMinimoQuadrosPessoal) + " a " + std::to_string(AnoMaximoQuadrosPessoal) +
         ").";
}

namespace {

// Why the firm's tax number cannot name the file: empty, or with a character that would
// change the folder the file goes to.
std::string RecusaDoNif(const FirmaQuadrosPessoal& firma) {
  const std::string quem = "A firma " + firma.codigo;
  if (firma.nif.empty())
    return quem +
           " não tem o número de contribuinte (NIF) na sua ficha; o nome do ficheiro "
           "leva-o.";
  // unsigned char is required: std::isalnum is undefined for the negative values a plain char can
  // hold for accented letters. Blanks, dots and separators are all refused, so LerFirma must trim
  // the number beforehand.
  for (unsigned char c : firma.nif) {
    if (!std::isalnum(c))
      return quem + " tem no número de contribuinte (\"" + firma.nif +
             "\") caracteres que não podem estar no nome de um ficheiro.";
  }
  return {};
}

bool LerFirma(BaseDados& comum, std::string_view codigo, FirmaQuadrosPessoal& f,
              std::string& erro) {
  // If a code is repeated, the record with the lowest rowid counts. The columns are read by
  // position further down, so this list and the two arrays of pointers must change together.
  Instrucao ficha = comum.preparar(
      "SELECT Contacto, TELF, EMail, NFiscal, NOME, MORA, LOCA, CODP, CodDisConFre, PRIN, JURI, "
      "ANOC, NPES, CAPI, CAPI_N, CAPI_E, CAPI_P, VEND FROM firm WHERE CODI = ? ORDER BY rowid "
      "LIMIT 1");
  ficha.ligar(1, std::string(codigo));
  // Set before the query is stepped because the "não existe" message below needs it.
  f.codigo = codigo;
  // passo answers false both when there is no such firm and when the reading fails; erro() tells
  // the two apart.
  if (!ficha.passo()) {
    erro = ficha.erro() ? "Erro ao ler a ficha da firma: " + ficha.erro().mensagem + "."
                        : "A firma " + f.codigo + " não existe na lista de firmas.";
    return false;
  }
  // Columns 0 to 10, in the order of the SELECT; coluna then carries on into the seven numbers,
  // columns 11 to 17.
  std::string* textos[] = {&f.contacto,     &f.telefone,   &f.email,           &f.nif,
                           &f.nome,         &f.morada,     &f.localidade,      &f.codigoPostal,
                           &f.codDisConFre, &f.actividade, &f.naturezaJuridica};
  int coluna = 0;
  for (std::string* texto : textos)
    *texto = ficha.coluna(coluna++).comoTexto();
  double* numeros[] = {&f.anoConstituicao,    &f.pessoas,        &f.capital, &f.capitalNacional,
                       &f.capitalEstrangeiro, &f.capitalPublico, &f.vendas};
  for (double* numero : numeros)
    *numero = ficha.coluna(coluna++).comoReal();
  // Padding on the right would otherwise be refused by RecusaDoNif and would end up inside the
  // file's name.
  f.nif = AparaDireita(f.nif);
  return true;
}

// The script's rows, read by column name from the frame's query.
std::vector<LinhaQuadrosPessoal> LerLinhas(Tabela& linhas) {
  // Keeps the order of the query, on which the grouping in MontarQuadrosPessoal rests. A query
  // without rows gives an empty list; a reading error is not reported here, LinhasDeOutubro asks
  // the table for it afterwards.
  std::vector<LinhaQuadrosPessoal> lidas;
  for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo()) {
    LinhaQuadrosPessoal l;
    l.funcionario = static_cast<int>(linhas.inteiro("R_FUNC"));
    l.estabelecimento = static_cast<int>(linhas.inteiro("R_ESTA"));
    l.irt = linhas.texto("R_IRT");
    l.base = linhas.real("V_BASE");
    l.diuturnidades = linhas.real("V_DIUT");
    l.regulares = linhas.real("V_REGU");
    l.extra = linhas.real("V_EXTR");
    l.irregulares = linhas.real("V_IRRE");
    l.horasNormais = linhas.real("H_NORM");
    l.horasExtra = linhas.real("H_EXTR");
    l.horasFalta = linhas.real("H_FALT");
    lidas.push_back(std::move(l));
  }
  return lidas;
}

// A reference table's codes and one text column of each, the first entry of a code counting.
std::map<int, std::string> Codigos(BaseDados& base, const std::string& tabela,
                                   const std::string& coluna, std::string& erro) {
  std::map<int, std::string> codigos;
  // Table and column names cannot be bound as parameters, so they are joined into the text; the
  // callers pass fixed names, never data.
  Instrucao leitura =
      base.preparar("SELECT CODI, " + coluna + " FROM " + tabela + " ORDER BY rowid");
  while (leitura.passo())
    codigos.try_emplace(static_cast<int>(leitura.coluna(0).comoInteiro()),
                        leitura.coluna(1).comoTexto());
  // The loop ends alike at the last row and on an error, hence the test after it. An earlier error
  // is kept, so the message shown is that of the first table that failed.
  if (leitura.erro() && erro.empty())
    erro = "Erro ao ler a tabela " + tabela + ": " + leitura.erro().mensagem + ".";
  return codigos;
}

std::map<int, EstabelecimentoQuadrosPessoal> LerEstabelecimentos(BaseDados& firma,
                                                                 std::string& erro) {
  std::map<int, EstabelecimentoQuadrosPessoal> estabelecimentos;
  Instrucao leitura = firma.preparar(
      "SELECT CODI, NOME, MORA, LOCA, CODP, TELF, CodDisConFre, NCONTRIB, PRIN, NPES FROM esta "
      "ORDER BY rowid");
  while (leitura.passo()) {
    EstabelecimentoQuadrosPessoal e;
    e.codigo = static_cast<int>(leitura.coluna(0).comoInteiro());
    int coluna = 1;
    // Columns 1 to 8, in the order of the SELECT; coluna is left at 9, which is the head count
    // read next.
    for (std::string* texto : {&e.nome, &e.morada, &e.localidade, &e.codigoPostal, &e.telefone,
                               &e.codDisConFre, &e.contribuinte, &e.actividade})
      *texto = leitura.coluna(coluna++).comoTexto();
    e.pessoas = leitura.coluna(coluna).comoReal();
    // try_emplace leaves an existing entry alone, so for a repeated code the first record counts.
    estabelecimentos.try_emplace(e.codigo, std::move(e));
  }
  if (leitura.erro() && erro.empty())
    erro = "Erro ao ler os estabelecimentos: " + leitura.erro().mensagem + ".";
  return estabelecimentos;
}

// The employees of the rows, each from its first record, with the codes of its category,
// profession, qualification, situation and contract looked up in their tables.
std::map<int, FuncionarioQuadrosPessoal> LerFuncionarios(
    BaseDados& comum, BaseDados& firma, const std::vector<LinhaQuadrosPessoal>& linhas,
    std::string& erro) {
  const auto categorias = Codigos(firma, "cate", "CodigoQP", erro);
  // Here, and for situations below, the column read is the code itself: the lookup returns the
  // code as text when the table has it, and an empty text when it does not.
  const auto contratos = Codigos(firma, "cont", "CODI", erro);
  const auto profissoes = Codigos(comum, "prof", "CodigoQP", erro);
  const auto habilitacoes = Codigos(comum, "habi", "CodigoQP", erro);
  const auto situacoes = Codigos(comum, "situ", "CODI", erro);
  const auto procurar = [](const std::map<int, std::string>& tabela, std::int64_t codigo) {
    const auto encontrado = tabela.find(static_cast<int>(codigo));
    return encontrado == tabela.end() ? std::string() : encontrado->second;
  };

  std::map<int, FuncionarioQuadrosPessoal> funcionarios;
  Instrucao ficha = firma.preparar(
      "SELECT NOME, NASC, CONI, ULTP, HORS, SEXO, C_CATE, C_PROF, C_HABI, C_SITU, C_CONT FROM "
      "func WHERE CODI = ? ORDER BY rowid LIMIT 1");
  for (const LinhaQuadrosPessoal& l : linhas) {
    // The statement is prepared once and run for each row; it has to be reset before a new value
    // can be bound.
    ficha.reiniciar();
    ficha.ligar(1, l.funcionario);
    // An employee without a record simply gets no entry; MontarQuadrosPessoal then refuses the
    // file with that worker's number.
    if (!ficha.passo()) continue;
    FuncionarioQuadrosPessoal f;
    f.nome = ficha.coluna(0).comoTexto();
    f.nascimento = ficha.coluna(1).comoData();
    f.admissao = ficha.coluna(2).comoData();
    f.promocao = ficha.coluna(3).comoData();
    f.horasSemana = ficha.coluna(4).comoReal();
    f.sexo = ficha.coluna(5).comoTexto();
    f.categoria = procurar(categorias, ficha.coluna(6).comoInteiro());
    f.profissao = procurar(profissoes, ficha.coluna(7).comoInteiro());
    f.habilitacoes = procurar(habilitacoes, ficha.coluna(8).comoInteiro());
    f.situacao = procurar(situacoes, ficha.coluna(9).comoInteiro());
    f.contrato = procurar(contratos, ficha.coluna(10).comoInteiro());
    funcionarios.try_emplace(l.funcionario, std::move(f));
  }
  if (ficha.erro() && erro.empty())
    erro = "Erro ao ler os funcionários: " + ficha.erro().mensagem + ".";
  return funcionarios;
}

// October's rows of the script, run through the report frame.
std::vector<LinhaQuadrosPessoal> LinhasDeOutubro(Mapas& mapas, int ano, std::string& erro) {
  DescricaoMapa mapa;
  mapa.titulo = TituloQuadrosPessoal;
  mapa.script = ScriptQuadrosPessoal;
  // The dates are dereferenced without a test, which relies on ExportarQuadrosPessoal having
  // refused years out of range first. October has 31 days in any year.
  mapa.parametros = {{"ParP_PROC_I", *Data::DeDiaMesAno(1, Outubro, ano)},
                     {"ParP_PROC_F", *Data::DeDiaMesAno(31, Outubro, ano)},
                     {"ParESTA", 0}};
  mapa.copiasComuns = {{"CS97", "abon"}, {"CS98", "irt"}};
  // Declared outside the try so that links made before a failure can still be undone after it.
  std::vector<Ligacao> ligacoes;
  std::vector<LinhaQuadrosPessoal> linhas;
  try {
    mapas.PrepararDados(mapa, ligacoes);
    Tabela& consulta = mapas.SQLMapas.linhas();
    // Clears any error left from earlier use, so that ultimoErro below speaks only of this
    // reading.
    consulta.esquecerErro();
    linhas = LerLinhas(consulta);
    if (consulta.ultimoErro())
      erro = "Erro ao ler as linhas do mapa: " + consulta.ultimoErro().mensagem + ".";
  } catch (const std::exception& falha) {
    erro = falha.what();
  }
  // Reached after success and after a caught failure alike. The links are undone first, while the
  // tables they join are still open.
  Mapas::DesfazerLigacoes(ligacoes);
  mapas.FecharMapa();
  return linhas;
}

}  // namespace

ResultadoQuadrosPessoal ExportarQuadrosPessoal(Mapas& mapas, std::string_view firmaCorrente,
                                               const PedidoQuadrosPessoal& pedido) {
  ResultadoQuadrosPessoal resultado;
  std::string& erro = resultado.exportacao.erro;
  // Adds the closing sentence to the reason already in erro, which is a reference into resultado,
  // and returns a copy of resultado.
  const auto recusar = [&]() {
    erro += NadaGravado;
    return resultado;
  };
  // Year, folder and firm are checked before the script runs, so a request that cannot succeed
  // costs no query over the processings.
  if (erro = RecusaDoAnoQuadrosPessoal(pedido.ano); !erro.empty()) return recusar();
  if (erro = RecusaDaPasta(pedido.pasta); !erro.empty()) return resultado;

  TDM& dm = mapas.DM;
  DadosQuadrosPessoal dados;
  dados.ano = pedido.ano;
  dados.versao = pedido.versao;
  if (!LerFirma(dm.DatabaseComum, firmaCorrente, dados.firma, erro)) return recusar();
  if (erro = RecusaDoNif(dados.firma); !erro.empty()) return recusar();

  dados.linhas = LinhasDeOutubro(mapas, pedido.ano, erro);
  if (!erro.empty()) return recusar();
  // Tested after erro, so that a failed reading is not reported as a month without processings.
  if (dados.linhas.empty()) {
    erro = "Não há processamentos em Outubro de " + std::to_string(pedido.ano) + ".";
    return recusar();
  }
  // Both readings run before the one test of erro: the readers write to it only while it is empty,
  // so the first failure is the one shown.
  dados.estabelecimentos = LerEstabelecimentos(dm.DatabaseFirma, erro);
  dados.funcionarios = LerFuncionarios(dm.DatabaseComum, dm.DatabaseFirma, dados.linhas, erro);
  if (!erro.empty()) return recusar();

  // The whole file is laid out in memory before anything is written, so a value that does not fit
  // leaves no partial file behind.
  QuadrosPessoalMontado montado = MontarQuadrosPessoal(dados);
  if (!montado.erro.empty()) {
    erro = montado.erro;
    return recusar();
  }
  const std::string nome = NomeFicheiroQuadrosPessoal(dados.firma.nif, pedido.ano);
  // Replaces the whole of exportacao, its erro included; the reference erro still names that same
  // member.
  resultado.exportacao = GravarFicheiroFixo(pedido.pasta / nome, montado.ficheiro);
  if (!resultado.exportacao.erro.empty() || pedido.pastaCopia.empty()) return resultado;

  // The copy into the official application's folder: where that folder is missing or cannot
  // take the file, there is simply no copy.
  std::error_code falha;
  // The form with an error_code does not throw, so a missing or unreachable folder just answers
  // false and the export still succeeds.
  if (fs::is_directory(pedido.pastaCopia, falha)) {
    const ResultadoExportacao copia =
        GravarFicheiroFixo(pedido.pastaCopia / nome, montado.ficheiro);
    // copia is filled only when the copy was written; its error is dropped and exportacao keeps
    // the result of the main file.
    if (copia.erro.empty()) resultado.copia = copia.ficheiro;
  }
  return resultado;
}
