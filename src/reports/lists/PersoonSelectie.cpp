/*
 * Scans person records 2 .. last, keeps the ones that meet every criterion, and writes one line
 * for each and a closing count through SchrijfRegel.
 */
#include "reports/lists/PersoonSelectie.h"

#include "base/Hoofdmodule.h"
#include "base/ZoekVorm.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "reports/lists/DatumVeld.h"
#include "reports/lists/LijstRegel.h"
#include "records/RecordInhoud.h"

namespace {

constexpr size_t kNaamBreedte = 50;

bool InPeriode(const std::string& datum1, const std::string& datum2, const std::string& van, const std::string& tot) {
  // Without bounds everyone passes, even someone with no dates; otherwise either date of the pair
  // may lie in the period.
  if (!DatumGegeven(van) && !DatumGegeven(tot)) return true;
  return DatumSorteerTekst(datum1, van, tot) || DatumSorteerTekst(datum2, van, tot);
}

std::string HitRegel(PersoonMV77& persoon, int16_t nr, bool metBeroep) {
  std::string naam = persoon.VoorNaamTrue();
  naam = naam.empty() ? persoon.AchterNaamTrue() : naam + " " + persoon.AchterNaamTrue();
  // Names are cut or padded to 50, so occupation and period start in one column.
  naam.resize(kNaamBreedte, ' ');
  std::string regel = RecordVerwijzing('P', nr) + " : " + naam + " ";
  if (metBeroep && !persoon.beroep().empty()) regel += persoon.beroep() + " ";
  std::string periode;
  persoon.Periode(nr, periode);
  return regel + periode;
}

}  // namespace

GezochtDeel::GezochtDeel(const std::string& getypt) : groot_(rt::UCase(ZoekVorm(getypt))) {}

bool GezochtDeel::In(const std::string& tekst) const {
  // Both sides go through UCase, so case is ignored; an empty search part matches every text.
  return groot_.empty() || rt::UCase(tekst).find(groot_) != std::string::npos;
}

bool HeeftCriteria(const PersoonCriteria& c) {
  // The sex boxes do not count as a criterion.
  return !c.voornaam.empty() || !c.achternaam.empty() || !c.beroep.empty() || DatumGegeven(c.gebVan) ||
         DatumGegeven(c.gebTot) || DatumGegeven(c.ovVan) || DatumGegeven(c.ovTot);
}

int16_t SchrijfPersoonSelectie(const PersoonCriteria& c) {
  PersoonMV77 persoon;
  int16_t gevonden = 0;
  const GezochtDeel voornaam(c.voornaam), achternaam(c.achternaam), beroep(c.beroep);
  const int16_t laatste = persoon.AantalRecords();
  // Unreadable records stop the search before it begins, answering -1.
  if (records::AantalOnleesbaar(laatste, records::Bestand::Personen)) return -1;
  for (int nr = 2; nr <= laatste; ++nr) {
    // PersNr follows the scan, also for records that are then skipped.
    HM().PersNr = static_cast<int16_t>(nr);
    if (!persoon.Lees(static_cast<int16_t>(nr)) || persoon.IsVolgRecord()) continue;
    const std::string geslacht = persoon.Geslacht();
    // Only a ticked sex passes: with neither box ticked nobody is found.
    if (!((c.man && geslacht == "M") || (c.vrouw && geslacht == "V"))) continue;
    if (!voornaam.In(persoon.VoorNaamTrue()) || !achternaam.In(persoon.AchterNaamTrue())) continue;
    if (!InPeriode(persoon.GebDatum10(), persoon.DoopDatum10(), c.gebVan, c.gebTot)) continue;
    if (!InPeriode(persoon.OvlDatum10(), persoon.BegrDatum10(), c.ovVan, c.ovTot)) continue;
    if (!beroep.In(persoon.beroep())) continue;
    ++gevonden;
    SchrijfRegel(HitRegel(persoon, static_cast<int16_t>(nr), !c.beroep.empty()));
  }
  SchrijfRegel("");
  SchrijfRegel(rt::CStr(gevonden) + " Personen gevonden.");
  SchrijfRegel("");
  return gevonden;
}
