#include "payroll/EdicaoMovimento.h"

#include "payroll/ProcAuto22A.h"
#include "shell/Interacao.h"
#include "shell/Numeros.h"

EdicaoMovimento::EdicaoMovimento(const ProcAuto22A& motor, const TabelasCalculo& tabelas,
                                 Data referencia, std::optional<std::size_t> linha)
    : motor_(&motor), tabelas_(&tabelas), referencia_(referencia), linha_(linha) {}

EdicaoMovimento EdicaoMovimento::Nova(const ProcAuto22A& motor, const TabelasCalculo& tabelas,
                                      Data referencia) {
  return EdicaoMovimento(motor, tabelas, referencia, std::nullopt);
}

EdicaoMovimento EdicaoMovimento::DaLinha(const ProcAuto22A& motor, const TabelasCalculo& tabelas,
                                         Data referencia, std::size_t linha,
                                         const Movimento& movimento) {
  EdicaoMovimento edicao(motor, tabelas, referencia, linha);
  edicao.codigo_ = movimento.MC_ABON.value_or(0);
  edicao.quantidade_ = movimento.MQUAN;
  edicao.valor_ = movimento.MVALO;
  edicao.total_ = movimento.MTOTA;
  edicao.sujeito_ = movimento.MVSUJ;
  edicao.Validar();
  return edicao;
}

void EdicaoMovimento::Validar() {
  if (codigo_ <= 0) return;
  const CodigoAbono* abono = tabelas_->abono(codigo_);
  if (!abono) {
    MostrarMensagem("Chave \"CodiEdit\" não encontrada em\r\n     TFormProcManualEdit.Validar",
                    mtErro, mbOK, "Tabela de Abonos");
    return;
  }
  grupo_ = abono->C_GRUP;
  tipo_ = abono->C_TIPO;
  quantidadeAberta_ = abono->Q_FORM == 1;
  valorAberto_ = abono->V_FORM == 1;
  quantidade_ = motor_->CalcQuantidade(abono->Q_FORM, quantidade_);
  valor_ = valorCalculado_ = motor_->CalcValorUnitario(*abono, valor_);
  total_ = Arredondar(2, quantidade_ * valor_);
}

void EdicaoMovimento::EscolherAbono(int codigo) {
  codigo_ = codigo;
  Validar();
}

void EdicaoMovimento::AlterarQuantidade(double quantidade) {
  quantidade_ = quantidade;
  Totalizar();
}

void EdicaoMovimento::AlterarValor(double valor) {
  valor_ = valor;
  Totalizar();
}

// A closed value input keeps the code's unit value, whatever the input shows.
void EdicaoMovimento::Totalizar() {
  total_ = Arredondar(2, quantidade_ * (valorAberto_ ? valor_ : valorCalculado_));
}

EdicaoMovimento::Recusa EdicaoMovimento::Gravar() {
  if (codigo_ == 0) {
    MostrarMensagem("O campo ABONO tem de ser preenchido !", mtErro, mbOK, "Campo obrigatório");
    return Recusa::SemAbono;
  }
  if (!(quantidade_ > 0)) {
    MostrarMensagem("O campo QUANTIDADE tem de ser preenchido !", mtErro, mbOK,
                    "Campo obrigatório");
    return Recusa::SemQuantidade;
  }
  const CodigoAbono* abono = tabelas_->abono(codigo_);
  if (!abono) {
    MostrarMensagem("O código de ABONO não foi encontrado na tabela !", mtErro, mbOK,
                    "Erro de procura");
    return Recusa::AbonoDesconhecido;
  }
  const double limite = abono->I_FORM != 0 ? motor_->CalcLimiteIsencao(*abono) : 0;
  sujeito_ =
      abono->I_FORM > 0 && valor_ > limite ? total_ - Arredondar(2, limite * quantidade_) : 0;
  return Recusa::Nenhuma;
}

Movimento EdicaoMovimento::movimento() const {
  Movimento m;
  m.MC_ABON = codigo_;
  m.MC_REND = 0;
  m.MC_GRUP = grupo_;
  m.MC_TIPO = tipo_;
  m.MQUAN = quantidade_;
  m.MVALO = valor_;
  m.MTOTA = total_;
  m.MVSUJ = sujeito_;
  m.MMREF = referencia_;
  return m;
}
