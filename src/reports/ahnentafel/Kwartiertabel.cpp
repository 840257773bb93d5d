#include "reports/ahnentafel/Kwartiertabel.h"

#include <vector>

#include "base/Hoofdmodule.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/KwstParameters.h"

Kwartiertabel& KT() {
  static Kwartiertabel tabel;
  return tabel;
}

std::string KwartierNrVanSlot(int16_t slot) {
  const Kwartiertabel& kt = KT();
  std::vector<int16_t> stappen;  // from the slot down to the proband
  // A child slot always lies below its parent's, so the walk ends; the bound
  // keeps a damaged table from looping.
  for (int i = slot; i > 0 && i < kMaxKwartieren && stappen.size() < kMaxKwartieren;) {
    stappen.push_back((kt.KwGen[i] & kMoederBit) != 0 ? 1 : 0);
    i = kt.KwKind[i] - 1;
  }
  std::string n = KwstGetal(KP().KwNrProband);
  for (auto stap = stappen.rbegin(); stap != stappen.rend(); ++stap) n = KwstVerdubbel(n, *stap);
  return n;
}

int16_t PersoonVanSlot(int slot) {
  const Kwartiertabel& kt = KT();
  if (slot < 0 || slot >= kMaxKwartieren) return 0;
  int16_t p = kt.KwPers[slot];
  // A reference always points to an earlier slot; the bound keeps a damaged
  // table from looping.
  for (int stappen = 0; p < 0 && stappen < kMaxKwartieren; ++stappen) p = kt.KwPers[-p];
  return p < 0 ? int16_t{0} : p;
}

bool BouwKwartierstaat(Voortgang& voortgang, bool& maximumBereikt) {
  Hoofdmodule& hm = HM();
  Kwartiertabel& kt = KT();
  const KwstParameters& kp = KP();
  maximumBereikt = false;

  PersoonMV77 persoon;
  RelatieMV77 relatie;
  hm.PersNr = kp.ProbandNr;
  if (!persoon.Lees(kp.ProbandNr)) {
    hm.PersNr = -1;
    return false;
  }
  kt.KwPers[0] = kp.ProbandNr;
  kt.KwKind[0] = 0;
  kt.KwGen[0] = persoon.Geslacht() == "M" ? 0 : kMoederBit;
  int n = 1;
  kt.KwPers[1] = 0;
  const int g0 = KwstGeneratie(kp.KwNrProband);

  hm.PersNr = 0;
  voortgang.ToonPersoon(0);
  voortgang.ToonKwartieren(1);

  // The slot of each person entered from slot 1 up, for the search of a
  // repeated ancestor (the same answer as scanning the slots back to 1,
  // since a person has at most one slot of his own there).
  std::vector<int16_t> slotVan(32768, 0);
  auto voegToe = [&](int16_t ouder, int i, int16_t moeder) {
    if (ouder <= 0 || n >= kMaxKwartieren) return;
    if (slotVan[ouder] != 0) {
      ouder = static_cast<int16_t>(-slotVan[ouder]);
    } else {
      slotVan[ouder] = static_cast<int16_t>(n);
    }
    kt.KwPers[n] = ouder;
    kt.KwKind[n] = static_cast<int16_t>(i + 1);
    kt.KwGen[n] = static_cast<int16_t>(((kt.KwGen[i] & kGeneratieBits) + 1) | moeder);
    ++n;
    voortgang.ToonKwartieren(static_cast<int16_t>(n));
    if (n < kMaxKwartieren) kt.KwPers[n] = 0;
  };

  for (int i = 0; n < kMaxKwartieren && kt.KwPers[i] != 0 && (kt.KwGen[i] & kGeneratieBits) + g0 < kp.KwMaxGen; ++i) {
    if (voortgang.Afbreken()) return false;
    int16_t p = kt.KwPers[i];
    if (p < 0) {
      if (kp.KwVolgHerh == 0) continue;
      while (p < 0) p = kt.KwPers[-p];
    }
    voortgang.ToonPersoon(p);
    hm.PersNr = p;
    if (!persoon.Lees(p)) {
      hm.PersNr = -1;
      return false;
    }
    const int16_t r = persoon.RelNrOuders();
    if (r <= 0) continue;
    hm.RelNr = r;
    if (!relatie.Lees(r)) {
      hm.PersNr = -1;
      return false;
    }
    const int16_t vader = relatie.ManNr();
    const int16_t moeder = relatie.VrouwNr();
    voegToe(vader, i, 0);
    voegToe(moeder, i, kMoederBit);
  }

  maximumBereikt = n >= kMaxKwartieren;
  kt.AantalKwartieren = static_cast<int16_t>(n);
  return true;
}
