#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A file to put in an archive, under the name it has there.
struct EntradaZip {
  std::string nome;
  std::filesystem::path ficheiro;
};

// Called while an archive is written, with the share done from 0 to 1.
using ProgressoZip = std::function<void(double fraccao)>;

// A further check of the complete archive (under its temporary name) before it replaces the
// old one; false with the reason in erro stops it.
using ConferirZip = std::function<bool(const std::filesystem::path& zip, std::string& erro)>;

// How an archive is written: deflate level 1 (fastest) to 9 (smallest).
struct OpcoesZip {
  int nivel = 1;
  ProgressoZip progresso = {};
  ConferirZip conferir = {};
};

// Writes the archive destino with the given files, replacing any file of that name only once
// the new archive is complete, has been read back whole and passed conferir (a failure leaves
// an earlier archive as it was). False with a Portuguese explanation in erro when the archive
// could not be written or read back.
bool CriarZip(const std::filesystem::path& destino, const std::vector<EntradaZip>& entradas,
              const OpcoesZip& opcoes, std::string& erro);

// True when the archive opens with its consistency checked and holds each file, whole (every
// byte read back, with its checksum), at the size the file has on disk.
bool ZipConfere(const std::filesystem::path& zip, const std::vector<EntradaZip>& entradas,
                std::string& erro);
