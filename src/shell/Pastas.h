#pragma once

#include <string>
#include <string_view>

// Folders and drives, mapped from the Windows notions the program was designed around onto the
// freedesktop (XDG) folders and the mount table of this system.

// Codes of PastaEspecial.
enum CodigoPasta : int {
  cpDocumentos = 0,          // the user's documents (also any code below 20 not listed)
  cpDadosComuns = 1,         // application data shared by all users
  cpDadosLocais = 2,         // the user's application data
  cpProgramas = 3,           // where programs are installed
  cpDocumentosComuns = 4,    // documents shared by all users
  cpWindows = 10,            // the system folder
  cpSistemaWindows = 11,     // the system's library folder
  cpTemporariaSistema = 20,  // the system temporary folder
};

// The folder for a code, without trailing separator; empty when the system cannot give it.
std::string PastaEspecial(int codigo);

// Drive types of the program folder: 0 unknown, 3 local disk, 4 remote (network),
// 5 optical disc, 6 RAM disk.
enum TipoDeUnidade : int {
  tuDesconhecida = 0,
  tuLocal = 3,
  tuRemota = 4,
  tuDiscoOptico = 5,
  tuMemoria = 6,
};

struct Unidade {
  std::string raiz;  // the mount point holding the folder; empty when unknown
  int tipo = tuDesconhecida;
};

// The drive type of a mount's file system type as the mount table names it ("nfs4", "ext4" …).
int TipoDoSistemaDeFicheiros(std::string_view tipo);

// The mount that holds pasta, and its kind; NFS, SMB/CIFS and sshfs mounts are remote.
Unidade UnidadeDe(const std::string& pasta);

// Where the user's own copies of files kept on a network drive go (in place of the Windows drive):
// the user's home folder, or empty when there is none.
std::string UnidadeLocalDoUtilizador();

// Folder of the running executable, without trailing separator.
std::string PastaDoExecutavel();
