#pragma once
// The one walk along an owner's remarks that every reader of a chain takes
// (the remark class's lines by number, the exports, the reports, the check
// of the remark file and the remark writer), so that all of them give one
// verdict on what is whole and what is broken.
//
// The owner's remarks are their first lines, from the owner's OpmRecord
// along BijZelfde up to 0. That chain breaks at a link outside records 2 to
// `aantal`, at a first line met before (the chain runs in a circle), or at
// a record that cannot be read: the remarks before the break are the
// owner's. A remark's lines are its first line, then along VolgRegel up to 0
// or the tenth line. A remark breaks (its later lines are lost, the owner's
// later remarks are not) at a link outside the file, at a record that cannot
// be read, or at a record the walk has met before: a first line of one of
// the owner's remarks, or a line of an earlier remark or of itself. Every
// record belongs to one remark only, which would otherwise change with the
// other; the remark met first in the chain keeps it. A remark's category is
// its first line's; no line's owner is looked at (the check of the remark
// file reports a line that its owner does not reach).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/Vlag.h"

namespace records {

enum class Uitkomst { Gevonden, Geen, KettingEinde, RegelAfwezig, Verkeerd, Onleesbaar };

// Where the walk could not go on: a link it cannot follow (Verkeerd) or a
// record that could not be read (Onleesbaar), at record nr.
struct Breuk {
  Uitkomst uitkomst;
  int16_t nr;
};

// What the walk takes of a remark record; a reader that needs more of its
// records derives from it.
struct Schakel {
  int16_t rubriek = 0;
  int16_t bijZelfde = 0;
  int16_t volgRegel = 0;
  bool alleenHtml = false;
};

// A line of a remark as the walk meets it, or the place where the remark
// broke.
struct Stap {
  int opmerking;               // the remark's place among the owner's remarks, from 0
  int regel;                   // the line within the remark (1 to 10), or the one that was to come
  int16_t nr;                  // the line's record, or the link that broke the remark
  int16_t vorige;              // the line before; for a first line, the previous remark's first line (0 for the first)
  std::optional<Breuk> breuk;  // set where the remark broke
};

// The records of a file of `aantal` records that one walk has met. A count
// below 1 holds no record to meet: the table is never sized from a number
// that is no count.
class Ontmoet {
 public:
  explicit Ontmoet(int16_t aantal) : aantal_(std::max<int16_t>(aantal, 1)), gezien_(static_cast<size_t>(aantal_) + 1) {}
  // Whether nr is a record of the file the walk has not met yet; it is met
  // from now on.
  bool Nieuw(int16_t nr) {
    if (nr < 2 || nr > aantal_ || gezien_[static_cast<size_t>(nr)]) return false;
    gezien_[static_cast<size_t>(nr)] = true;
    return true;
  }

 private:
  int16_t aantal_;
  std::vector<bool> gezien_;
};

// The owner's remarks from `eerste`, in the file `ontmoet` counts: kop(nr,
// record) for each first line in chain order; lees(nr) answers the record,
// or nothing when it cannot be read. Answers where the chain broke, nothing
// when it ended.
template <class Record, class Lees, class Kop>
std::optional<Breuk> LoopOpmerkingen(Ontmoet& ontmoet, int16_t eerste, Lees&& lees, Kop&& kop) {
  for (int16_t nr = eerste; nr != 0;) {
    if (!ontmoet.Nieuw(nr)) return Breuk{Uitkomst::Verkeerd, nr};
    std::optional<Record> record = lees(nr);
    if (!record) return Breuk{Uitkomst::Onleesbaar, nr};
    const int16_t volgende = record->bijZelfde;
    kop(nr, std::move(*record));
    nr = volgende;
  }
  return std::nullopt;
}

// Every line of every remark of the owner, in a file of `aantal` records,
// remark after remark in chain order: bezoek(first line, stap, line) for
// each line, and for each place where a remark broke (line null then);
// bezoek answers false to stop the walk. Answers where the chain of remarks
// broke, nothing when it ended or was stopped (`gestopt` tells which).
template <class Record, class Lees, class Bezoek>
std::optional<Breuk> LoopKetting(int16_t aantal, int16_t eerste, Lees&& lees, Bezoek&& bezoek,
                                 bool* gestopt = nullptr) {
  if (gestopt) *gestopt = false;
  Ontmoet ontmoet(aantal);
  std::vector<std::pair<int16_t, Record>> koppen;
  const std::optional<Breuk> ketting = LoopOpmerkingen<Record>(
      ontmoet, eerste, lees, [&](int16_t nr, Record r) { koppen.emplace_back(nr, std::move(r)); });
  const auto stop = [&] {
    if (gestopt) *gestopt = true;
    return std::nullopt;
  };
  int16_t vorigeKop = 0;
  for (size_t i = 0; i < koppen.size(); ++i) {
    const auto& [eersteRegel, kop] = koppen[i];
    Stap stap{static_cast<int>(i), 1, eersteRegel, vorigeKop, std::nullopt};
    if (!bezoek(kop, stap, &kop)) return stop();
    for (int16_t volgende = kop.volgRegel; volgende != 0 && stap.regel < 10;) {
      ++stap.regel;
      stap.vorige = stap.nr;
      stap.nr = volgende;
      std::optional<Record> regel;
      if (!ontmoet.Nieuw(volgende)) {
        stap.breuk = Breuk{Uitkomst::Verkeerd, volgende};
      } else if (!(regel = lees(volgende))) {
        stap.breuk = Breuk{Uitkomst::Onleesbaar, volgende};
      }
      if (!bezoek(kop, stap, regel ? &*regel : nullptr)) return stop();
      if (!regel) break;
      volgende = regel->volgRegel;
    }
    vorigeKop = eersteRegel;
  }
  return ketting;
}

// Whether the owner's code holds the category: the chain is not walked
// when it does not.
bool HeeftRubriek(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek);

// The text of a broken chain or remark, as OpmerkingTekst gives it in place
// of the line.
std::string BreukTekst(const Breuk& breuk);

}  // namespace records
