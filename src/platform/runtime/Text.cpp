#include "platform/runtime/Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace rt {

std::string LTrim(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string_view RTrimView(std::string_view text) {
  // Every text field of a record is filled out with blanks to its width, and
  // every field a report or export writes is trimmed here: the end is looked
  // at eight characters at a time. In a word read in memory order on a
  // little-endian machine, the blanks at its end are its high bytes, so the
  // zero bytes above the highest that differs from a blank count them.
  size_t einde = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kAchtSpaties = 0x2020202020202020;
    while (einde >= 8) {
      uint64_t acht;
      std::memcpy(&acht, text.data() + einde - 8, 8);
      if (const uint64_t anders = acht ^ kAchtSpaties; anders != 0) {
        einde -= static_cast<size_t>(std::countl_zero(anders) / 8);
        break;
      }
      einde -= 8;
    }
  }
  while (einde > 0 && text[einde - 1] == ' ') --einde;
  return text.substr(0, einde);
}

std::string_view TrimView(std::string_view text) {
  text = RTrimView(text);
  size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  return text.substr(begin);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

char UCaseChar(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: break;
  }
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  return c;
}

char LCaseChar(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  switch (u) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: break;
  }
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  return c;
}

std::string UCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UCaseChar);
  return result;
}

std::string LCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), LCaseChar);
  return result;
}

std::string Left(std::string_view text, long length) {
  if (length <= 0) return {};
  return std::string(text.substr(0, static_cast<size_t>(length)));
}

std::string Right(std::string_view text, long length) {
  if (length <= 0) return {};
  auto n = std::min(static_cast<size_t>(length), text.size());
  return std::string(text.substr(text.size() - n));
}

std::string Mid(std::string_view text, long start, long length) {
  if (start < 1 || static_cast<size_t>(start) > text.size()) return {};
  auto rest = text.substr(static_cast<size_t>(start - 1));
  if (length < 0) return std::string(rest);
  return std::string(rest.substr(0, static_cast<size_t>(length)));
}

long InStr(std::string_view text, std::string_view what, long start) {
  if (start < 1 || static_cast<size_t>(start) > text.size() + 1) return 0;
  size_t at = text.find(what, static_cast<size_t>(start - 1));
  return at == std::string_view::npos ? 0 : static_cast<long>(at + 1);
}

}  // namespace rt
