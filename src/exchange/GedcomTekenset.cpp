#include "exchange/GedcomTekenset.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/CodePage.h"
#include "exchange/Ansel.h"
#include "exchange/Cp850.h"
#include "base/Stuurtekens.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Unicode.h"

namespace gedcom {

namespace {

std::optional<Tekenset> bekend(std::string_view gelezen) {
  // Blanks around the value are no part of the name.
  const std::string waarde = rt::Trim(gelezen);
  if (waarde == "IBMPC" || waarde == "CP437") return Tekenset::Cp437;
  if (waarde == "ANSEL") return Tekenset::Ansel;
  if (waarde == "CP850") return Tekenset::Cp850;
  if (waarde == "WIN") return Tekenset::Win1252;
  if (const std::string groot = rt::UCase(waarde); groot == "UTF-8" || groot == "UTF8") return Tekenset::Utf8;
  if (waarde == "ASCII" || waarde == "ANSI") return Tekenset::Ascii;
  return std::nullopt;
}

}  // namespace

Tekenset TekensetVan(std::string_view waarde) { return bekend(waarde).value_or(Tekenset::Ascii); }

bool IsBekendeTekenset(std::string_view waarde) { return bekend(waarde).has_value(); }

Codering CoderingVan(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return Codering::Utf8Bom;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return Codering::Utf16;
  // A GEDCOM file begins with the digit of its first level: in UTF-16 one
  // of its first two bytes is then zero.
  if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) return Codering::Utf16;
  return Codering::Onbekend;
}

std::string ConverteerTekenset(Tekenset tekenset, std::string_view tekst) {
  switch (tekenset) {
    case Tekenset::Ansel: return AnselNaarWindows(tekst);
    case Tekenset::Cp437: return DosNaarWindows(tekst);
    case Tekenset::Cp850: return Cp850NaarWindows(tekst);
    default: return std::string(tekst);
  }
}

namespace {

// Whether the bytes are UTF-8 throughout; meerdereBytes tells whether a
// character of more than one byte was among them.
bool utf8(std::string_view bytes, bool& meerdereBytes) {
  meerdereBytes = false;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The lead byte says how many continuation bytes follow; the shortest
    // form only, as UTF-8 allows.
    const size_t volgend = lead >= 0xC2 && lead <= 0xDF   ? 1
                           : lead >= 0xE0 && lead <= 0xEF ? 2
                           : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                          : 0;
    if (volgend == 0) return false;
    // A file that broke off may end inside a character.
    const size_t aanwezig = std::min(volgend, bytes.size() - i - 1);
    for (size_t j = 1; j <= aanwezig; ++j) {
      if ((static_cast<unsigned char>(bytes[i + j]) & 0xC0) != 0x80) return false;
    }
    if (aanwezig < volgend) return true;
    const auto tweede = static_cast<unsigned char>(bytes[i + 1]);
    if ((lead == 0xE0 && tweede < 0xA0) || (lead == 0xED && tweede > 0x9F) || (lead == 0xF0 && tweede < 0x90) ||
        (lead == 0xF4 && tweede > 0x8F)) {
      return false;
    }
    meerdereBytes = true;
    i += volgend + 1;
  }
  return true;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  bool meerdereBytes;
  return utf8(bytes, meerdereBytes);
}

bool IsUtf8MetLetters(std::string_view bytes) {
  bool meerdereBytes;
  return utf8(bytes, meerdereBytes) && meerdereBytes;
}

std::string DecodeerWaarde(Tekenset tekenset, std::string waarde) {
  const bool ascii =
      std::all_of(waarde.begin(), waarde.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // ANSEL also reads "^" and "~" as marks over the letter after them.
  if (tekenset == Tekenset::Ansel) {
    return ascii && waarde.find_first_of("^~") == std::string::npos ? waarde : AnselNaarWindows(waarde);
  }
  if (tekenset != Tekenset::Utf8) return ascii ? waarde : ConverteerTekenset(tekenset, waarde);
  if (ascii) return waarde;
  std::string gelezen;
  gelezen.reserve(waarde.size());
  size_t i = 0;
  while (i < waarde.size()) {
    // One character: its lead byte and the continuation bytes after it.
    size_t j = i + 1;
    while (j < waarde.size() && (static_cast<unsigned char>(waarde[j]) & 0xC0) == 0x80) ++j;
    std::string teken = rt::Utf8ToCp1252(std::string_view(waarde).substr(i, j - i));
    // Only a "?" of the file itself is one: every other stands for what
    // could not be read ("FF 80" gives two).
    if (waarde[i] != '?') std::replace(teken.begin(), teken.end(), '?', kOnbekendTeken);
    gelezen += teken;
    i = j;
  }
  return gelezen;
}

bool WordtBenaderd(Tekenset tekenset, std::string_view waarde) {
  // The caret and the tilde of the ASCII half are never read as a stand-in.
  return tekenset == Tekenset::Ansel &&
         std::any_of(waarde.begin(), waarde.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
         AnselBenaderd(waarde);
}

std::string LeesbaarInLog(std::string regel) {
  std::replace(regel.begin(), regel.end(), kOnbekendTeken, '?');
  return StuurtekensZichtbaar(regel);
}

namespace {

// What code page 437 makes of a character of the high half: itself, "?",
// characters that stand for it, or those that the export writes as the
// character again.
enum class Opslag { Zelf, Vervangen, Benaderd, BenaderdTerug };

bool heeftOpslag(std::string_view tekst, Opslag soort) {
  static const std::array<Opslag, 128> kOpslag = [] {
    std::array<Opslag, 128> tabel{};
    for (int code = 0x80; code <= 0xFF; ++code) {
      const std::string teken(1, static_cast<char>(code));
      const std::string dos = WindowsNaarDos(teken);
      const std::string gelezen = DosNaarWindows(dos);
      tabel[code - 0x80] = dos == "?"                                             ? Opslag::Vervangen
                           : gelezen == teken                                     ? Opslag::Zelf
                           : AnselNaarWindows(WindowsNaarAnsel(gelezen)) == teken ? Opslag::BenaderdTerug
                                                                                  : Opslag::Benaderd;
    }
    return tabel;
  }();
  return std::any_of(tekst.begin(), tekst.end(), [soort](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x80 && kOpslag[code - 0x80] == soort;
  });
}

}  // namespace

bool VervangtTekens(std::string_view tekst) { return heeftOpslag(tekst, Opslag::Vervangen); }

bool BenadertTekens(std::string_view tekst, bool eigenBestand) {
  return heeftOpslag(tekst, Opslag::Benaderd) || (!eigenBestand && heeftOpslag(tekst, Opslag::BenaderdTerug));
}

}  // namespace gedcom
