#include "repair/OpmRegels.h"

#include <optional>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/OpmWandeling.h"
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

  // The walk every reader of a chain takes: r is reachable when it is a
  // line of one of the owner's remarks of the category, before any break of
  // that remark or of the chain; the remark class addresses those lines as
  // 1 to 10 for the first remark of the category, 11 to 20 for the second,
  // and so on, up to line 32767.
  OpmMV77 opm;
  const int16_t aantal = opm.AantalRecords();
  if (!records::HeeftRubriek(eigenaar.opmCode, eigenaar.opmRecord, c) || aantal == 0) return false;
  int opmerkingen = 0;  // the remarks of the category met
  bool gevonden = false;
  records::LoopKetting<records::Schakel>(
      aantal, eigenaar.opmRecord,
      [&](int16_t nr) -> std::optional<records::Schakel> {
        hm.OpmNr = nr;
        if (!opm.Lees()) return std::nullopt;
        return records::Schakel{opm.Rubriek(), opm.BijZelfde(), opm.VolgRegel(), false};
      },
      [&](const records::Schakel& kop, const records::Stap& stap, const records::Schakel*) {
        if (kop.rubriek != c || stap.breuk) return true;
        if (stap.regel == 1) ++opmerkingen;
        if (kRegelsPerOpmerking * (opmerkingen - 1) + stap.regel > kHoogsteRegel) return false;
        gevonden = stap.nr == r;
        return !gevonden;
      });
  return gevonden;
}
