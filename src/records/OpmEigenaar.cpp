/*
 * Reads an owner's remarks once and hands them out by category, numbered the way
 * OpmMV77::OpmerkingTekst numbers them. The first VoorElkeRegel call that passes Heeft runs loop,
 * which walks the chain from eerste_ and keeps each remark's category, lines and break, and where
 * the chain itself broke. Later calls replay only the kept remarks.
 */
#include "records/OpmEigenaar.h"

#include <set>

#include "base/Hoofdmodule.h"
#include "records/OpmMV77.h"
#include "records/OpmOmbreken.h"
#include "records/OpmWandeling.h"
#include "records/RecordBestand.h"

namespace {

// A remark record as the export takes it: its links and its text, with the
// blanks at its start until the line before it is known.
struct Tekstrecord : records::Schakel {
  std::string tekst;
};

}  // namespace

bool OpmEigenaar::Heeft(int16_t rubriek) const { return records::HeeftRubriek(code_, eerste_, rubriek); }

void OpmEigenaar::loop() {
  // Set before any read, so a failed walk is not repeated: later calls get its break.
  gelopen_ = true;
  OpmMV77 opm;
  const int16_t aantal = opm.AantalRecords();
  // A file that could not be counted: the chain cannot be told from a broken one.
  if (aantal == 0) {
    ketting_ = Breuk{records::BreukTekst({records::Uitkomst::Onleesbaar, eerste_}), 0, eerste_};
    return;
  }
  std::set<int16_t> leesfouten;
  // The record counts as a read error only when its read failed, not when it was absent or out of
  // range.
  const auto breuk = [&](const records::Breuk& b, int regel) {
    return Breuk{records::BreukTekst(b), regel, leesfouten.contains(b.nr) ? b.nr : int16_t{0}};
  };
  const std::optional<records::Breuk> ketting = records::LoopKetting<Tekstrecord>(
      aantal, eerste_,
      [&](int16_t nr) -> std::optional<Tekstrecord> {
        HM().OpmNr = nr;
        const records::Gelezen gelezen = opm.LeesMetUitkomst();
        if (gelezen == records::Gelezen::Leesfout) leesfouten.insert(nr);
        if (gelezen != records::Gelezen::Ja) return std::nullopt;
        return Tekstrecord{{opm.Rubriek(), opm.BijZelfde(), opm.VolgRegel(), opm.AlleenHTML() == Waar},
                           opm.TekstregelMetInspringing()};
      },
      [&](const Tekstrecord& kop, const records::Stap& stap, const Tekstrecord* regel) {
        // A remark's first line opens its entry, so its later lines and its break go to the last
        // entry.
        if (stap.regel == 1) opmerkingen_.push_back({kop.rubriek, {}, std::nullopt});
        if (stap.breuk) {
          opmerkingen_.back().breuk = breuk(*stap.breuk, stap.regel);
        } else {
          std::vector<std::string>& regels = opmerkingen_.back().regels;
          // Blanks at a line's start stay as text only after a line that ended in a line break.
          const bool naBreuk = !regels.empty() && BegintNaRegelbreuk(regels.back());
          regels.emplace_back(GelezenRegel(naBreuk, regel->tekst));
        }
        return true;
      });
  if (ketting) ketting_ = breuk(*ketting, 1);
}

void OpmEigenaar::VoorElkeRegel(int16_t rubriek, const std::function<bool(int, const std::string&)>& regel,
                                const std::function<void(const Breuk&)>& breuk) {
  if (!Heeft(rubriek)) return;
  if (!gelopen_) loop();
  int eerste = 0;  // the number of the line before the remark's first
  for (const Opmerking& opmerking : opmerkingen_) {
    if (opmerking.rubriek != rubriek) continue;
    for (size_t j = 0; j < opmerking.regels.size(); ++j) {
      // The third line (j 2) of the category's second remark (eerste 10) gets 13.
      if (!regel(eerste + static_cast<int>(j) + 1, opmerking.regels[j])) return;
    }
    if (opmerking.breuk) {
      Breuk b = *opmerking.breuk;
      b.regel += eerste;
      breuk(b);
    }
    eerste += 10;
  }
  if (ketting_) {
    Breuk b = *ketting_;
    // The chain's break takes the first number of the remark that would have come next: 21 after
    // two remarks.
    b.regel = eerste + 1;
    breuk(b);
  }
}
