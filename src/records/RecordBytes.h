#pragma once
// Fields of a record buffer in the form the files hold them: 16-bit numbers
// least significant byte first, text left-aligned and filled with spaces,
// without terminator or length byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/runtime/Text.h"

namespace records {

inline int16_t Getal(const char* veld) {
  return static_cast<int16_t>(static_cast<uint8_t>(veld[0]) | static_cast<uint8_t>(veld[1]) << 8);
}

inline void ZetGetal(char* veld, int16_t waarde) {
  veld[0] = static_cast<char>(static_cast<uint16_t>(waarde) & 0xFF);
  veld[1] = static_cast<char>(static_cast<uint16_t>(waarde) >> 8);
}

// The text stored left-aligned in the field: cut when longer, filled with
// spaces when shorter.
inline void VulTekst(char* veld, size_t breedte, std::string_view tekst) {
  size_t n = tekst.size() < breedte ? tekst.size() : breedte;
  std::memcpy(veld, tekst.data(), n);
  std::memset(veld + n, ' ', breedte - n);
}

// The text of a field without its surrounding spaces, as a view into the
// buffer: the reports read every name and place, so no copy is made here.
inline std::string_view TekstVeld(const char* veld, size_t breedte) {
  return rt::TrimView(std::string_view(veld, breedte));
}

}  // namespace records
