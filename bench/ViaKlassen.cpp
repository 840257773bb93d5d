// The full set through the record classes, as every window and import
// writes and reads it.
#include "VolleSet.h"
#include "base/Hoofdmodule.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace bench {

void VulViaKlassen() {
  Hoofdmodule& hm = HM();
  PersoonMV77 persoon;
  persoon.NieuwAdm();
  // Persons run from 2 to LaatstePersoon(), as relations, places and remark owners below also
  // start at 2; each gets Ouders(nr) as its parents' relation and Plaats(nr) as its birth place.
  for (int nr = 2; nr <= LaatstePersoon(); ++nr) {
    auto n = static_cast<int16_t>(nr);
    persoon.Nieuw(n);
    persoon.Zet("Achternaam", Achternaam(nr));
    persoon.Zet("Voornaam", Voornaam(nr));
    persoon.Zet("Geslacht", nr % 2 ? "M" : "V");
    persoon.Zet("GebDatum", Datum(nr));
    persoon.Zet("GebPlaats", std::to_string(Plaats(nr)));
    persoon.Zet("Beroep", "landbouwer");
    persoon.Zet("Ouders", std::to_string(Ouders(nr)));
    hm.PersNr = n;
    persoon.Schrijf();
  }

  RelatieMV77 relatie;
  relatie.NieuwAdm();
  for (int nr = 2; nr <= LaatsteRelatie(); ++nr) {
    auto n = static_cast<int16_t>(nr);
    relatie.Nieuw(n);
    relatie.Zet("ManNr", std::to_string(nr));
    // At full size there are 16,001 relations: relation 2 joins persons 2 and 16,002, and relation
    // 16,001 joins persons 16,001 and 32,001.
    relatie.Zet("VrouwNr", std::to_string(nr + LaatsteRelatie() - 1));
    relatie.Zet("WHuwDatum", Datum(nr));
    relatie.Zet("WHuwPlaats", std::to_string(Plaats(nr)));
    for (int k = 1; k <= 3; ++k) relatie.Zet("Kind" + std::to_string(k), std::to_string(Kind(nr, k)));
    hm.RelNr = n;
    relatie.Schrijf();
  }

  PlaatsMV77 plaats;
  plaats.NieuwAdm();
  for (int nr = 2; nr <= LaatstePlaats(); ++nr) {
    auto n = static_cast<int16_t>(nr);
    plaats.Nieuw(n);
    plaats.Zet("Plaatsnaam", Plaatsnaam(nr));
    plaats.Zet("Provcode", "NH");
    // Persons and relations get their number through HM() before Schrijf, but a place passes its
    // number to Schrijf.
    plaats.Schrijf(n);
  }

  OpmMV77 opm;
  opm.NieuwAdm();
  for (int eigenaar = 2; eigenaar < 2 + AantalOpmerkingen(); ++eigenaar) {
    OpmTekstRegels tekst;
    // Each owner gets one remark of kRegels lines in rubric kRubriek, with records zeroed for each
    // owner.
    OpmRegelRecords records{};
    for (int k = 0; k < kRegels; ++k) tekst[k] = Regel(eigenaar, k);
    opm.SchrijfOpmerking(tekst, records, 0, static_cast<int16_t>(eigenaar), 0, 0, 1, kRubriek);
  }
}

long LeesViaKlassen() {
  long som = 0;
  PersoonMV77 persoon;
  for (int nr = 2; nr <= LaatstePersoon(); ++nr) {
    persoon.Lees(static_cast<int16_t>(nr));
    // Adds fields of each record to the checksum, so that no read can be skipped and the result
    // can be compared with the direct way's.
    som += static_cast<long>(persoon.AchterNaamTrue().size()) + persoon.GebDatum() + persoon.RelNrOuders();
  }
  RelatieMV77 relatie;
  for (int nr = 2; nr <= LaatsteRelatie(); ++nr) {
    relatie.Lees(static_cast<int16_t>(nr));
    som += relatie.ManNr() + relatie.WHuwDatum() + relatie.WetHuwPlaatsNr();
  }
  PlaatsMV77 plaats;
  for (int nr = 2; nr <= LaatstePlaats(); ++nr) som += static_cast<long>(plaats.Naam(static_cast<int16_t>(nr)).size());
  OpmMV77 opm;
  // Reads as many remark records, from record 2 on, as lines were written; Lees takes its number
  // from HM().OpmNr.
  for (int nr = 2; nr <= 1 + AantalOpmerkingen() * kRegels; ++nr) {
    HM().OpmNr = static_cast<int16_t>(nr);
    opm.Lees();
    som += static_cast<long>(opm.Tekstregel().size()) + opm.VolgRegel();
  }
  return som;
}

}  // namespace bench
