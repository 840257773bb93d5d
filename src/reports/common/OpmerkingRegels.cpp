#include "reports/common/OpmerkingRegels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/ZinOpties.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t kAlgemeen = 4096;
constexpr int16_t kRelatieAlgemeen = -256;
constexpr int16_t kAlleenHtml = 64;

// The records met in one call, so that a chain that links back into itself
// is written once instead of for ever. Stamps avoid clearing per call.
class Bezocht {
 public:
  void Begin(int16_t aantal) {
    if (stempel_.size() < static_cast<size_t>(aantal) + 1) stempel_.resize(static_cast<size_t>(aantal) + 1, 0);
    if (++ronde_ == 0) {
      std::fill(stempel_.begin(), stempel_.end(), 0);
      ronde_ = 1;
    }
  }
  // True the first time a record number of the file is met.
  bool Eerste(int16_t nr) {
    if (nr < 1 || static_cast<size_t>(nr) >= stempel_.size() || stempel_[nr] == ronde_) return false;
    stempel_[nr] = ronde_;
    return true;
  }

 private:
  std::vector<unsigned> stempel_;
  unsigned ronde_ = 0;
};

}  // namespace

void opm_detail::Schrijf(int16_t opmrec, int16_t rubriek, int16_t alinea) {
  const ZinOpties opties = HuidigeZinOpties();
  if (!opties.opmerkingen || opmrec > opties.aantalOpm) return;

  static Bezocht bezocht;
  bezocht.Begin(opties.aantalOpm);
  const bool eigenAlinea = (rubriek == kAlgemeen || rubriek == kRelatieAlgemeen) && alinea == kwst::kWaar;
  bool ingesprongen = false;
  OpmMV77 opm;
  for (int16_t nr = opmrec; nr != 0 && bezocht.Eerste(nr);) {
    HM().OpmNr = nr;
    if (!opm.Lees()) break;
    const int16_t volgende = opm.BijZelfde();
    const bool schrijven = std::abs(opm.Rubriek()) == std::abs(rubriek) && (opm.BijProg() & opties.uitvoerBit) != 0 &&
                           (opties.html || (opm.BijProg() & kAlleenHtml) == 0);
    if (schrijven) {
      if (eigenAlinea) {
        kwst::EindeAlinea();
        if (!ingesprongen) ZetInspringing(0, 4);
        ingesprongen = true;
      }
      for (int16_t regel = nr; regel != 0;) {
        const std::string tekst = rt::Trim(opm.Tekstregel());
        if (!tekst.empty()) kwst::LosOmgezet(tekst);
        regel = opm.VolgRegel();
        if (regel == 0 || !bezocht.Eerste(regel)) break;
        HM().OpmNr = regel;
        if (!opm.Lees()) break;
      }
    }
    nr = volgende;
  }
  if (ingesprongen) ZetInspringing(0, -4);
}
