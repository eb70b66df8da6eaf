#include "shell/Temas.h"

#include <fstream>
#include <functional>
#include <map>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "shell/Texto.h"

namespace {

// Written as 0xRRGGBB for reading; stored with blue in the high byte.
constexpr int Rgb(int rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

Pele Embutida(const char* nome, const char* estilo, int contorno, int fundo, int fundo2,
              int seleccao) {
  return {nome, estilo, Rgb(contorno), Rgb(fundo), Rgb(fundo2), Rgb(seleccao), Rgb(0x1D1D1D)};
}

const Pele PeleDefault{"Default", "Windows", 0, 0, 0, Rgb(0x3D7CC9), Rgb(0x000000)};

std::optional<int> CorDoFicheiro(const std::string& texto) {
  if (texto.size() != 7 || texto[0] != '#') return std::nullopt;
  int valor = 0;
  for (char c : texto.substr(1)) {
    const int digito = c >= '0' && c <= '9'   ? c - '0'
                       : c >= 'a' && c <= 'f' ? c - 'a' + 10
                       : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                              : -1;
    if (digito < 0) return std::nullopt;
    valor = valor * 16 + digito;
  }
  return Rgb(valor);
}

// The palette's adjustments by skin name.
using Ajuste = std::function<void(TID&)>;
const std::map<std::string, Ajuste>& Ajustes() {
  static const std::map<std::string, Ajuste> ajustes = {
      {"Corvanta",
       [](TID& t) {
         t.CorContorno += 0x303030;
         t.CorFundo = 0xF6EBE7;
         t.CorRealce = t.CorFundo2;
         t.CorPaginasVazias = t.CorFundo;
       }},
      {"Corva WMP11",
       [](TID& t) {
         t.CorContorno += 0x303030;
         t.CorFundo += 0x404040;
         t.CorRealce = t.CorFundo2;
         t.CorPaginasVazias = t.CorFundo;
       }},
      {"Default",
       [](TID& t) {
         t.CorContorno = 0xD0D0D0;
         t.CorFundo = 0xFBFBFB;
         t.CorFundo2 = t.CorContorno;
         t.CorRealce = t.CorContorno;
         t.CorPaginasVazias = 0xF2F2F4;
       }},
      {"Aluminum",
       [](TID& t) {
         t.CorFundo2 = t.CorContorno;
         t.CorRealce = t.CorContorno;
         t.CorPaginasVazias = t.CorFundo - 0x101010;
       }},
      {"Human",
       [](TID& t) {
         t.CorContorno = 0xB8C2CA;
         t.CorFundo2 = 0xB8C2CA;
         t.CorRealce = t.CorContorno;
         t.CorPaginasVazias = t.CorFundo - 0x101010;
       }},
      {"Leopard",
       [](TID& t) {
         t.CorFundo += 0x080808;
         t.CorFundo2 = t.CorFundo - 0x202020;
         t.CorRealce = t.CorFundo2;
         t.CorPaginasVazias = t.CorFundo;
       }},
      {"Office 2003",
       [](TID& t) {
         t.CorContorno = 0xD0D0D0;
         t.CorFundo = 0xFBFBFB;
         t.CorFundo2 = t.CorContorno;
         t.CorRealce = t.CorContorno;
         t.CorPaginasVazias = t.CorFundo - 0x101010;
       }},
      {"Office 2007 Black",
       [](TID& t) {
         t.CorFundo += 0x080808;
         t.CorRealce = t.CorFundo2;
         t.CorPaginasVazias = t.CorFundo;
       }},
      {"Office 2007 Blue",
       [](TID& t) {
         t.CorRealce = t.CorFundo2 - 0x101010;
         t.CorPaginasVazias = t.CorFundo;
       }},
      {"Office 2007 Silver",
       [](TID& t) {
         t.CorFundo += 0x0C0C0C;
         t.CorRealce = t.CorFundo2;
         t.CorPaginasVazias = t.CorFundo;
       }},
      {"Vista Blue",
       [](TID& t) {
         t.CorContorno += 0x303030;
         t.CorFundo = 0xF0E5E1;
         t.CorRealce = t.CorFundo2;
         t.CorPaginasVazias = t.CorFundo;
       }},
      {"Xito",
       [](TID& t) {
         t.CorContorno -= 0x303030;
         t.CorFundo2 = t.CorContorno;
         t.CorRealce = t.CorContorno;
         t.CorPaginasVazias = t.CorFundo - 0x101010;
       }},
  };
  return ajustes;
}

}  // namespace

std::vector<Pele> PelesDoPrograma(const std::string& ficheiroCorvanta) {
  std::vector<Pele> peles = {
      Embutida("Aluminum", "Fusion", 0x9AA0A8, 0xE6E8EB, 0xCDD1D6, 0x5A7FA8),
      Embutida("Athen", "Fusion", 0x8C9EB5, 0xE9EEF5, 0xD4DEEA, 0x4F74A8),
      Embutida("Dream", "Fusion", 0xA48CB5, 0xF1EAF6, 0xE0D2EA, 0x8059A8),
      Embutida("Eos", "Fusion", 0x7FA37F, 0xECF1EA, 0xD6E6D2, 0x4E8A4E),
      Embutida("Human", "Fusion", 0xB49A78, 0xEFE8DC, 0xE2D5C0, 0xC2762F),
      Embutida("Leopard", "Fusion", 0x8E8E8E, 0xD9D9D9, 0xBDBDBD, 0x3875D7),
      Embutida("Xito", "Fusion", 0xC0C0C0, 0xEDEDED, 0xDADADA, 0x6A6A6A),
      Embutida("Office XP", "Windows", 0x7A96DF, 0xF6F6F6, 0xD8E2F7, 0x316AC5),
      Embutida("Office 2003", "Windows", 0x6A8CCB, 0xDDECFE, 0xC3DAF9, 0x316AC5),
      Embutida("Office 2007 Blue", "Fusion", 0x8DB2E3, 0xDFE9F5, 0xC4D8F0, 0x3C6EB4),
      Embutida("Office 2007 Black", "Fusion", 0x6F6F6F, 0xD5D8DC, 0xB5B9BE, 0x4C4C4C),
      Embutida("Office 2007 Silver", "Fusion", 0xA5ACB5, 0xE3E6EA, 0xCDD2D8, 0x5B6D85),
      Embutida("Vista Blue", "Fusion", 0x6A8EBB, 0xE1E5F0, 0xCADDF2, 0x2E6BC6),
  };
  if (auto corvanta = LerPele(ficheiroCorvanta)) peles.push_back(std::move(*corvanta));
  return peles;
}

std::optional<Pele> LerPele(const std::string& ficheiro) {
  std::ifstream entrada(ficheiro);
  if (!entrada) return std::nullopt;
  std::map<std::string, std::string> valores;
  for (std::string linha; std::getline(entrada, linha);) {
    linha = std::string(Aparado(linha));
    const auto igual = linha.find('=');
    if (linha.empty() || linha[0] == '#' || igual == std::string::npos) continue;
    valores[std::string(Aparado(linha.substr(0, igual)))] =
        std::string(Aparado(linha.substr(igual + 1)));
  }
  Pele pele{.nome = valores["Nome"], .estilo = valores["Estilo"]};
  if (pele.nome.empty()) return std::nullopt;
  if (pele.estilo.empty()) pele.estilo = "Fusion";
  for (auto [chave, cor] : {std::pair{"Contorno", &pele.contorno},
                            {"Fundo", &pele.fundo},
                            {"Fundo2", &pele.fundo2},
                            {"Seleccao", &pele.seleccao},
                            {"Texto", &pele.texto}}) {
    const auto lida = CorDoFicheiro(valores[chave]);
    if (!lida) return std::nullopt;
    *cor = *lida;
  }
  return pele;
}

const std::vector<ItemTema>& ItensDoMenuDeTemas() {
  static const std::vector<ItemTema> itens = {
      {0, "Aluminio"},
      {4, "Areia"},
      {5, "Leopardo"},
      {6, "Cinzento Claro"},
      {8, "Office 2003"},
      {9, "Office 2007 Azul"},
      {10, "Office 2007 Preto"},
      {11, "Office 2007 Prata"},
      {TemaCorvanta, "Corvanta (normal)"},
      {SemTema, "Desactivar Temas"},
  };
  return itens;
}

const Pele* AplicarPaleta(TID& id, const std::vector<Pele>& peles, int indice) {
  if (indice > SemTema) indice = TemaCorvanta;
  if (indice != id.TemaActivo) {
    id.TemaActivo = indice;
    id.GravarDefinicoes(gdInterface);
  }

  // An index the list lacks (the program's own skin when its file is missing) shows no skin.
  const bool existe = indice >= 0 && indice < static_cast<int>(peles.size());
  const Pele& pele = existe ? peles[static_cast<std::size_t>(indice)] : PeleDefault;
  id.CorContorno = pele.contorno;
  id.CorFundo = pele.fundo;
  id.CorFundo2 = pele.fundo2;
  id.NomeTema = pele.nome;
  if (const auto ajuste = Ajustes().find(id.NomeTema); ajuste != Ajustes().end()) {
    ajuste->second(id);
  }
  id.CorGrelhaFixa = id.CorFundo > 0xF0F0F0 ? id.CorFundo : id.CorFundo + 0x0E0E0E;
  return existe ? &pele : nullptr;
}

bool MenuLateralNoSegundoEstilo(const std::string& nomeTema) {
  for (const char* nome :
       {"Default", "Office 2003", "Office 2007 Blue", "Office 2007 Silver", "Vista Blue"}) {
    if (nomeTema == nome) return true;
  }
  return false;
}
