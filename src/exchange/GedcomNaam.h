#pragma once
// Names and codes as a GEDCOM file gives them: a NAME value split into given
// names and surname, and a religion or marriage-kind text turned into the
// two-character code of the religion table.
#include <string>

#include "exchange/GedcomTekenset.h"

namespace gedcom {

struct GedcomNaam {
  std::string voornaam;    // at most 30 characters
  std::string achternaam;  // at most 25 characters
  std::string rest;        // what follows the surname's closing "/", not trimmed
};

// "Jan /Jansen/ Jr." gives Jan, Jansen and " Jr."; without slashes the whole
// value is the surname.
GedcomNaam SplitsGedcomNaam(const std::string& naam);

// A text of at most two characters is the code itself; a longer one is
// looked up by name. Blanks for an empty value or a code of one character.
std::string ZoekGedcomCode(Tekenset tekenset, const std::string& tekst);

}  // namespace gedcom
