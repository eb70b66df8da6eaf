// What the commands that work on a firm share: reading their options and opening the firm.

#include <charconv>
#include <iostream>

#include "cli/Comandos.h"
#include "shell/TID.h"
#include "storage/TDM.h"

std::optional<int> InteiroDaOpcao(const std::string& texto, int minimo, int maximo) {
  int valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size() ||
      valor < minimo || valor > maximo) {
    return {};
  }
  return valor;
}

std::optional<Data> DataDaOpcao(const std::string& texto) {
  if (texto.size() != 10 || texto[4] != '-' || texto[7] != '-') return {};
  const auto ano = InteiroDaOpcao(texto.substr(0, 4), 1900, 2099);
  const auto mes = InteiroDaOpcao(texto.substr(5, 2), 1, 12);
  const auto dia = InteiroDaOpcao(texto.substr(8, 2), 1, 31);
  if (!ano || !mes || !dia) return {};
  return Data::DeDiaMesAno(*dia, *mes, *ano);
}

std::string LerFirmaEData(const LinhaDeComando& linha, std::string& firma, Data& data) {
  const auto& o = linha.opcoes;
  if (!o.contains("firma")) return "falta --firma.";
  const auto codigo = CodigoFirmaDaOpcao(o.at("firma"));
  if (!codigo) return "número de firma inválido: " + o.at("firma") + " (1 a 999).";
  firma = *codigo;
  if (!o.contains("data")) return "falta --data.";
  const auto lida = DataDaOpcao(o.at("data"));
  if (!lida) return "data inválida: " + o.at("data") + " (AAAA-MM-DD, de 1900 a 2099).";
  data = *lida;
  return {};
}

std::string LerInteiro(const LinhaDeComando& linha, const char* nome, int minimo, int maximo,
                       std::optional<int>& destino) {
  const auto opcao = linha.opcoes.find(nome);
  if (opcao == linha.opcoes.end()) return {};
  const auto valor = InteiroDaOpcao(opcao->second, minimo, maximo);
  if (!valor) {
    return "--" + std::string(nome) + " inválido: " + opcao->second + " (" +
           std::to_string(minimo) + " a " + std::to_string(maximo) + ").";
  }
  destino = *valor;
  return {};
}

std::string RecusaDoIntervalo(int desde, int ate) {
  if (desde <= ate) return {};
  return "--desde " + std::to_string(desde) + " é maior do que --ate " + std::to_string(ate) + ".";
}

FirmaAberta::~FirmaAberta() = default;

std::unique_ptr<FirmaAberta> AbrirFirma(const LinhaDeComando& linha, const std::string& firma) {
  auto aberta = std::make_unique<FirmaAberta>();
  aberta->id = AbrirPastaDoPrograma(linha);
  if (!aberta->id) return nullptr;
  LerConfiguracaoPrincipal(aberta->id->Ini(), aberta->estado);
  aberta->estado.FirmaCorrente = firma;
  aberta->dm = std::make_unique<TDM>(*aberta->id, aberta->estado);
  TDM& dm = *aberta->dm;
  dm.DataModuleCreate();
  if (!dm.DatabaseComum.aberta()) {
    std::cerr << "Não foi possível abrir a base de dados comum.\n";
    return nullptr;
  }
  if (!dm.FirmaAberta() || aberta->estado.FirmaCorrente != firma) {
    std::cerr << (dm.TableFirmas.localizar("CODI", Valor(firma))
                      ? "Não foi possível abrir a firma " + firma + ".\n"
                      : "A firma " + firma + " não existe.\n");
    return nullptr;
  }
  return aberta;
}
