#include "exchange/GedcomTekenset.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/CodePage.h"
#include "exchange/Ansel.h"
#include "exchange/Cp850.h"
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

std::string DecodeerWaarde(Tekenset tekenset, std::string waarde, bool& vervangen) {
  vervangen = false;
  if (tekenset != Tekenset::Utf8) return waarde;
  for (char c : waarde) {
    if (static_cast<unsigned char>(c) < 0x80) continue;
    std::string gelezen = rt::Utf8ToCp1252(waarde);
    // Every "?" the file did not hold stands for a character the program
    // lacks.
    vervangen = std::count(gelezen.begin(), gelezen.end(), '?') > std::count(waarde.begin(), waarde.end(), '?');
    return gelezen;
  }
  return waarde;
}

bool VervangtTekens(std::string_view tekst) {
  static const std::array<bool, 128> kZonderDos = [] {
    std::array<bool, 128> tabel{};
    for (int code = 0x80; code <= 0xFF; ++code)
      tabel[code - 0x80] = WindowsNaarDos(std::string(1, static_cast<char>(code))) == "?";
    return tabel;
  }();
  return std::any_of(tekst.begin(), tekst.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x80 && kZonderDos[code - 0x80];
  });
}

}  // namespace gedcom
