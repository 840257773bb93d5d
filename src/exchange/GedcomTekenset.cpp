#include "exchange/GedcomTekenset.h"

#include "base/CodePage.h"
#include "exchange/Ansel.h"
#include "exchange/Cp850.h"
#include "platform/runtime/Unicode.h"

namespace gedcom {

Tekenset TekensetVan(std::string_view waarde) {
  if (waarde == "IBMPC" || waarde == "CP437") return Tekenset::Cp437;
  if (waarde == "ANSEL") return Tekenset::Ansel;
  if (waarde == "CP850") return Tekenset::Cp850;
  if (waarde == "WIN") return Tekenset::Win1252;
  if (waarde == "UTF-8") return Tekenset::Utf8;
  return Tekenset::Ascii;
}

std::string ConverteerTekenset(Tekenset tekenset, std::string_view tekst) {
  switch (tekenset) {
    case Tekenset::Ansel: return AnselNaarWindows(tekst);
    case Tekenset::Cp437: return DosNaarWindows(tekst);
    case Tekenset::Cp850: return Cp850NaarWindows(tekst);
    default: return std::string(tekst);
  }
}

std::string DecodeerWaarde(Tekenset tekenset, std::string waarde) {
  if (tekenset != Tekenset::Utf8) return waarde;
  for (char c : waarde) {
    if (static_cast<unsigned char>(c) >= 0x80) return rt::Utf8ToCp1252(waarde);
  }
  return waarde;
}

}  // namespace gedcom
