#include "repair/OpmRegels.h"

#include <cstdlib>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"

namespace {

constexpr int kRegelsPerOpmerking = 10;
constexpr int kHoogsteRegel = 32767;

struct Eigenaar {
  bool gelezen = false;
  int16_t opmRecord = 0;
  int16_t opmCode = 0;
};

template <class Record>
Eigenaar LeesEigenaar(int16_t nr) {
  Record record;
  if (!record.Lees(nr) || record.IsVolgRecord() == Waar) return {};
  return {true, record.OpmRecord(), record.OpmCode()};
}

}  // namespace

int16_t OpmRegels::AantalRecords() { return OpmMV77().AantalRecords(); }

void OpmRegels::Controleer(int16_t nr, std::vector<std::string>& bevindingen) {
  OpmMV77 opm;
  HM().OpmNr = nr;
  if (!opm.Lees()) return;
  int16_t rubriek = opm.Rubriek();
  if (rubriek == 0) return;
  char soort = rubriek < 0 ? 'R' : 'P';
  int16_t eigenaar = opm.BijRecord();
  if (!ControleerOpmVerwijzing(soort, eigenaar, rubriek, nr)) {
    bevindingen.push_back(" verwijst niet naar " + std::string(1, soort) + rt::CStr(eigenaar));
  }
}

bool ControleerOpmVerwijzing(char soort, int16_t b, int16_t c, int16_t r) {
  Hoofdmodule& hm = HM();
  Eigenaar eigenaar;
  if (soort == 'P') {
    hm.PersNr = b;
    eigenaar = LeesEigenaar<PersoonMV77>(b);
  } else {
    hm.RelNr = b;
    eigenaar = LeesEigenaar<RelatieMV77>(b);
  }
  if (!eigenaar.gelezen) return false;

  // One walk along the owner's chain: its remarks through BijZelfde, the
  // lines of each remark of the category through VolgRegel (at most ten).
  // Lines 1 to 10 are the owner's first remark of the category, 11 to 20 the
  // second, and so on, up to line 32767. A link outside the file, an
  // unreadable record, a walk longer than the file (a chain that runs in a
  // circle) or the end of the chain ends it without r. Looking each line up
  // from the start of the chain again, as the remark class does, made such a
  // circle cost the cube of the file's size.
  OpmMV77 opm;
  const int aantal = opm.AantalRecords();
  if (eigenaar.opmRecord == 0 || (std::abs(eigenaar.opmCode) & std::abs(c)) == 0 || aantal == 0) return false;
  auto lees = [&](int16_t nr, int stappen) {
    if (nr < 2 || nr > aantal || stappen > aantal) return false;
    hm.OpmNr = nr;
    return opm.Lees() != 0;
  };
  int opmerkingen = 0;  // the remarks of the category passed
  int16_t nr = eigenaar.opmRecord;
  for (int positie = 1; nr != 0; ++positie) {
    if (!lees(nr, positie)) return false;
    int16_t volgende = opm.BijZelfde();
    if (opm.Rubriek() == c) {
      int eerste = kRegelsPerOpmerking * opmerkingen++;
      for (int regel = 1;; ++regel) {
        if (eerste + regel > kHoogsteRegel) return false;
        if (nr == r) return true;
        int16_t volgRegel = opm.VolgRegel();
        if (volgRegel == 0 || regel >= kRegelsPerOpmerking) break;
        nr = volgRegel;
        if (!lees(nr, positie + regel)) return false;
      }
    }
    nr = volgende;
  }
  return false;
}
