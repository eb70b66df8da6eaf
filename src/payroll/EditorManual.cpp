#include "payroll/EditorManual.h"

#include <algorithm>

#include "shell/Definicoes.h"
#include "shell/Interacao.h"
#include "storage/TDM.h"

namespace {

bool DoTipo(const Movimento& m, char tipo) {
  return m.MC_TIPO.size() == 1 && m.MC_TIPO[0] == tipo;
}

// The nine columns of a work-table row, compared as stored.
bool Identicos(const Movimento& a, const Movimento& b) {
  return a.MMREF == b.MMREF && a.MC_ABON == b.MC_ABON && a.MC_REND == b.MC_REND &&
         a.MC_GRUP == b.MC_GRUP && a.MC_TIPO == b.MC_TIPO && a.MQUAN == b.MQUAN &&
         a.MVALO == b.MVALO && a.MTOTA == b.MTOTA && a.MVSUJ == b.MVSUJ;
}

std::vector<std::pair<int, std::string>> LerAbonos(BaseDados& comum) {
  std::vector<std::pair<int, std::string>> abonos;
  Instrucao leitura = comum.preparar("SELECT CODI, DESC FROM abon ORDER BY CODI");
  while (leitura.passo()) {
    abonos.emplace_back(static_cast<int>(leitura.coluna(0).comoInteiro()),
                        leitura.coluna(1).comoTexto());
  }
  return abonos;
}

ConfiguracaoCalculo Configuracao(const EstadoPrincipal& estado) {
  return {estado.ArredondamentoIRS, estado.CalculoFeriasNatal, estado.MinimoNacional};
}

}  // namespace

ResumoManual ResumoDe(const TabelaTrabalho& trabalho) {
  ResumoManual r;
  for (const Movimento& m : trabalho.linhas()) {
    if (DoTipo(m, 'A') || DoTipo(m, 'B')) {
      const bool abono = DoTipo(m, 'A');
      const double sinal = abono ? m.MTOTA : -m.MTOTA;
      if (m.MC_GRUP == (abono ? 1 : 20)) {
        r.Vencimento += sinal;
      } else if (m.MC_GRUP == (abono ? 2 : 21)) {
        r.Alimentacao += sinal;
      } else {
        r.Outros += sinal;
      }
    } else if (DoTipo(m, 'C') && m.MC_GRUP >= 30 && m.MC_GRUP <= 35) {
      switch (m.MC_GRUP) {
        case 30:
          r.INSS += m.MTOTA;
          break;
        case 31:
          r.IRT += m.MTOTA;
          break;
        case 33:
          r.Sindicato += m.MTOTA;
          break;
        case 34:
          r.Seguro += m.MTOTA;
          break;
        case 35:
          r.TaxaEspecial += m.MTOTA;
          break;
        default:  // the stamp duty counts in the total only
          break;
      }
      r.TotalDescontos += m.MTOTA;
    }
  }
  r.TotalAbonos = r.Vencimento + r.Alimentacao + r.Outros;
  r.AReceber = r.TotalAbonos - r.TotalDescontos;
  return r;
}

EditorManual::EditorManual(TDM& dm, const EstadoPrincipal& estado)
    : dm_(dm),
      estado_(estado),
      motor_(tabelas_, Configuracao(estado), dm.DatabaseFirma),
      lerProcessamento_(dm.DatabaseFirma.preparar(
          "SELECT MREF, C_ABON, C_REND, C_GRUP, C_TIPO, QUAN, VALO, TOTA, VSUJ FROM proc "
          "WHERE C_FUNC = ? AND DATA = ? ORDER BY rowid")),
      abonos_(LerAbonos(dm.DatabaseComum)) {
  tabelas_.carregar(dm.DatabaseComum, dm.DatabaseFirma);
}

std::string EditorManual::Descricao(int codigo) const {
  const auto abono =
      std::lower_bound(abonos_.begin(), abonos_.end(), std::pair<int, std::string>{codigo, {}});
  return abono != abonos_.end() && abono->first == codigo ? abono->second : std::string();
}

ErroBD EditorManual::Carregar() {
  modificado_ = false;
  const DadosFuncionario funcionario = DadosFuncionario::Do(dm_.TableFuncionarios);
  funcionario_ = funcionario.CODI;
  nome_ = funcionario.NOME;
  data_ = estado_.DataProcessamento;
  // Movements stored without a date would belong to no processing at all.
  if (data_.porDefinir()) {
    return {ebOutro,
            "Não há uma data de processamento escolhida: processe primeiro o mês ou escolha um "
            "dos processamentos efectuados."};
  }
  if (!dm_.TableFirmas.localizar("CODI", Valor(estado_.FirmaCorrente))) {
    return {ebOutro, "A firma " + estado_.FirmaCorrente + " não está na tabela de firmas."};
  }
  motor_.definirFirma(DadosFirma::Do(dm_.TableFirmas));
  motor_.definirFuncionario(funcionario);

  TabelaTrabalho& trabalho = motor_.trabalho();
  trabalho.limpar();
  lerProcessamento_.reiniciar();
  lerProcessamento_.ligar({Valor(funcionario_), Valor(data_)});
  while (lerProcessamento_.passo()) {
    const auto coluna = [this](int i) { return lerProcessamento_.coluna(i); };
    Movimento m;
    m.MMREF = coluna(0).comoData();
    if (!coluna(1).nulo()) m.MC_ABON = static_cast<int>(coluna(1).comoInteiro());
    m.MC_REND = static_cast<int>(coluna(2).comoInteiro());
    m.MC_GRUP = static_cast<int>(coluna(3).comoInteiro());
    m.MC_TIPO = coluna(4).comoTexto();
    m.MQUAN = coluna(5).comoReal();
    m.MVALO = coluna(6).comoReal();
    m.MTOTA = coluna(7).comoReal();
    m.MVSUJ = coluna(8).comoReal();
    trabalho.acrescentar(std::move(m));
  }
  ErroBD erro = lerProcessamento_.erro();
  lerProcessamento_.reiniciar();
  if (!erro) erro = motor_.AcumuladosDoMes();
  Refrescar();
  return erro;
}

void EditorManual::Refrescar() {
  visiveis_.clear();
  for (const Movimento& m : motor_.trabalho().linhas()) {
    if (DoTipo(m, 'A') || DoTipo(m, 'B')) visiveis_.push_back(m);
  }
  resumo_ = ResumoDe(motor_.trabalho());
}

std::optional<std::size_t> EditorManual::Localizar(std::optional<std::size_t> visivel) const {
  const std::vector<Movimento>& linhas = motor_.trabalho().linhas();
  if (visivel && *visivel < visiveis_.size()) {
    const auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const Movimento& m) {
      return Identicos(m, visiveis_[*visivel]);
    });
    if (linha != linhas.end()) return static_cast<std::size_t>(linha - linhas.begin());
  }
  MostrarMensagem("Não foi possível localizar o registo seleccionado !", mtErro, mbOK,
                  "Erro de acesso");
  return std::nullopt;
}

void EditorManual::Recalcular() {
  motor_.CalcDescontos();
  Refrescar();
  modificado_ = true;
}

EdicaoMovimento EditorManual::Inserir() const {
  return EdicaoMovimento::Nova(motor_, tabelas_, data_);
}

std::optional<EdicaoMovimento> EditorManual::Emendar(std::optional<std::size_t> visivel) const {
  const std::optional<std::size_t> linha = Localizar(visivel);
  if (!linha) return std::nullopt;
  return EdicaoMovimento::DaLinha(motor_, tabelas_, data_, *linha,
                                  motor_.trabalho().linhas()[*linha]);
}

void EditorManual::Concluir(const EdicaoMovimento& edicao) {
  TabelaTrabalho& trabalho = motor_.trabalho();
  if (edicao.linha()) {
    trabalho.substituir(*edicao.linha(), edicao.movimento());
  } else {
    trabalho.acrescentar(edicao.movimento());
  }
  Recalcular();
}

bool EditorManual::Apagar(std::optional<std::size_t> visivel) {
  const std::optional<std::size_t> linha = Localizar(visivel);
  if (!linha) return false;
  if (MostrarMensagem("Deseja apagar este Abono / Desconto ?", mtErro, mbSim | mbNao,
                      "Apagar registo", mbNao) != mbSim) {
    return false;
  }
  motor_.trabalho().remover(*linha);
  Recalcular();
  return true;
}

std::optional<std::size_t> EditorManual::PrimeiraDoGrupo(int grupo) const {
  const std::vector<Movimento>& linhas = motor_.trabalho().linhas();
  const auto linha = std::find_if(linhas.begin(), linhas.end(),
                                  [grupo](const Movimento& m) { return m.MC_GRUP == grupo; });
  if (linha == linhas.end()) return std::nullopt;
  return static_cast<std::size_t>(linha - linhas.begin());
}

ImpostosManuais EditorManual::Impostos() const {
  const std::vector<Movimento>& linhas = motor_.trabalho().linhas();
  ImpostosManuais impostos;
  if (const auto irt = PrimeiraDoGrupo(31)) impostos.IRT = linhas[*irt].MTOTA;
  if (const auto especial = PrimeiraDoGrupo(35)) impostos.TaxaEspecial = linhas[*especial].MTOTA;
  return impostos;
}

void EditorManual::AlterarImpostos(const ImpostosManuais& novos) {
  TabelaTrabalho& trabalho = motor_.trabalho();
  for (const auto& [grupo, valor] : {std::pair{31, novos.IRT}, std::pair{35, novos.TaxaEspecial}}) {
    const std::optional<std::size_t> linha = PrimeiraDoGrupo(grupo);
    if (!linha || trabalho.linhas()[*linha].MTOTA == valor) continue;
    Movimento imposto = trabalho.linhas()[*linha];
    imposto.MTOTA = valor;
    trabalho.substituir(*linha, std::move(imposto));
  }
  Refrescar();
  modificado_ = true;
}

std::string EditorManual::Observacoes() {
  Tabela& observacoes = dm_.TableObserv;
  if (!observacoes.procurarChave({Valor(funcionario_), Valor(data_)})) return {};
  return observacoes.texto("OBSS");
}

bool EditorManual::GravarObservacoes(const std::string& texto) {
  Tabela& observacoes = dm_.TableObserv;
  const bool existe = observacoes.procurarChave({Valor(funcionario_), Valor(data_)});
  if (!(existe ? observacoes.editar() : observacoes.inserir())) return false;
  if (!existe) {
    observacoes.definir("C_FUNC", Valor(funcionario_));
    observacoes.definir("DATA", Valor(data_));
  }
  observacoes.definir("OBSS", Valor(texto));
  if (observacoes.gravar()) return true;
  observacoes.cancelar();
  return false;
}

ErroBD EditorManual::Gravar() {
  Transaccao transaccao(dm_.DatabaseFirma);
  if (transaccao.erro()) return transaccao.erro();
  if (ErroBD erro = motor_.GravarMovimentos(funcionario_, data_, true)) return erro;
  ErroBD erro = transaccao.confirmar();
  dm_.TableProcess.refrescar();
  return erro;
}

ErroBD EditorManual::GravarSeModificado() {
  return modificado_ ? Gravar() : ErroBD{};
}

ErroBD EditorManual::Navegar(Navegacao para) {
  if (ErroBD erro = GravarSeModificado()) return erro;
  Tabela& funcionarios = dm_.TableFuncionarios;
  switch (para) {
    case Navegacao::Primeiro:
      funcionarios.primeiro();
      break;
    case Navegacao::Anterior:
      funcionarios.anterior();
      break;
    case Navegacao::Seguinte:
      funcionarios.proximo();
      break;
    case Navegacao::Ultimo:
      funcionarios.ultimo();
      break;
  }
  return Carregar();
}

ErroBD EditorManual::Sair() {
  if (ErroBD erro = GravarSeModificado()) return erro;
  motor_.trabalho().limpar();
  visiveis_.clear();
  return {};
}
