/*
 * Converts field text between code page 437 bytes and the program's characters. A Tekenset value
 * can leave one direction literal. The file also compares what a new text would store with the
 * bytes a field already holds.
 */
#include "base/Tekenset.h"

#include <array>

#include "base/CodePage.h"

std::string GelezenTekst(std::string_view dos, Tekenset tekenset) {
  return tekenset == Tekenset::LeesLetterlijk ? std::string(dos) : DosNaarWindows(dos);
}

std::string OpgeslagenBytes(std::string_view tekst, Tekenset tekenset) {
  return tekenset == Tekenset::SchrijfLetterlijk ? std::string(tekst) : WindowsNaarDos(tekst);
}

bool HoudtBytes(std::string_view dos, std::string_view tekst, Tekenset tekenset) {
  return GelezenTekst(dos, tekenset) == tekst;
}

std::string GelezenNaOpslaan(std::string_view gelezen, std::string_view tekst, Tekenset tekenset) {
  // An unchanged text keeps its bytes, so it reads back as before without a round trip through the
  // conversion.
  if (gelezen == tekst) return std::string(gelezen);
  return GelezenTekst(OpgeslagenBytes(tekst, tekenset), tekenset);
}

std::vector<AnderTeken> AndersOpgeslagen(std::string_view dos, std::string_view nieuw, Tekenset tekenset) {
  std::vector<AnderTeken> anders;
  // Marks byte values already handled, so each value is reported at most once, at its first place
  // in dos.
  std::array<bool, 256> gezien{};
  for (const char& byte : dos) {
    auto code = static_cast<unsigned char>(byte);
    if (gezien[code]) continue;
    gezien[code] = true;
    const std::string_view oorspronkelijk(&byte, 1);
    const std::string teken = GelezenTekst(oorspronkelijk, tekenset);
    std::string wordt = OpgeslagenBytes(teken, tekenset);
    // A byte is skipped when it writes back as itself, or when the new text never holds its
    // character.
    if (wordt == oorspronkelijk || nieuw.find(teken) == std::string_view::npos) continue;
    anders.push_back({teken[0], byte, std::move(wordt)});
  }
  return anders;
}
