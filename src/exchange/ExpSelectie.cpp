/*
 * Holds the two global selection lists, one for persons and one for relations. slots_ holds the
 * selected numbers in the order they were added. plaatsen_ holds each number's slot, or kNergens,
 * so a membership test is one lookup. The two arrays must stay in step, and wis and VoegReeksToe
 * always change them together.
 */
#include "exchange/ExpSelectie.h"

#include <algorithm>

namespace {

Selectielijst personen;
Selectielijst relaties;

}  // namespace

Selectielijst::Selectielijst() { plaatsen_.fill(kNergens); }

void Selectielijst::wis() {
  // Only the numbers in used slots are reset in plaatsen_, not the whole array.
  for (int k = 0; k < aantal_; ++k) plaatsen_[static_cast<size_t>(slots_[static_cast<size_t>(k)])] = kNergens;
  slots_.fill(0);
  aantal_ = 0;
}

Selectielijst& GeselecteerdePersonen() { return personen; }
Selectielijst& GeselecteerdeRelaties() { return relaties; }

void WisSelectie() {
  personen.wis();
  relaties.wis();
}

int16_t TelSelectie(const Selectielijst& lijst) { return static_cast<int16_t>(lijst.aantal_); }

bool InSelectie(const Selectielijst& lijst, int16_t nr, int16_t aantal) {
  // Slots 0 through einde count, so an aantal of 3 accepts a number found in slots 0 to 3.
  const int einde = std::clamp<int>(aantal, 0, kSelectieSlots - 1);
  // The slots from aantal_ on all hold the end mark 0.
  if (nr == 0) return einde >= lijst.aantal_;
  const int16_t plaats = lijst.plaats(nr);
  return plaats != Selectielijst::kNergens && plaats <= einde;
}

bool InSelectie(const Selectielijst& lijst, int16_t nr) { return lijst.plaats(nr) != Selectielijst::kNergens; }

bool VoegReeksToe(Selectielijst& lijst, int16_t a, int16_t b) {
  for (int nr = std::max<int>(a, 1); nr <= b; ++nr) {
    // A number that is already selected is skipped, so overlapping ranges never add a number
    // twice.
    if (lijst.plaats(static_cast<int16_t>(nr)) != Selectielijst::kNergens) continue;
    // Returns false once the list is full; the numbers added before that point stay in the list.
    if (lijst.aantal_ == kSelectieMaximum) return false;
    lijst.slots_[static_cast<size_t>(lijst.aantal_)] = static_cast<int16_t>(nr);
    lijst.plaatsen_[static_cast<size_t>(nr)] = static_cast<int16_t>(lijst.aantal_);
    ++lijst.aantal_;
  }
  return true;
}
