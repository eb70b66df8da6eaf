// What the file declares for the chosen month, line by line of the stored processings:
//
// - Every processing dated in the month counts: the automatic run, the special runs (holiday or
//   Christmas subsidy) and the manual changes. Each employee with a processing in the month gets
//   one record 10, in employee-number order.
// - Of a processing only the allowance (kind A) and discount or absence (kind B) lines whose code
//   has the box "INSS" ticked (SEGS in the code table) count, with the part of the line subject
//   to deductions. Allowances add, discounts and absences subtract. So a worker's base salary
//   plus other remunerations is exactly the base on which the month's INSS contributions were
//   computed.
// - Base salary: the lines of code 1 (monthly salary) less the absences of group 20 (days or
//   hours missed, unpaid leave, suspension).
// - Other remunerations: every other counted line, for example allowances, subsidies, overtime,
//   and less the counted discounts outside group 20.
// - A negative amount (absences above the salary) cannot be written in the file: the export
//   refuses and names the worker; so does any value too wide for its field.
// - Worker: INSS number from "Nº Beneficiário"; the new INSS number is not kept by the program
//   and goes as zeros; category: the category's personnel-tables code; contract start and end:
//   the employee record's dates when they fall within the month, blanks otherwise.
// - Employer: INSS number from the head office's "Numero de Contribuinte INSS" (a firm without
//   one is refused), NIF and name from the firm record, municipality code 0; normal file.
// - Totals: the number of records 10 and the sums of their two amounts; the preparer's name and
//   e-mail from the settings.
// - Texts are plain ASCII, names in capitals: "João" is written "JOAO" (see ParaAscii).
#include "statutory/FolhaINSS.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "shell/Ficheiros.h"
#include "statutory/LayoutFolhaINSS.h"
#include "storage/BaseDados.h"

namespace {

constexpr int CodigoVencimento = 1;
constexpr int GrupoFaltas = 20;
constexpr std::string_view FicheiroNormal = "N";
constexpr std::string_view NadaGravado = " Nada foi gravado.";

struct Trabalhador {
  int codigo = 0;
  std::int64_t base = 0;    // cents
  std::int64_t outras = 0;  // cents
};

std::string TextoMes(Data mes) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%04d", mes.mes(), mes.ano());
  return texto;
}

std::int64_t Centimos(double valor) {
  return std::llround(valor * 100);
}

// The month's counted lines, summed by employee; a failed read leaves its message in erro.
std::vector<Trabalhador> Remuneracoes(BaseDados& comum, BaseDados& firma, Data mes,
                                      std::string& erro) {
  std::set<int> codigosINSS;
  Instrucao codigos = comum.preparar("SELECT CODI FROM abon WHERE SEGS");
  while (codigos.passo())
    codigosINSS.insert(static_cast<int>(codigos.coluna(0).comoInteiro()));

  std::vector<Trabalhador> trabalhadores;
  Instrucao linhas = firma.preparar(
      "SELECT C_FUNC, C_ABON, C_GRUP, C_TIPO, VSUJ FROM proc WHERE DATA BETWEEN ? AND ? "
      "AND C_TIPO IN ('A', 'B') ORDER BY C_FUNC");
  linhas.ligar({InicioDoMes(mes), FimDoMes(mes)});
  while (linhas.passo()) {
    const int codigo = static_cast<int>(linhas.coluna(0).comoInteiro());
    if (trabalhadores.empty() || trabalhadores.back().codigo != codigo)
      trabalhadores.push_back({codigo});
    if (!codigosINSS.contains(static_cast<int>(linhas.coluna(1).comoInteiro()))) continue;
    const std::int64_t valor =
        (linhas.coluna(3).comoTexto() == "A" ? 1 : -1) * Centimos(linhas.coluna(4).comoReal());
    const bool base = linhas.coluna(1).comoInteiro() == CodigoVencimento ||
                      linhas.coluna(2).comoInteiro() == GrupoFaltas;
    (base ? trabalhadores.back().base : trabalhadores.back().outras) += valor;
  }
  for (const Instrucao* leitura : {&codigos, &linhas}) {
    if (leitura->erro()) erro = "Erro ao ler os processamentos: " + leitura->erro().mensagem + ".";
  }
  return trabalhadores;
}

struct Empregador {
  std::string nome;
  ValoresINSS valores;
};

std::optional<Empregador> LerEmpregador(BaseDados& comum, BaseDados& firma,
                                        std::string_view firmaCorrente, std::string& erro) {
  Instrucao ficha = comum.preparar("SELECT NOME, NFiscal FROM firm WHERE CODI = ?");
  ficha.ligar(1, std::string(firmaCorrente));
  if (!ficha.passo()) {
    erro = "A firma " + std::string(firmaCorrente) + " não existe na lista de firmas.";
    return {};
  }
  Empregador empregador{ficha.coluna(0).comoTexto(), {}};
  Instrucao sede =
      firma.preparar("SELECT NCONTRIB FROM esta WHERE CODI = 1 ORDER BY rowid LIMIT 1");
  const std::string numero = sede.passo() ? sede.coluna(0).comoTexto() : std::string();
  if (numero.find_first_not_of(" 0") == std::string::npos) {
    erro = "A firma " + std::string(firmaCorrente) +
           " não tem o número de contribuinte INSS da sede (ficha da firma, \"Numero de "
           "Contribuinte INSS :\").";
    return {};
  }
  empregador.valores = {{DadoINSS::NumeroEmpregador, numero},
                        {DadoINSS::NifEmpregador, ficha.coluna(1).comoTexto()},
                        {DadoINSS::NomeEmpregador, empregador.nome},
                        {DadoINSS::TipoFicheiro, std::string(FicheiroNormal)}};
  return empregador;
}

// Reads an employee's record for DadosTrabalhador; prepared once for the whole file.
Instrucao LeituraDaFicha(BaseDados& firma) {
  return firma.preparar(
      "SELECT NOME, NSEGSOC, CONI, CONF, (SELECT CodigoQP FROM cate WHERE cate.CODI = "
      "func.C_CATE ORDER BY rowid LIMIT 1) FROM func WHERE CODI = ? ORDER BY rowid LIMIT 1");
}

// The employee's record values, or nothing when the employee is not on file.
std::optional<std::pair<std::string, ValoresINSS>> DadosTrabalhador(Instrucao& ficha,
                                                                    const Trabalhador& t,
                                                                    Data mes) {
  ficha.reiniciar();
  ficha.ligar(1, t.codigo);
  if (!ficha.passo()) return {};
  const auto noMes = [&](Data data) {
    return data >= InicioDoMes(mes) && data <= FimDoMes(mes) ? data : Data();
  };
  std::string nome = ficha.coluna(0).comoTexto();
  ValoresINSS valores = {{DadoINSS::NumeroTrabalhador, ficha.coluna(1).comoTexto()},
                         {DadoINSS::NomeTrabalhador, nome},
                         {DadoINSS::CategoriaProfissional, ficha.coluna(4).comoTexto()},
                         {DadoINSS::SalarioBase, t.base},
                         {DadoINSS::OutrasRemuneracoes, t.outras},
                         {DadoINSS::InicioContrato, noMes(ficha.coluna(2).comoData())},
                         {DadoINSS::FimContrato, noMes(ficha.coluna(3).comoData())}};
  return std::pair{std::move(nome), std::move(valores)};
}

// Appends the record and its line end; answers false, with the refusal in erro, when a value
// does not fit.
bool Acrescentar(std::string& ficheiro, std::span<const CampoINSS> campos,
                 const ValoresINSS& valores, std::string_view quem, std::string& erro) {
  const RegistoINSS registo = FormatarRegistoINSS(campos, valores);
  if (!registo.erro.empty()) {
    erro = std::string(quem) + ": " + registo.erro + ".";
    return false;
  }
  ficheiro += registo.linha + "\r\n";
  return true;
}

}  // namespace

ResponsavelFolhaINSS LerResponsavelFolhaINSS(const FicheiroIni& ini) {
  return {ini.lerTexto(secao::MapaSegurancaSocial, chave::NomeResponsavel, ""),
          ini.lerTexto(secao::MapaSegurancaSocial, chave::EmailResponsavel, "")};
}

std::string NomeFicheiroFolhaINSS(std::string_view numeroEmpregador, Data mes) {
  char anoMes[16];
  std::snprintf(anoMes, sizeof anoMes, "%04d%02d", mes.ano(), mes.mes());
  return std::string(numeroEmpregador) + anoMes + "0.txt";
}

ResultadoFolhaINSS ExportarFolhaINSS(BaseDados& comum, BaseDados& firma,
                                     std::string_view firmaCorrente,
                                     const PedidoFolhaINSS& pedido) {
  ResultadoFolhaINSS resultado;
  std::string& erro = resultado.erro;
  const auto recusar = [&]() {
    erro += NadaGravado;
    return resultado;
  };
  std::error_code falha;
  if (!std::filesystem::is_directory(pedido.pasta, falha)) {
    erro = "A pasta de destino não existe: " + pedido.pasta.string() + ".";
    return recusar();
  }
  auto empregador = LerEmpregador(comum, firma, firmaCorrente, erro);
  if (!empregador) return recusar();
  const std::vector<Trabalhador> trabalhadores = Remuneracoes(comum, firma, pedido.mes, erro);
  if (!erro.empty()) return recusar();
  if (trabalhadores.empty()) {
    erro = "Não há processamentos em " + TextoMes(pedido.mes) + ".";
    return recusar();
  }

  std::string ficheiro;
  empregador->valores[DadoINSS::MesReferencia] = InicioDoMes(pedido.mes);
  if (!Acrescentar(ficheiro, RegistoINSS00(), empregador->valores,
                   "Firma " + std::string(firmaCorrente) + " (" + empregador->nome + ")", erro))
    return recusar();
  std::int64_t totalBase = 0, totalOutras = 0;
  Instrucao ficha = LeituraDaFicha(firma);
  for (const Trabalhador& t : trabalhadores) {
    const std::string quem = "Funcionário " + std::to_string(t.codigo);
    const auto dados = DadosTrabalhador(ficha, t, pedido.mes);
    if (!dados) {
      erro = quem + ": tem processamentos em " + TextoMes(pedido.mes) +
             " mas não existe na ficha de funcionários.";
      return recusar();
    }
    if (!Acrescentar(ficheiro, RegistoINSS10(), dados->second, quem + " (" + dados->first + ")",
                     erro))
      return recusar();
    totalBase += t.base;
    totalOutras += t.outras;
  }
  const ValoresINSS totais = {
      {DadoINSS::NumeroRegistos10, static_cast<std::int64_t>(trabalhadores.size())},
      {DadoINSS::TotalSalariosBase, totalBase},
      {DadoINSS::TotalOutrasRemuneracoes, totalOutras},
      {DadoINSS::NomeResponsavel, pedido.responsavel.nome},
      {DadoINSS::EmailResponsavel, pedido.responsavel.email}};
  if (!Acrescentar(ficheiro, RegistoINSS99(), totais,
                   "Responsável pelo ficheiro (definições do Mapa para o INSS)", erro))
    return recusar();

  // The name carries the employer's number as the header writes it.
  const std::string numero(CampoDoRegisto(RegistoINSS00(), DadoINSS::NumeroEmpregador, ficheiro));
  const std::filesystem::path caminho = pedido.pasta / NomeFicheiroFolhaINSS(numero, pedido.mes);
  if (!EscreverFicheiroAtomicamente(caminho, ficheiro)) {
    erro = "Não foi possível gravar o ficheiro " + caminho.string() +
           " (pasta sem permissão de escrita, disco cheio ou ficheiro protegido). Um ficheiro "
           "anterior com este nome ficou como estava.";
    return recusar();
  }
  resultado.ficheiro = caminho;
  resultado.trabalhadores = static_cast<int>(trabalhadores.size());
  return resultado;
}
