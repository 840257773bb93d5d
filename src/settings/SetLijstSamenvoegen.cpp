#include "settings/SetLijstSamenvoegen.h"

#include <map>
#include <string>

#include "platform/runtime/Text.h"

namespace {

using Aantallen = std::map<std::string, int>;

std::string naamVan(const std::string& regel) { return rt::UCase(regel.substr(0, regel.find(','))); }

int aantalVan(const Aantallen& aantallen, const std::string& naam) {
  auto gevonden = aantallen.find(naam);
  return gevonden == aantallen.end() ? 0 : gevonden->second;
}

// How many entries hold each name.
Aantallen tel(const SetRegelLijst& lijst) {
  Aantallen aantal;
  for (const std::string& regel : lijst) {
    if (!regel.empty()) ++aantal[naamVan(regel)];
  }
  return aantal;
}

// The entries from 1 up to the first empty one: the sets that are listed.
size_t aantalGenoemd(const SetRegelLijst& lijst) {
  size_t n = 0;
  while (n + 1 < lijst.size() && !lijst[n + 1].empty()) ++n;
  return n;
}

void haalWeg(SetRegelLijst& lijst, const std::string& naam) {
  const size_t n = aantalGenoemd(lijst);
  for (size_t i = 1; i <= n; ++i) {
    if (naamVan(lijst[i]) != naam) continue;
    lijst[i] = lijst[n];
    lijst[n].clear();
    return;
  }
}

}  // namespace

SetRegelLijst SetLijstSamenvoegen(const SetRegelLijst& bestand, const SetRegelLijst& basis,
                                  const SetRegelLijst& eigen) {
  if (bestand == basis) return eigen;
  const Aantallen inBestand = tel(bestand);
  const Aantallen inBasis = tel(basis);
  const Aantallen inEigen = tel(eigen);
  SetRegelLijst lijst = bestand;

  // A name this program has fewer entries of than the file had: taken off.
  Aantallen gezien;
  for (const std::string& regel : basis) {
    if (regel.empty()) continue;
    const std::string naam = naamVan(regel);
    if (++gezien[naam] > aantalVan(inEigen, naam)) haalWeg(lijst, naam);
  }

  // A name it has more entries of: added, unless another program listed it
  // meanwhile.
  gezien.clear();
  Aantallen andermans;
  for (const std::string& regel : eigen) {
    if (regel.empty()) continue;
    const std::string naam = naamVan(regel);
    if (++gezien[naam] <= aantalVan(inBasis, naam)) continue;
    int& ookElders = andermans.try_emplace(naam, aantalVan(inBestand, naam) - aantalVan(inBasis, naam)).first->second;
    if (ookElders > 0) {
      --ookElders;
      continue;
    }
    const size_t n = aantalGenoemd(lijst);
    if (n + 1 < lijst.size()) lijst[n + 1] = regel;
  }
  return lijst;
}
