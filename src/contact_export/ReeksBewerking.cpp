/*
 * Each step rewrites the Reekstabel in place, addressing series from 1 and showing the running
 * count through the table's progress callbacks. Verwijder moves the last series into the freed
 * slot, so loops that remove a series do not advance their index. Merging erases from the vector
 * instead, which keeps the sorted order. A stop is signalled with BreekAf, after which
 * AantalReeksen gives -1 and every loop ends.
 */
#include "contact_export/ReeksBewerking.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "base/Opmaak.h"
#include "contact_export/ControleerTRXPlaats.h"
#include "contact_export/TRXTabellen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

namespace {

// After a stop this shows -1.
void toonAantal(Reekstabel& tabel) {
  if (tabel.voortgang.Reeksen) tabel.voortgang.Reeksen(tabel.AantalReeksen());
}

// A TRX setting as a whole number; a setting never stored counts as what
// the parameters dialog shows for it.
int32_t instelling(const char* sleutel, int32_t standaard) {
  std::string waarde = rt::Trim(IniClass().IniWaarde("TRX", sleutel));
  return waarde.empty() ? standaard : static_cast<int32_t>(rt::Val(waarde));
}

}  // namespace

void KoppelTRXPlaatsen(Reekstabel& tabel, std::vector<PlaatsKoppeling>& cache) {
  cache.clear();
  for (int32_t i = 1; i <= tabel.AantalReeksen();) {
    int16_t p = tabel(i).Plaats;
    // The cache is keyed by own place number, so three series in place 5 cost one call of
    // ControleerTRXPlaats.
    auto gevonden = std::find_if(cache.begin(), cache.end(), [p](const PlaatsKoppeling& k) { return k.eigenNr == p; });
    int16_t r;
    if (gevonden != cache.end()) {
      r = gevonden->index;
    } else {
      std::string naam;
      // -2 is the user's stop. An answer of 0 is not cached, so that place is asked again for its
      // next series.
      r = ControleerTRXPlaats(p, &naam);
      if (r == -2) {
        tabel.BreekAf();
        return;
      }
      if (r != 0) cache.push_back({p, r, naam});
    }
    // A positive answer is the service index. Anything else drops the series, and the series moved
    // into slot i is checked without advancing.
    if (r > 0) {
      tabel(i).Plaats = r;
      ++i;
    } else {
      tabel.Verwijder(i);
    }
    toonAantal(tabel);
  }
}

void VoegReeksenSamen(Reekstabel& tabel) {
  // Sorting puts series of one name and place next to each other by first year, so only neighbours
  // need comparing.
  SorteerReeksen(tabel);
  int32_t gat = instelling("MaxGat", 50);
  for (int32_t i = 1; i < tabel.AantalReeksen();) {
    Reeks& deze = tabel(i);
    Reeks& volgende = tabel(i + 1);
    // With MaxGat 50, 1800-1820 followed by 1860-1870 merges into 1800-1870, since 1860 - 50 =
    // 1810 is not after 1820. A next series from 1930 would stay apart.
    if (deze.Naam != volgende.Naam || deze.Plaats != volgende.Plaats || volgende.EersteJaar - gat > deze.LaatsteJaar) {
      ++i;
    } else {
      deze.LaatsteJaar = std::max(deze.LaatsteJaar, volgende.LaatsteJaar);
      deze.AantalPersonen += volgende.AantalPersonen;
      if (deze.AantalPersonen > Reekstabel::kMaxPersonen) {
        tabel.BreekAf();
        return;
      }
      // Vector index i is series i + 1. The index stays put, so the widened series can also absorb
      // the one after it.
      tabel.Alle().erase(tabel.Alle().begin() + i);
    }
    toonAantal(tabel);
  }
}

void SelecteerReeksen(Reekstabel& tabel) {
  int32_t minJaren = instelling("MinJaren", 0);
  int32_t minPersonen = instelling("AantalPersonen", 1);
  int32_t maxJaartal = instelling("MaxJaartal", 1900);
  for (int32_t i = 1; i <= tabel.AantalReeksen();) {
    Reeks& reeks = tabel(i);
    // The last year is cut before the span test: 1850-1950 with MaxJaartal 1900 becomes 1850-1900,
    // a span of 50.
    if (reeks.LaatsteJaar > maxJaartal) reeks.LaatsteJaar = static_cast<int16_t>(maxJaartal);
    if (reeks.EersteJaar <= maxJaartal && reeks.AantalPersonen >= minPersonen &&
        reeks.LaatsteJaar - reeks.EersteJaar >= minJaren) {
      toonAantal(tabel);
      ++i;
    } else {
      tabel.Verwijder(i);
    }
  }
}

void NormaliseerReeksNamen(Reekstabel& tabel) {
  auto& v = tabel.voortgang;
  if (v.Namen) v.Namen(0);
  std::string vorige;
  int32_t namen = 0;
  int32_t aantal = tabel.AantalReeksen();
  for (int32_t i = 1; i <= aantal; ++i) {
    tabel(i).Naam = SplitsVoorvoegsel(tabel(i).Naam);
    if (v.Reeksen) v.Reeksen(i);
    // The name count goes up each time the following series carries a name other than the last one
    // counted. That name is compared before its own prefixes are moved.
    if (i < aantal && tabel(i + 1).Naam != vorige) {
      vorige = tabel(i + 1).Naam;
      if (v.Namen) v.Namen(++namen);
    }
  }
}

void SorteerReeksen(Reekstabel& tabel) {
  const auto& plaatsen = TRX().Plaatsen;
  auto sleutel = [&plaatsen](const Reeks& r) {
    // A static empty string lets the reference outlive the expression for a Plaats that is no
    // index into the place table.
    static const std::string kGeen;
    const std::string& entry = r.Plaats > 0 && static_cast<size_t>(r.Plaats) < plaatsen.size()
                                   ? plaatsen[static_cast<size_t>(r.Plaats)]
                                   : kGeen;
    std::string land = TRXPlaatsLand(entry);
    // An underscore sorts after the capital letters, so Dutch places follow those of countries
    // with upper-case codes.
    if (land == "NL") land = "_NL";
    return std::make_tuple(rt::UCase(r.Naam), land, TRXPlaatsNaam(entry), TRXPlaatsProv(entry), r.EersteJaar,
                           r.LaatsteJaar);
  };
  // stable_sort keeps series with equal keys in their previous order. The key is rebuilt on every
  // comparison.
  std::stable_sort(tabel.Alle().begin(), tabel.Alle().end(),
                   [&sleutel](const Reeks& a, const Reeks& b) { return sleutel(a) < sleutel(b); });
}
