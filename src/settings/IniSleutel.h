#pragma once
// Finding the catalogue line of a section and key, and moving values
// between its variable and the text that the settings file holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "settings/IniCatalogus.h"

namespace ini {

// A catalogue line with the entry number of a list (0 for a single key).
struct Plaats {
  const Sleutel* sleutel;
  int16_t index;
};

// The line that serves the operation for a section and key, compared
// exactly; a list key is its prefix followed by an entry number in range.
std::optional<Plaats> Zoek(std::string_view sectie, std::string_view naam, Gebruik gebruik);

// Runs doe for every place of a line: each entry of a list, or the key.
template <class Doe>
void VoorElkePlaats(const Sleutel& sleutel, Doe&& doe) {
  const auto* lijst = std::get_if<Lijst>(&sleutel.variabele);
  if (!lijst) {
    doe(Plaats{&sleutel, 0});
    return;
  }
  for (int16_t index = 1; index <= lijst->aantal; ++index) doe(Plaats{&sleutel, index});
}

// The value as IniWaarde shows it and the file holds it (before code page 437).
std::string AlsTekst(const Plaats& plaats, const Instellingen& instellingen);
// Stores a value given in that form; false when a number does not fit its
// variable, which then keeps its value.
bool ZetTekst(const Plaats& plaats, std::string_view waarde, Instellingen& instellingen);
// Gives the line's variable its default; a list becomes empty.
void ZetStandaard(const Sleutel& sleutel, Instellingen& instellingen);
// Applies the line's read floor to its variable.
void PasGrensToe(const Sleutel& sleutel, Instellingen& instellingen);

}  // namespace ini
