#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "storage/TDM.h"
#include "support/InteracaoGravada.h"
#include "support/ProgramaDeTeste.h"

// A test over a program folder of its own: the identity object, the data module on the test
// firm, and scripted answers to the program's messages. Nothing is installed or opened until
// the test asks.
class InstalacaoTest : public ::testing::Test {
 protected:
  InstalacaoTest() : id(programa.CriarTID()) {
    estado.FirmaCorrente = "999";
    dm = std::make_unique<TDM>(*id, estado);
  }

  // The common and test-firm databases copied from the templates.
  void Instalar() { dm->CopiarModelosIniciais(); }
  // Installed, and opened as the program's start-up opens them.
  void InstalarEAbrir() {
    Instalar();
    dm->DataModuleCreate();
  }

  ProgramaDeTeste programa;
  InteracaoGravada interacao;
  std::unique_ptr<TID> id;
  EstadoPrincipal estado;
  std::unique_ptr<TDM> dm;
};
