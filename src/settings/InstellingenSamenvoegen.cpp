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

template <class Doe>
void voorElkeSamengevoegdePlaats(Doe&& doe) {
  for (const ini::Sleutel& sleutel : ini::Catalogus()) {
    if (perWaardeSamengevoegd(sleutel)) ini::VoorElkePlaats(sleutel, doe);
  }
}

// As the file gives the settings back.
Instellingen gelezen(const Instellingen& instellingen) { return ini::UitTekst(ini::BestandsTekst(instellingen)); }

// Whether waarde, as the file gives it back, stands for the file's value
// in basis: it is that value, or the one a dialog stored as it showed it.
bool vanHetBestand(const ini::Plaats& plaats, const std::string& waarde, const Instellingen& basis,
                   const GetoondeInstellingen& getoond) {
  const std::string inBasis = ini::AlsTekst(plaats, basis);
  return waarde == inBasis ||
         (ini::AlsTekst(plaats, getoond.bijBestand) == inBasis && ini::AlsTekst(plaats, getoond.opgeslagen) == waarde);
}

}  // namespace

void InstellingenSamenvoegen(const Instellingen& bestand, const Instellingen& basis,
                             const GetoondeInstellingen& getoond, Instellingen& eigen) {
  const Instellingen eigenGelezen = gelezen(eigen);
  eigen.SetRegels = SetLijstSamenvoegen(bestand.SetRegels, basis.SetRegels, eigen.SetRegels);
  voorElkeSamengevoegdePlaats([&](const ini::Plaats& plaats) {
    const std::string inBestand = ini::AlsTekst(plaats, bestand);
    if (inBestand != ini::AlsTekst(plaats, basis) &&
        vanHetBestand(plaats, ini::AlsTekst(plaats, eigenGelezen), basis, getoond)) {
      ini::ZetTekst(plaats, inBestand, eigen);
    }
  });
}

void NoteerGetoond(const Instellingen& voor, const Instellingen& getoond, const Instellingen& opgeslagen,
                   const Instellingen& basis, GetoondeInstellingen& alsGetoond) {
  const Instellingen voorGelezen = gelezen(voor);
  const Instellingen getoondGelezen = gelezen(getoond);
  const Instellingen opgeslagenGelezen = gelezen(opgeslagen);
  voorElkeSamengevoegdePlaats([&](const ini::Plaats& plaats) {
    const std::string waarde = ini::AlsTekst(plaats, opgeslagenGelezen);
    const std::string eerder = ini::AlsTekst(plaats, voorGelezen);
    if (waarde == eerder || waarde != ini::AlsTekst(plaats, getoondGelezen) ||
        !vanHetBestand(plaats, eerder, basis, alsGetoond)) {
      return;
    }
    ini::ZetTekst(plaats, waarde, alsGetoond.opgeslagen);
    ini::ZetTekst(plaats, ini::AlsTekst(plaats, basis), alsGetoond.bijBestand);
  });
}
