/*
 * Writes the relation selection. Relations are walked from record 2 to the record count, skipping
 * unreadable and continuation records. A relation is kept when its betrothal, legal marriage or
 * church marriage date lies in the period, if one is given, and when a partner matches the names
 * and sex. Each hit becomes one line, followed by the number found.
 */
#include "reports/lists/RelatieSelectie.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/lists/DatumVeld.h"
#include "reports/lists/LijstRegel.h"
#include "reports/lists/PersoonSelectie.h"
#include "records/RecordInhoud.h"

namespace {

// Both typed names are upper-cased once here and reused for every partner of the walk.
struct GezochteNamen {
  GezochtDeel voornaam, achternaam;
};

// A partner matches when readable, named as asked, and of the sex searched
// (or of any sex when the other box is ticked too).
bool PartnerPast(PersoonMV77& persoon, int16_t nr, const GezochteNamen& namen, const char* geslacht, bool ander) {
  if (!persoon.Lees(nr)) return false;
  if (!namen.voornaam.In(persoon.VoorNaamTrue()) || !namen.achternaam.In(persoon.AchterNaamTrue())) return false;
  // ander is the other sex box. When it is ticked too, sex no longer matters, so a man's number
  // whose record is not "M" still passes if the names fit.
  return persoon.Geslacht() == geslacht || ander;
}

}  // namespace

bool HeeftCriteria(const RelatieCriteria& c) {
  return !c.voornaam.empty() || !c.achternaam.empty() || DatumGegeven(c.van) || DatumGegeven(c.tot);
}

int16_t SchrijfRelatieSelectie(const RelatieCriteria& c) {
  RelatieMV77 relatie;
  PersoonMV77 persoon;
  int16_t gevonden = 0;
  const bool periode = DatumGegeven(c.van) || DatumGegeven(c.tot);
  const GezochteNamen namen{GezochtDeel(c.voornaam), GezochtDeel(c.achternaam)};
  const int16_t laatste = relatie.AantalRecords();
  if (records::AantalOnleesbaar(laatste, records::Bestand::Relaties)) return -1;
  for (int nr = 2; nr <= laatste; ++nr) {
    // HM().RelNr follows each record tried, so after the walk it holds the last number of the
    // file.
    HM().RelNr = static_cast<int16_t>(nr);
    if (!relatie.Lees(static_cast<int16_t>(nr)) || relatie.IsVolgRecord()) continue;
    const std::string otr = relatie.OtrDatum10();
    const std::string wet = relatie.WetHuwDatum10();
    const std::string kerk = relatie.KHuwDatum10();
    // With a period given, at least one of the three dates must lie within the bounds; without
    // one, dates do not filter at all.
    if (periode && !DatumSorteerTekst(otr, c.van, c.tot) && !DatumSorteerTekst(wet, c.van, c.tot) &&
        !DatumSorteerTekst(kerk, c.van, c.tot)) {
      continue;
    }
    const int16_t man = relatie.ManNr();
    const int16_t vrouw = relatie.VrouwNr();
    // The man is tried first and the woman only if he fails. Each partner needs a positive number
    // and its own sex box ticked.
    bool past = man > 0 && c.man && PartnerPast(persoon, man, namen, "M", c.vrouw);
    if (!past) past = vrouw > 0 && c.vrouw && PartnerPast(persoon, vrouw, namen, "V", c.man);
    if (!past) continue;
    ++gevonden;
    // Each hit line holds the relation reference, its three dates, and both partner numbers joined
    // by " x ".
    SchrijfRegel(RecordVerwijzing('R', static_cast<int16_t>(nr)) + " " + otr + " " + wet + " " + kerk +
                 " P:" + NrTekst(man) + " x P:" + NrTekst(vrouw));
  }
  SchrijfRegel("");
  SchrijfRegel(rt::CStr(gevonden) + " Relaties gevonden.");
  SchrijfRegel("");
  return gevonden;
}
