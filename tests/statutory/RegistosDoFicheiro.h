#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The records of a fixed-layout file, each checked to end in CR LF.
inline std::vector<std::string> Registos(const std::string& bytes) {
  std::vector<std::string> registos;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t fim = bytes.find("\r\n", i);
    EXPECT_NE(fim, std::string::npos) << "a record without CR LF at " << i;
    if (fim == std::string::npos) break;
    registos.push_back(bytes.substr(i, fim - i));
    i = fim + 2;
  }
  return registos;
}
