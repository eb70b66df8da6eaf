#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/Data.h"
#include "shell/FicheiroIni.h"

// What the operating system tells the identity object at its creation.
struct Plataforma {
  std::string unidadePrograma{};  // mount point of the program folder
  int tipoUnidade = 0;            // drive type (see TipoDeUnidade)
  std::string pastaDocumentos{};
  std::string pastaTempSistema{};
  std::string unidadeWindows{};  // where local copies of network files go
  std::string nomeComputador{};
  std::string nomeUtilizador{};
};

// Asks the running system about the program folder, the user and the machine.
Plataforma PlataformaActual(const std::string& pastaPrograma);

// The application identity object: product, folders, the logged-in user's session and the
// settings mirrored from the settings store. The first object the program creates and the last
// it destroys; creating it makes the program folder the working directory.
class TID {
 public:
  TID(std::string nomePrograma, std::int32_t build, std::string versao,
      const std::string& pastaPrograma);
  TID(std::string nomePrograma, std::int32_t build, std::string versao,
      const std::string& pastaPrograma, const Plataforma& plataforma);
  ~TID();
  TID(const TID&) = delete;
  TID& operator=(const TID&) = delete;

  // grupo: 0 all, 10 interface, 20 backups, 30 reports (GrupoDefinicoes).
  void CarregarDefinicoes(int grupo);
  void GravarDefinicoes(int grupo);
  // Makes the program folder the working directory again (after a report has moved it).
  void ReporPastaPrograma() const;

  FicheiroIni& Ini() { return *ini_; }

  // Identity.
  std::string NomePrograma;
  std::string TituloPrograma;
  std::string VersaoPrograma;
  std::string VersaoPrincipal;
  std::int32_t BuildPrograma = 0;
  std::string DataPublicacao;
  bool ModoProgramador = false;

  // Folders and system facts; paths under the program folder are relative to it.
  std::string PastaInicial;
  std::string PastaPrograma;
  std::string UnidadePrograma;
  int TipoUnidade = 0;
  std::string PastaSistema;
  std::string PastaDados;
  std::string PastaTemporaria;
  std::string FicheiroAjuda;  // the guide's contents page
  std::string PastaDocumentos;
  std::string PastaTempSistema;
  std::string UnidadeWindows;
  std::string NomeComputador;
  std::string NomeUtilizadorSistema;

  // Session of the logged-in user.
  Data DataTrabalho;
  std::string UtilizadorNome;
  int UtilizadorNumero = 0;
  int PostoNumero = 1;
  bool UtilizadorSupervisor = false;

  // Interface settings.
  int TemaActivo = 13;
  bool MostrarMenuLateral = true;
  bool MostrarAbas = true;
  bool MostrarBarraFerramentas = true;

  // The palette of the active theme (AplicarPaleta), colours as 0xBBGGRR.
  std::string NomeTema;
  int CorFundo = 0xF6EBE7;
  int CorFundo2 = 0;
  int CorContorno = 0;
  int CorPaginasVazias = 0xF2F2F4;
  int CorRealce = 0;
  int CorGrelhaFixa = 0xF6EBE7;

  // Backup settings.
  Data DataUltimaCopia;
  Data DataUltimaReposicao;
  int ManterSegurancasDias = 744;
  int LembrarSegurancasDias = 30;
  int CopiarPorDefeito = 0;
  int DiscoPorDefeito = 0;

  // Report settings.
  int EstiloMapas = 0;
  int MargemSuperior = 10;
  int MargemEsquerda = 10;
  int MargemDireita = 10;
  int MargemInferior = 10;

 private:
  void ResolverPastaTemporaria();

  std::unique_ptr<FicheiroIni> ini_;
};
