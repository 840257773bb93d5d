/*
 * Builds a full ancestor pedigree in the given family set, numbering people by kwartier number k,
 * where k's father is 2k and mother 2k+1. A first pass creates every person and keeps their record
 * numbers in a table indexed by k. A second pass links each father and mother with their child.
 * Every person has a date and a place, plus a death or burial record if they are above the
 * proband. The table entry for kwartier 1 is returned.
 */
#include "support/VolleKwartierstaat.h"

#include <string>
#include <vector>

namespace testsupport {

int16_t VolleKwartierstaat(Familie& fam, int generaties) {
  static const char* const voornamen[] = {"",
                                          "Jan",
                                          "Pieter",
                                          "Grietje",
                                          "Hendrik",
                                          "Aaltje",
                                          "Willem",
                                          "Johanna",
                                          "Cornelis",
                                          "Maria",
                                          "Gerrit",
                                          "Neeltje",
                                          "Dirk",
                                          "Trijntje",
                                          "Hendrikus Johannes",
                                          "Wilhelmina Petronella"};
  static const char* const achternamen[] = {"",        "Jansen",          "Jansen",  "de Boer",
                                            "Jansen",  "Visser",          "de Boer", "Smit",
                                            "Jansen",  "Bakker",          "Visser",  "Mulder",
                                            "de Boer", "van der Heijden", "Smit",    "Vermeulen-Oosterhout-Brinkman"};
  const int16_t utrecht = fam.Plaats("Utrecht");
  const int16_t zwolle = fam.Plaats("Zwolle");
  // For 10 generations this gives 2^10 - 1 = 1023 people. Index 0 of nr stays unused.
  const int aantal = (1 << generaties) - 1;
  std::vector<int16_t> nr(static_cast<size_t>(aantal + 1));
  for (int k = 1; k <= aantal; ++k) {
    int g = 0;
    // g counts the binary digits of k, which is k's generation. For example, k=5 (binary 101)
    // gives g=3 and a birth year of 2000 - 90 = 1910.
    for (int n = k; n > 0; n /= 2) ++g;
    const std::string jaar = std::to_string(2000 - 30 * g);
    FamilieVelden velden{{k % 3 == 0 ? "DoopDatum" : "GebDatum", "12-03-" + jaar},
                         {k % 3 == 0 ? "DoopPlaats" : "GebPlaats", std::to_string(utrecht)},
                         {"Beroep", k % 2 == 0 ? "landbouwer" : "dienstbode"}};
    // Only ancestors (g > 1) get these, dated 70 years after the birth year. When k%4==1 a burial
    // is recorded, so k=5 is buried 01-01-1980.
    if (g > 1) velden.push_back({k % 4 == 1 ? "BegrDatum" : "OvlDatum", "01-01-" + std::to_string(2000 - 30 * g + 70)});
    if (g > 1) velden.push_back({k % 4 == 1 ? "BegrPlaats" : "OvlPlaats", std::to_string(zwolle)});
    // Both name tables have an empty entry at index 0, so only k from 1 to 15 read them.
    const std::string voornaam = k < 16 ? voornamen[k] : "Persoon";
    const std::string achternaam = k < 16 ? achternamen[k] : "Nummer " + std::to_string(k);
    // The proband is male whatever his number; above him, even numbers are fathers and odd numbers
    // are mothers.
    nr[static_cast<size_t>(k)] = fam.Persoon(voornaam, achternaam, k == 1 || k % 2 == 0 ? "M" : "V", velden);
  }
  // The loop stops once the mother 2k+1 would lie beyond the pedigree. The kind of marriage record
  // cycles with k%3.
  for (int k = 1; 2 * k + 1 <= aantal; ++k) {
    FamilieVelden huwelijk;
    if (k % 3 == 1) huwelijk = {{"WHuwDatum", "04-05-1845"}, {"WHuwPlaats", std::to_string(utrecht)}};
    if (k % 3 == 2) huwelijk = {{"KHuwDatum", "06-07-1846"}};
    if (k % 3 == 0) huwelijk = {{"OtrDatum", "08-09-1847"}, {"OtrPlaats", std::to_string(zwolle)}};
    fam.Relatie(nr[static_cast<size_t>(2 * k)], nr[static_cast<size_t>(2 * k + 1)], huwelijk,
                {nr[static_cast<size_t>(k)]});
  }
  return nr[1];
}

}  // namespace testsupport
