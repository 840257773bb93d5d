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
  bool ingekort = false;   // a name was longer than its field and lost its end
};

// "Jan /Jansen/ Jr." gives Jan, Jansen and " Jr."; without slashes the whole
// value is the surname.
GedcomNaam SplitsGedcomNaam(const std::string& naam);

// The first `breedte` characters of a value, trimmed: what a field of that
// width takes of it; `ingekort` tells whether more than blanks was left out.
std::string Inkorten(const std::string& waarde, size_t breedte, bool& ingekort);

// A text of at most two characters is the code itself; a longer one is
// looked up by name. Blanks for an empty value or a code of one character.
std::string ZoekGedcomCode(Tekenset tekenset, const std::string& tekst);

}  // namespace gedcom
