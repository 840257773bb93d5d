#pragma once
// The check sum of a small file of the program's own (FNV-1a, 64 bits), and
// the form such a file takes with it: its text, then a last line of "einde",
// a blank and the check sum of the text in 16 hex digits. A file torn by a
// crash, or changed by anything else, fails it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace files {

inline uint64_t Checksum(std::string_view bytes) {
  uint64_t sum = 14695981039346656037ULL;
  for (const unsigned char c : bytes) sum = (sum ^ c) * 1099511628211ULL;
  return sum;
}

// The text with its check sum after it.
std::string WithChecksum(std::string_view text);
// The text of a file of that form; nothing when the file is not whole.
std::optional<std::string_view> ChecksummedText(std::string_view file);

}  // namespace files
