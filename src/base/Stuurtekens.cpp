/*
 * Finds control characters, turns each into a blank, or spells each out by name. All three use one
 * test, so they agree on which bytes count.
 */
#include "base/Stuurtekens.h"

#include <algorithm>

namespace {

// Indexed by the code itself, 0 to 31. DEL, 0x7F, lies outside the table and is named separately.
constexpr std::string_view kNamen[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                         "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                         "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// Read as unsigned so that bytes from 0x80 up, negative as a signed char, are not taken for
// control codes.
bool isStuurteken(char c) {
  const auto code = static_cast<unsigned char>(c);
  return (code < 0x20 && c != '\t') || code == 0x7F;
}

}  // namespace

bool HeeftStuurtekens(std::string_view tekst) { return std::any_of(tekst.begin(), tekst.end(), isStuurteken); }

std::string ZonderStuurtekens(std::string_view tekst) {
  std::string uit(tekst);
  std::replace_if(uit.begin(), uit.end(), isStuurteken, ' ');
  return uit;
}

std::string StuurtekensZichtbaar(std::string_view tekst) {
  // A text without control characters is returned as it stands, without being rebuilt character by
  // character.
  if (!HeeftStuurtekens(tekst)) return std::string(tekst);
  std::string uit;
  for (char c : tekst) {
    if (!isStuurteken(c)) {
      uit += c;
      continue;
    }
    const auto code = static_cast<unsigned char>(c);
    uit += '<';
    uit += code == 0x7F ? std::string_view("DEL") : kNamen[code];
    uit += '>';
  }
  return uit;
}
