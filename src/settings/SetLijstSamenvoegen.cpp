#include "settings/SetLijstSamenvoegen.h"

#include <map>
#include <string>
#include <utility>

#include "base/CodePage.h"
#include "platform/runtime/Text.h"

namespace {

// An entry as a set: its name in upper case and its description, as the
// file gives them back (in code page 437, a character it lacks replaced),
// so that an entry of this program's own list is known for the one the
// file holds. Taking a set off moves the last entry into the gap as name,
// comma and description, which changes its letters or adds the comma, not
// the set it names.
using Set = std::pair<std::string, std::string>;
using Aantallen = std::map<Set, int>;

Set setVan(const std::string& regel) {
  const std::string inBestand = AlsOpgeslagen(regel);
  const auto komma = inBestand.find(',');
  return {rt::UCase(inBestand.substr(0, komma)), komma == std::string::npos ? "" : inBestand.substr(komma + 1)};
}

int aantalVan(const Aantallen& aantallen, const Set& set) {
  auto gevonden = aantallen.find(set);
  return gevonden == aantallen.end() ? 0 : gevonden->second;
}

// How many entries hold each set.
Aantallen tel(const SetRegelLijst& lijst) {
  Aantallen aantal;
  for (const std::string& regel : lijst) {
    if (!regel.empty()) ++aantal[setVan(regel)];
  }
  return aantal;
}

// The entries from 1 up to the first empty one: the sets that are listed.
size_t aantalGenoemd(const SetRegelLijst& lijst) {
  size_t n = 0;
  while (n + 1 < lijst.size() && !lijst[n + 1].empty()) ++n;
  return n;
}

void haalWeg(SetRegelLijst& lijst, const Set& set) {
  const size_t n = aantalGenoemd(lijst);
  for (size_t i = 1; i <= n; ++i) {
    if (setVan(lijst[i]) != set) continue;
    lijst[i] = lijst[n];
    lijst[n].clear();
    return;
  }
}

// Whether the file lists a set of this name that it did not list before:
// another program listed it meanwhile.
bool andermansNaam(const Aantallen& inBestand, const Aantallen& inBasis, const std::string& naam) {
  for (const auto& [set, aantal] : inBestand) {
    if (set.first == naam && aantal > aantalVan(inBasis, set)) return true;
  }
  return false;
}

}  // namespace

SetRegelLijst SetLijstSamenvoegen(const SetRegelLijst& bestand, const SetRegelLijst& basis,
                                  const SetRegelLijst& eigen) {
  if (bestand == basis) return eigen;
  const Aantallen inBestand = tel(bestand);
  const Aantallen inBasis = tel(basis);
  const Aantallen inEigen = tel(eigen);
  SetRegelLijst lijst = bestand;

  // An entry this program has fewer of than the file had: taken off. Only
  // that entry goes: a set of the name another program listed since, with
  // its own description, stays.
  Aantallen gezien;
  for (const std::string& regel : basis) {
    if (regel.empty()) continue;
    const Set set = setVan(regel);
    if (++gezien[set] > aantalVan(inEigen, set)) haalWeg(lijst, set);
  }

  // An entry it has more of: added, unless another program listed a set of
  // that name meanwhile.
  gezien.clear();
  for (const std::string& regel : eigen) {
    if (regel.empty()) continue;
    const Set set = setVan(regel);
    if (++gezien[set] <= aantalVan(inBasis, set) || andermansNaam(inBestand, inBasis, set.first)) continue;
    const size_t n = aantalGenoemd(lijst);
    if (n + 1 < lijst.size()) lijst[n + 1] = regel;
  }
  return lijst;
}
