#include "platform/files/Checksum.h"

namespace files {

namespace {

// The last line's word: the one the import note has always ended with, so
// that a note written by an earlier version still reads.
constexpr std::string_view kEnd = "einde ";
constexpr size_t kDigits = 16;
constexpr size_t kLastLine = kEnd.size() + kDigits + 1;

std::string lastLine(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line = std::string(kEnd) + std::string(kDigits, '0') + "\n";
  uint64_t sum = Checksum(text);
  for (size_t i = kEnd.size() + kDigits; i-- > kEnd.size(); sum >>= 4) line[i] = kHex[sum & 15];
  return line;
}

}  // namespace

std::string WithChecksum(std::string_view text) { return std::string(text) + lastLine(text); }

std::optional<std::string_view> ChecksummedText(std::string_view file) {
  if (file.size() < kLastLine) return std::nullopt;
  const std::string_view text = file.substr(0, file.size() - kLastLine);
  if (file.substr(text.size()) != lastLine(text)) return std::nullopt;
  return text;
}

}  // namespace files
