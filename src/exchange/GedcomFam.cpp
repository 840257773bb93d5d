#include "exchange/GedcomFam.h"

#include <array>
#include <string>

#include "exchange/ExpBestand.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVerslag.h"
#include "exchange/ExpVervolg.h"
#include "exchange/GedcomUitvoer.h"
#include "exchange/GedcomWaarden.h"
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
  const auto tekst = [&](std::string_view kop, std::string_view waarde) {
    return GedcomTekstRegel(log, label, kop, waarde);
  };
  const auto plaatsRegel = [&](const GedcomPlaats& plaats) { return GedcomPlaatsRegel(log, label, "2 PLAC", plaats); };

  const GedcomPlaats otrPlaatsNaam = GedcomPlaatsVan(otrPlaats, log);
  GedcomGebeurtenis ondertrouw(ged, "1 MARB");
  if (otr != 0 || heeft(-2)) {
    ondertrouw.Regel("2 DATE " + datum(otr));
    notes(3, -2);
  }
  if (!otrPlaatsNaam.Leeg() || heeft(-1)) {
    ondertrouw.Regel(plaatsRegel(otrPlaatsNaam));
    notes(3, -1);
  }

  const GedcomPlaats whuwPlaatsNaam = GedcomPlaatsVan(whuwPlaats, log);
  // A registered partnership is MARS, which the import reads back as one.
  GedcomGebeurtenis huwelijk(ged, soortVerbintenis == 0 ? "1 MARR" : soortVerbintenis == 1 ? "1 MARC" : "1 MARS");
  if (soortVerbintenis != 0) huwelijk.Kop();
  if (GedcomHeeftDatum(huwCorr, whuw) || heeft(-8)) {
    huwelijk.Regel("2 DATE " + GedcomDatumMet(huwCorr, whuw, khuw));
    notes(3, -8);
  }
  MeldGedcomDatum(log, label, huwCorr, whuw, khuw);
  if (!whuwPlaatsNaam.Leeg() || heeft(-4)) {
    huwelijk.Regel(plaatsRegel(whuwPlaatsNaam));
    notes(3, -4);
  }
  // The remarks on the kind of marriage and on the denomination stand under
  // the line of their field, written for them also when the field is empty,
  // as a date's or a place's: a note directly under the event is its date's.
  if (!huwSoort.empty() || heeft(-16)) {
    huwelijk.Regel(tekst("2 LMAR", huwSoort));
    notes(3, -16);
  }

  // A civil marriage between two dates takes the church date as its upper
  // bound: the church event has no date of its own then, and the remarks on
  // that date stand under an empty one. Its place and religion still stand
  // under it, and an event without details is written "Y", as GEDCOM has
  // it. A divorce has no religion; a remark on it stands under an empty one.
  const GedcomPlaats khuwPlaatsNaam = GedcomPlaatsVan(khuwPlaats, log);
  const bool kerkDatum = (huwCorr != "T" && khuw != 0) || heeft(-64);
  const bool kerkPlaats = !khuwPlaatsNaam.Leeg() || heeft(-32);
  const bool kerkReligie = (!religie.empty() && !scheiding) || heeft(-128);
  GedcomGebeurtenis kerk(ged, !scheiding ? "1 ORDI" : kerkDatum || kerkPlaats || kerkReligie ? "1 DIVF" : "1 DIVF Y");
  if (scheiding) kerk.Kop();
  if (kerkDatum) {
    kerk.Regel("2 DATE " + (huwCorr == "T" ? std::string() : datum(khuw)));
    notes(3, -64);
  }
  if (kerkPlaats) {
    kerk.Regel(plaatsRegel(khuwPlaatsNaam));
    notes(3, -32);
  }
  if (kerkReligie) {
    kerk.Regel(tekst("2 RELI", scheiding ? std::string() : religie));
    notes(3, -128);
  }
  return true;
}
