#include "settings/InstellingenSamenvoegen.h"

#include <string>

#include "settings/IniCatalogus.h"
#include "settings/IniSleutel.h"
#include "settings/IniTekst.h"
#include "settings/SetLijstSamenvoegen.h"

namespace {

// The lines that are both written and read. Every other line shares its
// variable with one of these (an older key name, the e-mail address under
// Gebruiker) or is never taken from the file, and is written as this
// program holds it, as is the set this program has open. The list of sets
// has finer rules of its own.
bool perWaardeSamengevoegd(const ini::Sleutel& sleutel) {
  constexpr unsigned kGelezenEnGeschreven = ini::kSchrijven | ini::kLezen;
  return (sleutel.gebruik & kGelezenEnGeschreven) == kGelezenEnGeschreven && !sleutel.vanHetProgramma &&
         sleutel.sectie != "Sets";
}

}  // namespace

void InstellingenSamenvoegen(const Instellingen& bestand, const Instellingen& basis, Instellingen& eigen) {
  const Instellingen eigenGelezen = ini::UitTekst(ini::BestandsTekst(eigen));
  eigen.SetRegels = SetLijstSamenvoegen(bestand.SetRegels, basis.SetRegels, eigen.SetRegels);
  for (const ini::Sleutel& sleutel : ini::Catalogus()) {
    if (!perWaardeSamengevoegd(sleutel)) continue;
    ini::VoorElkePlaats(sleutel, [&](const ini::Plaats& plaats) {
      const std::string inBestand = ini::AlsTekst(plaats, bestand);
      const std::string inBasis = ini::AlsTekst(plaats, basis);
      if (inBestand != inBasis && ini::AlsTekst(plaats, eigenGelezen) == inBasis) {
        ini::ZetTekst(plaats, inBestand, eigen);
      }
    });
  }
}
