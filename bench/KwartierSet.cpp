/*
 * Fills a set with one complete pedigree: places, then persons, then the relation of each couple,
 * then remarks. Ahnentafel number n is person record n + 1 and the relation of its parents is
 * RelatieVan(n), so the arithmetic of the person and relation loops must stay in step.
 */
#include "KwartierSet.h"

#include <string>

#include "VolleSet.h"
#include "base/Hoofdmodule.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace bench {

namespace {

constexpr int kStamboom = 16383;  // ahnentafel numbers 1 to 2^14 - 1
constexpr int kMetOuders = kStamboom / 2;

// The relation of the parents of ahnentafel number n, and of the couple 2n, 2n + 1.
int16_t RelatieVan(int n) { return static_cast<int16_t>(n + 1); }

}  // namespace

void VulKwartierSet() {
  Hoofdmodule& hm = HM();
  PlaatsMV77 plaats;
  plaats.NieuwAdm();
  for (int nr = 2; nr <= kLaatstePlaats; ++nr) {
    auto n = static_cast<int16_t>(nr);
    plaats.Nieuw(n);
    plaats.Zet("Plaatsnaam", Plaatsnaam(nr));
    plaats.Zet("Provcode", "NH");
    plaats.Schrijf(n);
  }

  PersoonMV77 persoon;
  persoon.NieuwAdm();
  for (int nr = 2; nr <= kLaatstePersoon; ++nr) {
    const int n = nr - 1;
    persoon.Nieuw(static_cast<int16_t>(nr));
    persoon.Zet("Achternaam", Achternaam(nr));
    persoon.Zet("Voornaam", Voornaam(nr));
    // Even ahnentafel numbers are fathers and odd ones mothers; number 1, the proband, is made
    // male.
    persoon.Zet("Geslacht", n % 2 == 0 || n == 1 ? "M" : "V");
    persoon.Zet("GebDatum", Datum(nr));
    persoon.Zet("GebPlaats", std::to_string(Plaats(nr)));
    persoon.Zet("Beroep", "landbouwer");
    // Example n = 3: record 4, female, parents in relation 4, and partner in relation
    // RelatieVan(1) = 2.
    if (n <= kMetOuders) persoon.Zet("Ouders", std::to_string(RelatieVan(n)));
    if (n >= 2 && n <= kStamboom) persoon.Zet("Relatie1", std::to_string(RelatieVan(n / 2)));
    hm.PersNr = static_cast<int16_t>(nr);
    persoon.Schrijf();
  }

  RelatieMV77 relatie;
  relatie.NieuwAdm();
  for (int n = 1; n <= kMetOuders; ++n) {
    const int16_t nr = RelatieVan(n);
    relatie.Nieuw(nr);
    // The couple of relation n + 1 is ahnentafel 2n and 2n + 1, records 2n + 1 and 2n + 2; Kind1
    // is record n + 1, ahnentafel n.
    relatie.Zet("ManNr", std::to_string(2 * n + 1));
    relatie.Zet("VrouwNr", std::to_string(2 * n + 2));
    relatie.Zet("WHuwDatum", Datum(nr));
    relatie.Zet("WHuwPlaats", std::to_string(Plaats(nr)));
    relatie.Zet("Kind1", std::to_string(n + 1));
    hm.RelNr = nr;
    relatie.Schrijf();
  }

  OpmMV77 opm;
  opm.NieuwAdm();
  // One two-line remark for every tenth number from 2 to 16,384.
  for (int nr = 2; nr <= kStamboom + 1; nr += 10) {
    OpmTekstRegels tekst;
    OpmRegelRecords records{};
    for (int k = 0; k < 2; ++k) tekst[k] = Regel(nr, k);
    opm.SchrijfOpmerking(tekst, records, 0, static_cast<int16_t>(nr), 0, 0, 1, kRubriek);
  }
}

}  // namespace bench
