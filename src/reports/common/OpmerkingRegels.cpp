#include "reports/common/OpmerkingRegels.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/OpmWandeling.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/ZinOpties.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t kAlgemeen = 4096;
constexpr int16_t kRelatieAlgemeen = -256;
constexpr int16_t kAlleenHtml = 64;
constexpr int kRegelsPerOpmerking = 10;
// Blanks and line breaks.
constexpr std::string_view kRand = " \r\n";

// A remark record as a report takes it: its links, its flags and its text.
struct Regelrecord : records::Schakel {
  int16_t bijProg;
  std::string tekst;
};

}  // namespace

void opm_detail::Schrijf(int16_t opmrec, int16_t rubriek, int16_t alinea) {
  const ZinOpties opties = HuidigeZinOpties();
  if (!opties.opmerkingen || opmrec > opties.aantalOpm) return;

  const bool eigenAlinea = (rubriek == kAlgemeen || rubriek == kRelatieAlgemeen) && alinea == kwst::kWaar;
  bool ingesprongen = false;
  bool begonnen = false;  // text of the remark at hand has been written
  OpmMV77 opm;
  // A remark is written when it is of the category and marked for this
  // report (HTML-only remarks only in HTML), with every line that is not
  // empty; a broken remark with its lines up to the break.
  records::LoopKetting<Regelrecord>(
      opties.aantalOpm, opmrec,
      [&opm](int16_t nr) -> std::optional<Regelrecord> {
        HM().OpmNr = nr;
        if (!opm.Lees()) return std::nullopt;
        return Regelrecord{
            {opm.Rubriek(), opm.BijZelfde(), opm.VolgRegel(), false}, opm.BijProg(), rt::Trim(opm.Tekstregel())};
      },
      [&](const Regelrecord& kop, const records::Stap& stap, const Regelrecord* regel) {
        const bool schrijven = std::abs(kop.rubriek) == std::abs(rubriek) && (kop.bijProg & opties.uitvoerBit) != 0 &&
                               (opties.html || (kop.bijProg & kAlleenHtml) == 0);
        if (!schrijven || stap.breuk) return true;
        if (stap.regel == 1) {
          begonnen = false;
          if (eigenAlinea) {
            kwst::EindeAlinea();
            if (!ingesprongen) ZetInspringing(0, 4);
            ingesprongen = true;
          }
        }
        // A line break the remark begins or ends with separates it from
        // nothing: the text before and after the remark goes on as it would
        // without one.
        std::string_view tekst = regel->tekst;
        if (!begonnen) tekst.remove_prefix(std::min(tekst.find_first_not_of(kRand), tekst.size()));
        if (regel->volgRegel == 0 || stap.regel == kRegelsPerOpmerking) {
          tekst = tekst.substr(0, tekst.find_last_not_of(kRand) + 1);
        }
        if (!tekst.empty()) {
          kwst::LosOmgezet(tekst);
          begonnen = true;
        }
        return true;
      });
  if (ingesprongen) ZetInspringing(0, -4);
}
