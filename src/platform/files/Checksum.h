#pragma once
// The check sum of a small file of the program's own (FNV-1a, 64 bits): a
// file torn by a crash, or changed by anything else, fails it.
#include <cstdint>
#include <string_view>

namespace files {

inline uint64_t Checksum(std::string_view bytes) {
  uint64_t sum = 14695981039346656037ULL;
  for (const unsigned char c : bytes) sum = (sum ^ c) * 1099511628211ULL;
  return sum;
}

}  // namespace files
