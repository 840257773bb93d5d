#include "exchange/GedcomFam.h"

#include <array>
#include <string>

#include "exchange/ExpBestand.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVerslag.h"
#include "exchange/ExpVervolg.h"
#include "exchange/GedcomUitvoer.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmEigenaar.h"
#include "records/RelatieMV77.h"
#include "text/Gezindte.h"

bool SchrijfGedcomFamilie(int16_t nr, ExpBestand& ged, ExpVerslag& log) {
  const std::string kop = "0 @F" + rt::CStr(nr) + "@ FAM";
  RelatieMV77 r;
  if (!r.Lees(nr)) {
    // The record stays, empty, so that what refers to it still finds it.
    ged.Regel(kop);
    log.NietGelezen(kLeesfoutRelatie, nr);
    return true;
  }
  if (r.IsVolgRecord()) return false;
  ged.Regel(kop);

  const std::string label = "R" + rt::CStr(nr);
  const int16_t code = r.OpmCode();
  OpmEigenaar opmerkingen(code, r.OpmRecord());
  const auto heeft = [&](int16_t rubriek) { return GedcomRubriekAanwezig(code, rubriek); };
  const auto notes = [&](int niveau, int16_t rubriek) {
    SchrijfGedcomNotes(ged, log, label, niveau, rubriek, opmerkingen);
  };

  const int16_t man = r.ManNr(), vrouw = r.VrouwNr();
  const int32_t otr = r.OtrDatum(), whuw = r.WHuwDatum(), khuw = r.KHuwDatum();
  const int16_t otrPlaats = r.OtrPlaatsNr(), whuwPlaats = r.WetHuwPlaatsNr(), khuwPlaats = r.KHuwPlaatsNr();
  const int16_t soortVerbintenis = r.HuwSwPs();
  const std::string huwCorr = r.HuwCorr();
  const std::string huwSoort = rt::Trim(GezindteNaam(r.HuwSoort()));
  const bool scheiding = r.KHuwSch() == 1;
  const std::string religie = rt::Trim(GezindteNaam(r.Religie()));
  const std::array<int16_t, 30> kinderen = ExpKinderen(r, log);

  const Selectielijst& personen = GeselecteerdePersonen();
  const auto verwijs = [&](const char* tag, int16_t p) {
    if (p > 0 && InSelectie(personen, p)) ged.Regel(std::string("1 ") + tag + " @I" + rt::CStr(p) + "@");
  };
  verwijs("HUSB", man);
  verwijs("WIFE", vrouw);
  for (int i = 1; i <= 29; ++i) verwijs("CHIL", kinderen[i]);
  notes(1, -256);

  const auto datum = [](int32_t d) { return GedcomDatum(d == 0 ? std::string() : rt::CStr(d)); };

  const std::string otrPlaatsNaam = ExpPlaatsNaam(otrPlaats, log);
  GedcomGebeurtenis ondertrouw(ged, "1 MARB");
  if (otr != 0 || heeft(-2)) {
    ondertrouw.Regel("2 DATE " + datum(otr));
    notes(3, -2);
  }
  if (!otrPlaatsNaam.empty() || heeft(-1)) {
    ondertrouw.Regel(GedcomWaardeRegel("2 PLAC", GedcomTekst(otrPlaatsNaam)));
    notes(3, -1);
  }

  const std::string whuwPlaatsNaam = ExpPlaatsNaam(whuwPlaats, log);
  // A registered partnership is MARS, which the import reads back as one.
  GedcomGebeurtenis huwelijk(ged, soortVerbintenis == 0 ? "1 MARR" : soortVerbintenis == 1 ? "1 MARC" : "1 MARS");
  if (soortVerbintenis != 0) huwelijk.Kop();
  if (GedcomHeeftDatum(huwCorr, whuw, khuw) || heeft(-8)) {
    huwelijk.Regel("2 DATE " + GedcomDatumMet(huwCorr, whuw, khuw));
    notes(3, -8);
  }
  if (!whuwPlaatsNaam.empty() || heeft(-4)) {
    huwelijk.Regel(GedcomWaardeRegel("2 PLAC", GedcomTekst(whuwPlaatsNaam)));
    notes(3, -4);
  }
  // The remarks on the kind of marriage and on the denomination are notes
  // of the event they belong to, beside their line: LMAR is no GEDCOM tag,
  // and readers that skip it, or RELI under ORDI, skip what stands under
  // it. A remark whose line is not written is one of the relation itself.
  if (!huwSoort.empty()) {
    huwelijk.Regel(GedcomWaardeRegel("2 LMAR", GedcomTekst(huwSoort)));
    notes(2, -16);
  } else {
    notes(1, -16);
  }

  // A civil marriage between two dates takes the church date as its upper
  // bound; the church event is not one of its own then, and its place and
  // religion would otherwise stand under the civil marriage. A divorce is
  // still one, without details.
  if (huwCorr == "T") {
    if (scheiding) ged.Regel("1 DIVF Y");
    for (int16_t rubriek : {-64, -32, -128}) notes(1, rubriek);
    return true;
  }
  const std::string khuwPlaatsNaam = ExpPlaatsNaam(khuwPlaats, log);
  const bool kerkDatum = khuw != 0 || heeft(-64);
  const bool kerkPlaats = !khuwPlaatsNaam.empty() || heeft(-32);
  // An event without details is written "Y", as GEDCOM has it.
  GedcomGebeurtenis kerk(ged, !scheiding ? "1 ORDI" : kerkDatum || kerkPlaats ? "1 DIVF" : "1 DIVF Y");
  if (scheiding) kerk.Kop();
  if (kerkDatum) {
    kerk.Regel("2 DATE " + datum(khuw));
    notes(3, -64);
  }
  if (kerkPlaats) {
    kerk.Regel(GedcomWaardeRegel("2 PLAC", GedcomTekst(khuwPlaatsNaam)));
    notes(3, -32);
  }
  if (!religie.empty() && !scheiding) {
    kerk.Regel(GedcomWaardeRegel("2 RELI", GedcomTekst(religie)));
    notes(2, -128);
  } else {
    notes(1, -128);
  }
  return true;
}
