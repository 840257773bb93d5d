#include "reports/common/OpmerkingRegels.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/Hoofdmodule.h"
#include "platform/runtime/LineBreak.h"
#include "records/OpmMV77.h"
#include "records/OpmOmbreken.h"
#include "records/OpmWandeling.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/ZinOpties.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t kAlgemeen = 4096;
constexpr int16_t kRelatieAlgemeen = -256;
constexpr int16_t kAlleenHtml = 64;
constexpr int kRegelsPerOpmerking = 10;

// A remark record as a report takes it: its links, its flags and its text,
// with the blanks at its start until the line before it is known.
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
  bool naBreuk = false;  // the line of the remark at hand before ends with a break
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
            {opm.Rubriek(), opm.BijZelfde(), opm.VolgRegel(), false}, opm.BijProg(), opm.TekstregelMetInspringing()};
      },
      [&](const Regelrecord& kop, const records::Stap& stap, const Regelrecord* regel) {
        const bool schrijven = std::abs(kop.rubriek) == std::abs(rubriek) && (kop.bijProg & opties.uitvoerBit) != 0 &&
                               (opties.html || (kop.bijProg & kAlleenHtml) == 0);
        if (!schrijven || stap.breuk) return true;
        if (stap.regel == 1) {
          naBreuk = false;
          if (eigenAlinea) {
            kwst::EindeAlinea();
            if (!ingesprongen) ZetInspringing(0, 4);
            ingesprongen = true;
          }
          // A break the remark begins with ends the line it joins. Where the
          // remark begins a line of its own, the text writer would end
          // nothing with it: the empty line it stands for is written here.
          const Hoofdmodule& hm = HM();
          if (rt::StartsWithLineBreak(regel->tekst) && hm.UitvoerKolom == 0 && hm.RestTekst.empty() &&
              !hm.NaRegelbreuk) {
            kwst::EindeAlinea();
          }
        }
        std::string_view tekst = GelezenRegel(naBreuk, regel->tekst);
        naBreuk = BegintNaRegelbreuk(tekst);
        // A line break the remark ends with separates it from nothing: the
        // text after the remark goes on as it would without one.
        if (regel->volgRegel == 0 || stap.regel == kRegelsPerOpmerking) tekst = rt::TrimBlanksAndBreaksAtEnd(tekst);
        if (!tekst.empty()) kwst::LosOmgezet(tekst);
        return true;
      });
  if (ingesprongen) ZetInspringing(0, -4);
}
