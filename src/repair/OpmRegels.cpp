#include "repair/OpmRegels.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"

namespace {

constexpr int kRegelsPerOpmerking = 10;
// What the line lookup leaves when the owner's chain ended before the line.
constexpr int16_t kKettingEinde = -2;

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

  OpmMV77 opm;
  // Lines 1 to 10 belong to the owner's first remark of the category, 11 to
  // 20 to the second, and so on: a missing line skips to the next remark,
  // and a remark missing at its first line ends the walk.
  for (int regel = 1; regel <= 32767;) {
    int16_t gevonden = kKettingEinde;
    int16_t vorige = 0;
    opm.OpmRecordNr(eigenaar.opmCode, eigenaar.opmRecord, c, static_cast<int16_t>(regel), gevonden, vorige, Onwaar);
    if (gevonden == r) return true;
    if (gevonden == kKettingEinde || gevonden < 0) return false;
    if (gevonden > 0) {
      ++regel;
    } else if (regel % kRegelsPerOpmerking == 1) {
      return false;
    } else {
      regel = ((regel - 1) / kRegelsPerOpmerking + 1) * kRegelsPerOpmerking + 1;
    }
  }
  return false;
}
