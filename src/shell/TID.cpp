#include "shell/TID.h"

#include <filesystem>

#include "shell/Definicoes.h"
#include "shell/Pastas.h"
#include "shell/Sistema.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ProdutoCorvaPag = "CorvaPag";
const Data DataInicialDasCopias = *Data::DeDiaMesAno(1, 1, 2000);

bool Existe(const fs::path& caminho) {
  std::error_code erro;
  return fs::exists(caminho, erro);
}

bool ExisteOuCria(const fs::path& pasta) {
  std::error_code erro;
  return fs::is_directory(pasta, erro) || fs::create_directories(pasta, erro);
}

std::string SemSeparadorFinal(const std::string& pasta) {
  std::error_code erro;
  std::string normalizada = fs::absolute(pasta, erro).lexically_normal().string();
  while (normalizada.size() > 1 && normalizada.back() == '/')
    normalizada.pop_back();
  return normalizada;
}

// The build number is the publication date written yyyymmdd; it is shown as dd/mm/yyyy.
std::string DataDoBuild(std::int32_t build) {
  const std::string digitos = std::to_string(build);
  if (digitos.size() != 8) return digitos;
  return digitos.substr(6, 2) + "/" + digitos.substr(4, 2) + "/" + digitos.substr(0, 4);
}

bool Pertence(int grupo, GrupoDefinicoes deste) {
  return grupo == gdTodos || grupo == deste;
}

}  // namespace

Plataforma PlataformaActual(const std::string& pastaPrograma) {
  const Unidade unidade = UnidadeDe(pastaPrograma);
  return {.unidadePrograma = unidade.raiz,
          .tipoUnidade = unidade.tipo,
          .pastaDocumentos = PastaEspecial(cpDocumentos),
          .pastaTempSistema = PastaEspecial(cpTemporariaSistema),
          .unidadeWindows = UnidadeLocalDoUtilizador(),
          .nomeComputador = NomeDoComputador(),
          .nomeUtilizador = NomeDoUtilizadorWindows()};
}

TID::TID(std::string nomePrograma, std::int32_t build, std::string versao,
         const std::string& pastaPrograma)
    : TID(std::move(nomePrograma), build, std::move(versao), pastaPrograma,
          PlataformaActual(pastaPrograma)) {}

TID::TID(std::string nomePrograma, std::int32_t build, std::string versao,
         const std::string& pastaPrograma, const Plataforma& plataforma)
    : NomePrograma(std::move(nomePrograma)),
      VersaoPrograma(std::move(versao)),
      VersaoPrincipal(VersaoPrograma.substr(0, 1)),
      BuildPrograma(build),
      DataPublicacao(DataDoBuild(build)) {
  std::error_code erro;
  DataTrabalho = Data::Hoje();
  PastaInicial = fs::current_path(erro).string();

  PastaPrograma = SemSeparadorFinal(pastaPrograma);
  UnidadePrograma = plataforma.unidadePrograma;
  TipoUnidade = plataforma.tipoUnidade;
  PastaTemporaria = PastaPrograma + "/Temp";
  PastaSistema = "System";

  // The guide's contents page; the help window reads its pages where they are, a network
  // drive included.
  FicheiroAjuda = PastaSistema + "/Docs/index.html";

  ReporPastaPrograma();
  ModoProgramador = Existe(PastaPrograma + "/" + NomePrograma + ".map");
  TituloPrograma = NomePrograma == ProdutoCorvaPag ? "Gestão de Pessoal CorvaPag" : NomePrograma;
  PastaDados = "UserQvl";

  PastaDocumentos = plataforma.pastaDocumentos;
  PastaTempSistema = plataforma.pastaTempSistema;
  UnidadeWindows = plataforma.unidadeWindows;
  NomeComputador = plataforma.nomeComputador;
  NomeUtilizadorSistema = plataforma.nomeUtilizador;

  ResolverPastaTemporaria();

  // Every program of the product (the window and the command-line tool) shares one file.
  ini_ = std::make_unique<FicheiroIni>(PastaPrograma + "/" + NomePrograma + ".ini", "CorvaIni");
  CarregarDefinicoes(gdTodos);
}

TID::~TID() {
  std::error_code erro;
  fs::current_path(PastaInicial, erro);
}

void TID::ReporPastaPrograma() const {
  std::error_code erro;
  fs::current_path(PastaPrograma, erro);
}

// Temporary files of a program run from a network drive stay on the user's own disk.
void TID::ResolverPastaTemporaria() {
  if (!ExisteOuCria(PastaTemporaria)) PastaTemporaria = PastaTempSistema;
  if (TipoUnidade != tuDesconhecida && TipoUnidade != tuRemota) return;
  const std::string local = UnidadeWindows + "/Corva/Temp/" + NomePrograma + VersaoPrincipal;
  PastaTemporaria = !UnidadeWindows.empty() && ExisteOuCria(local) ? local : PastaTempSistema;
}

void TID::CarregarDefinicoes(int grupo) {
  FicheiroIni& ini = *ini_;
  if (grupo == gdTodos) {
    const std::string nomeEVersao = NomePrograma + " " + VersaoPrograma;
    if (ini.lerTexto(secao::Programa, chave::NomeEVersao, "") != nomeEVersao) {
      ini.gravarTexto(secao::Programa, chave::NomeEVersao, nomeEVersao);
    }
    if (ini.lerTexto(secao::Programa, chave::Publicacao, "") != DataPublicacao) {
      ini.gravarTexto(secao::Programa, chave::Publicacao, DataPublicacao);
    }
    if (ini.lerInteiro(secao::Programa, chave::Build, -1) != BuildPrograma) {
      ini.gravarInteiro(secao::Programa, chave::Build, BuildPrograma);
    }
  }
  if (Pertence(grupo, gdInterface)) {
    TemaActivo = ini.lerInteiro(secao::SistemaInterface, chave::TemaActivo, 13);
    MostrarMenuLateral = ini.lerBooleano(secao::SistemaInterface, chave::MostrarMenuLateral, true);
    MostrarAbas = ini.lerBooleano(secao::SistemaInterface, chave::MostrarAbas, true);
    MostrarBarraFerramentas =
        ini.lerBooleano(secao::SistemaInterface, chave::MostrarBarraFerramentas, true);
    if (!ini.existe(secao::SistemaInterface, chave::TemaActivo)) GravarDefinicoes(gdInterface);
  }
  if (Pertence(grupo, gdSegurancas)) {
    DataUltimaCopia = ini.lerData(secao::Segurancas, chave::DataUltimaCopia, DataInicialDasCopias);
    DataUltimaReposicao =
        ini.lerData(secao::Segurancas, chave::DataUltimaReposicao, DataInicialDasCopias);
    ManterSegurancasDias = ini.lerInteiro(secao::Segurancas, chave::ManterSegurancasDias, 744);
    LembrarSegurancasDias = ini.lerInteiro(secao::Segurancas, chave::LembrarSegurancasDias, 30);
    CopiarPorDefeito = ini.lerInteiro(secao::Segurancas, chave::CopiarPorDefeito, 0);
    DiscoPorDefeito = ini.lerInteiro(secao::Segurancas, chave::DiscoPorDefeito, 0);
    if (!ini.existe(secao::Segurancas, chave::DataUltimaCopia)) GravarDefinicoes(gdSegurancas);
  }
  if (Pertence(grupo, gdMapas)) {
    EstiloMapas = ini.lerInteiro(secao::Mapas, chave::EstiloMapas, 0);
    MargemSuperior = ini.lerInteiro(secao::Mapas, chave::MargemSuperior, 10);
    MargemEsquerda = ini.lerInteiro(secao::Mapas, chave::MargemEsquerda, 10);
    MargemDireita = ini.lerInteiro(secao::Mapas, chave::MargemDireita, 10);
    MargemInferior = ini.lerInteiro(secao::Mapas, chave::MargemInferior, 10);
    if (!ini.existe(secao::Mapas, chave::EstiloMapas)) GravarDefinicoes(gdMapas);
  }
}

void TID::GravarDefinicoes(int grupo) {
  FicheiroIni& ini = *ini_;
  if (Pertence(grupo, gdInterface)) {
    ini.gravarInteiro(secao::SistemaInterface, chave::TemaActivo, TemaActivo);
    ini.gravarBooleano(secao::SistemaInterface, chave::MostrarMenuLateral, MostrarMenuLateral);
    ini.gravarBooleano(secao::SistemaInterface, chave::MostrarAbas, MostrarAbas);
    ini.gravarBooleano(secao::SistemaInterface, chave::MostrarBarraFerramentas,
                       MostrarBarraFerramentas);
  }
  if (Pertence(grupo, gdSegurancas)) {
    ini.gravarData(secao::Segurancas, chave::DataUltimaCopia, DataUltimaCopia);
    ini.gravarData(secao::Segurancas, chave::DataUltimaReposicao, DataUltimaReposicao);
    ini.gravarInteiro(secao::Segurancas, chave::ManterSegurancasDias, ManterSegurancasDias);
    ini.gravarInteiro(secao::Segurancas, chave::LembrarSegurancasDias, LembrarSegurancasDias);
    ini.gravarInteiro(secao::Segurancas, chave::CopiarPorDefeito, CopiarPorDefeito);
    ini.gravarInteiro(secao::Segurancas, chave::DiscoPorDefeito, DiscoPorDefeito);
  }
  if (Pertence(grupo, gdMapas)) {
    ini.gravarInteiro(secao::Mapas, chave::EstiloMapas, EstiloMapas);
    ini.gravarInteiro(secao::Mapas, chave::MargemSuperior, MargemSuperior);
    ini.gravarInteiro(secao::Mapas, chave::MargemEsquerda, MargemEsquerda);
    ini.gravarInteiro(secao::Mapas, chave::MargemDireita, MargemDireita);
    ini.gravarInteiro(secao::Mapas, chave::MargemInferior, MargemInferior);
  }
}
