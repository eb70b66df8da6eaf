#pragma once

#include <string>
#include <string_view>

#include "shell/Data.h"

class FicheiroIni;

// Sections and keys of the settings file. Each key is a label padded with dots to exactly 29
// characters; a key with a different number of dots is a different key.
namespace secao {
inline constexpr std::string_view Programa = "Programa";
inline constexpr std::string_view SistemaInterface = "Sistema e Interface";
inline constexpr std::string_view Segurancas = "Seguranças";
inline constexpr std::string_view Mapas = "Mapas";
inline constexpr std::string_view Configuracao = "Configuração";
inline constexpr std::string_view MapaSegurancaSocial = "Mapa Segurança Social";
inline constexpr std::string_view MapaDeclaracaoAnual = "Mapa Declaração Anual";
// The web pages and the support address of the Ajuda menu.
inline constexpr std::string_view Internet = "Internet";
inline constexpr std::string_view ServicosOnline = "Serviços on-line";
}  // namespace secao

namespace chave {
inline constexpr std::string_view NomeEVersao = "Nome e versão................";
inline constexpr std::string_view Publicacao = "Publicação...................";
inline constexpr std::string_view Build = "Build........................";
inline constexpr std::string_view TemaActivo = "Tema activo..................";
inline constexpr std::string_view MostrarMenuLateral = "Mostrar menu lateral.........";
inline constexpr std::string_view MostrarAbas = "Mostrar abas nas janelas.....";
inline constexpr std::string_view MostrarBarraFerramentas = "Mostrar barra de ferramentas.";
inline constexpr std::string_view UltimaFirma = "Ultima firma seleccionada....";
inline constexpr std::string_view DataUltimaCopia = "Data da ultima copia.........";
inline constexpr std::string_view DataUltimaReposicao = "Data da ultima reposição.....";
inline constexpr std::string_view ManterSegurancasDias = "Manter seguranças em dias....";
inline constexpr std::string_view LembrarSegurancasDias = "Lembrar seguranças em dias...";
inline constexpr std::string_view CopiarPorDefeito = "Copiar por defeito para......";
inline constexpr std::string_view DiscoPorDefeito = "Disco por defeito............";
inline constexpr std::string_view EstiloMapas = "Estilo dos mapas (cores).....";
inline constexpr std::string_view MargemSuperior = "Margem superior nos mapas....";
inline constexpr std::string_view MargemEsquerda = "Margem esquerda nos mapas....";
inline constexpr std::string_view MargemDireita = "Margem direita nos mapas.....";
inline constexpr std::string_view MargemInferior = "Margem inferior nos mapas....";
inline constexpr std::string_view ArredondamentoIRS = "Arredondamento do IRS........";
inline constexpr std::string_view CalculoFeriasNatal = "Calculo das Ferias e Natal...";
inline constexpr std::string_view SalarioMinimo = "Salario minimo Nacional......";
inline constexpr std::string_view TabelaActualIRS = "Tabela actual de IRS.........";
inline constexpr std::string_view VersaoTabelaIRS = "Versão da tabela de IRS......";
inline constexpr std::string_view TabelaCorrenteIRS = "Tabela corrente de IRS.......";
inline constexpr std::string_view TabelaIRTInstalada = "Tabela de IRT instalada......";
inline constexpr std::string_view DataTabelaIRT = "Tabela de IRT instalada em...";
inline constexpr std::string_view SoFirmasAtivas = "Mostrar só firmas ativas.....";
inline constexpr std::string_view PastaDestino = "Pasta de destino.............";
// Who prepares the INSS remuneration file, written in its totals record ("Mapa Segurança
// Social"); empty until set.
inline constexpr std::string_view NomeResponsavel = "Nome do responsável..........";
inline constexpr std::string_view EmailResponsavel = "E-mail do responsável........";
// The Ajuda menu's web pages and support address ("Internet").
inline constexpr std::string_view PaginaPrograma = "Pagina do programa...........";
inline constexpr std::string_view PaginaActualizacoes = "Pagina de actualizacoes......";
inline constexpr std::string_view CentroSuporte = "Centro de suporte............";
inline constexpr std::string_view Hiperligacoes = "Hiperligacoes uteis..........";
inline constexpr std::string_view EmailSuporte = "E-mail de suporte............";
// The maker's download base (the update check and remote support fetch base + file name) and
// its remote-support web page ("Serviços on-line").
inline constexpr std::string_view EnderecoServidor = "Endereço do servidor.........";
inline constexpr std::string_view PaginaSuporteRemoto = "Página do suporte remoto.....";
}  // namespace chave

// Groups of CarregarDefinicoes and GravarDefinicoes.
enum GrupoDefinicoes : int {
  gdTodos = 0,
  gdInterface = 10,
  gdSegurancas = 20,
  gdMapas = 30,
};

// The state the main window holds and the rest of the program reads: the current firm, its
// processing date and the payroll settings.
struct EstadoPrincipal {
  std::string FirmaCorrente;  // three-digit firm code; "999" is the test firm
  std::string NomeFirmaCorrente;
  std::string NifFirmaCorrente;
  Data DataProcessamento;
  int ArredondamentoIRS = 0;  // decimals of the withheld tax: 0 or 2
  int CalculoFeriasNatal = 0;
  double MinimoNacional = 0;  // the national minimum wage
};

// Writes the firm and rounding keys when they are missing, then reads the last selected firm
// and the payroll settings into estado.
void LerConfiguracaoPrincipal(FicheiroIni& ini, EstadoPrincipal& estado);
