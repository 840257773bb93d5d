/*
 * Counts a progenitor's descendants per 50-year period. For each descendant the birth year (else
 * baptism) and death year (else burial) are taken, and Schat estimates missing ones from marriages
 * and children. Perioden then tallies each positive year in its period, and separately counts
 * those belonging to persons whose two years were both recorded. A person born and dying in the
 * same period counts there once. Periods are written in the order first met, followed by the
 * total.
 */
#include "reports/lists/Populatie.h"

#include <string>
#include <vector>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/lists/Afstammelingen.h"
#include "reports/lists/LijstRegel.h"

namespace {

// begin is always a multiple of 50. aantal counts every tally made into the period, and zeker
// counts only those from persons with both years recorded.
struct Periode {
  int begin;
  int aantal = 0;
  int zeker = 0;
};

// Periods in the order first met.
class Perioden {
 public:
  void Tel(int jaar, bool zeker) {
    // Integer division drops the remainder, so 1873 becomes 1850 and the period is shown as
    // 1850-1899.
    const int begin = jaar / 50 * 50;
    for (Periode& p : lijst_) {
      if (p.begin == begin) return Voeg(p, zeker);
    }
    lijst_.push_back({begin});
    Voeg(lijst_.back(), zeker);
  }
  const std::vector<Periode>& Lijst() const { return lijst_; }

 private:
  static void Voeg(Periode& p, bool zeker) {
    ++p.aantal;
    if (zeker) ++p.zeker;
  }
  std::vector<Periode> lijst_;
};

// A zero year means unknown, so the fallback is used instead: JaarOf(0, 1820) gives 1820 and
// JaarOf(1815, 1820) gives 1815.
int JaarOf(int16_t jaar, int16_t anders) { return jaar != 0 ? jaar : anders; }

// Fills in a missing birth or death year from the person's relations: 25
// years before the first marriage year found (or the year before the
// earliest child), the latest child's year or 35 years after birth; 10
// years either way for a person without relations.
void Schat(PersoonMV77& persoon, int16_t nr, int& geb, int& ovl) {
  Huwtab huwtab{};
  const int16_t relaties = persoon.VulHuwtab(nr, huwtab);
  if (relaties == 0) {
    if (ovl > 0 && geb == 0) geb = ovl - 10;
    if (geb > 0 && ovl == 0) ovl = geb + 10;
    return;
  }
  RelatieMV77 relatie;
  PersoonMV77 kind;
  int huw = 0, eerste = 0, laatste = 0;
  // The walk stops at the first readable relation that has a marriage year. Children are only
  // gathered from relations read before that one, and the relation with the marriage year adds
  // none.
  for (int j = 1; j <= relaties; ++j) {
    const int16_t r = huwtab[static_cast<size_t>(j)];
    if (!relatie.Lees(r)) continue;
    // The legal marriage year is preferred, then the church marriage year, then the betrothal
    // year.
    huw = JaarOf(relatie.WetHuwJaar(), JaarOf(relatie.KHuwJaar(), relatie.OtrJaar()));
    if (huw > 0) break;
    Kindtab kindtab{};
    const int16_t kinderen = relatie.VulKindtab(r, kindtab);
    for (int k = 1; k <= kinderen; ++k) {
      if (!kind.Lees(kindtab[static_cast<size_t>(k)])) continue;
      const int jaar = JaarOf(kind.GebJaar(), kind.DoopJaar());
      if (jaar <= 0) continue;
      if (eerste == 0 || jaar < eerste) eerste = jaar;
      if (jaar > laatste) laatste = jaar;
    }
  }
  // Without a marriage year, the year before the earliest child stands in for it. For example, a
  // first child in 1850 gives 1849 and an estimated birth in 1824. With no child year either,
  // eerste stays 0, huw becomes -1 and no birth is estimated.
  if (huw == 0) huw = eerste - 1;
  if (huw > 0 && geb == 0) geb = huw - 25;
  // Death is estimated from the latest child's year, or else as birth plus 35; a birth of 1824
  // with no children gives 1859.
  if (ovl == 0) {
    if (laatste > 0) {
      ovl = laatste;
    } else if (geb > 0) {
      ovl = geb + 35;
    }
  }
}

}  // namespace

void SchrijfPopulatie(int16_t stamouder) {
  std::string voornaam, achternaam;
  PersoonMV77 persoon;
  persoon.HeleNaam(stamouder, voornaam, achternaam, "");
  SchrijfRegel("Populatiegrafiek van afstammelingen van " +
               rt::Trim(voornaam + " " + achternaam + " (P" + rt::CStr(stamouder) + ")"));
  SchrijfRegel("");
  const std::vector<int16_t> lijn = VerzamelAfstammelingen(stamouder);
  Perioden perioden;
  for (int16_t nr : lijn) {
    if (!persoon.Lees(nr)) continue;
    int geb = JaarOf(persoon.GebJaar(), persoon.DoopJaar());
    int ovl = JaarOf(persoon.OvJaar(), persoon.BegrJaar());
    // zeker is fixed before estimation, so years filled in by Schat count in aantal but never in
    // zeker.
    const bool zeker = geb != 0 && ovl != 0;
    if (!zeker) Schat(persoon, nr, geb, ovl);
    if (geb > 0) perioden.Tel(geb, zeker);
    // Death is tallied only when it falls in a different period than birth. Born 1860 and died
    // 1895 counts once, in 1850; died 1905 would also count in 1900.
    if (ovl > 0 && ovl / 50 * 50 != geb / 50 * 50) perioden.Tel(ovl, zeker);
  }
  for (const Periode& p : perioden.Lijst()) {
    SchrijfRegel("Periode : " + rt::CStr(p.begin) + "-" + rt::CStr(p.begin + 49) + " : " + rt::CStr(p.aantal) +
                 " (waarvan zeker " + rt::CStr(p.zeker) + ")");
  }
  // The reported total is one less than the number of collected records. "en" makes the word
  // plural only when more than one descendant is counted.
  const auto k = static_cast<long long>(lijn.size() - 1);
  SchrijfRegel("Totaal : " + rt::CStr(k) + " afstammeling" + (k > 1 ? "en" : ""));
  SchrijfRegel("");
}
