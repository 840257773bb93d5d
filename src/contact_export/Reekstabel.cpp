/*
 * The series live in a vector addressed from 1. A full table, too many persons or BreekAf sets the
 * stop flag, and AantalReeksen then reports -1 until Leeg clears it.
 */
#include "contact_export/Reekstabel.h"

#include "platform/runtime/Number.h"

void Reekstabel::Leeg() {
  reeksen_.clear();
  OvergeslagenNamen.clear();
  afgebroken_ = false;
}

bool Reekstabel::VoegToe(const Reeks& reeks) {
  if (reeksen_.size() >= kMaxReeksen) {
    afgebroken_ = true;
    return false;
  }
  reeksen_.push_back(reeks);
  return true;
}

void Reekstabel::Verwijder(int32_t i) {
  auto slot = static_cast<size_t>(i - 1);
  // Order is not kept: the last series overwrites slot i, so callers must look at slot i again.
  if (slot + 1 < reeksen_.size()) reeksen_[slot] = std::move(reeksen_.back());
  reeksen_.pop_back();
}

void Reekstabel::VoegToeAanReeks(const std::string& naam, int16_t plaats, const std::string& jaar, int16_t gat,
                                 int16_t persoon) {
  int32_t y = static_cast<int32_t>(rt::Val(jaar));
  if (afgebroken_ || naam.empty() || plaats == 0 || y == 0 || plaats > 10000) return;
  bool gearchiveerd = false;
  for (Reeks& reeks : reeksen_) {
    if (reeks.Plaats != plaats || reeks.Naam != naam) continue;
    bool valtIn = false;
    // With gat 10, a series 1800-1810 takes 1815, since 1815 - 10 = 1805 is not after 1810, and
    // becomes 1800-1815.
    if (reeks.EersteJaar <= y && y <= reeks.LaatsteJaar) {
      valtIn = true;
    } else if (y < reeks.EersteJaar && y + gat >= reeks.EersteJaar) {
      reeks.EersteJaar = static_cast<int16_t>(y);
      valtIn = true;
    } else if (y > reeks.LaatsteJaar && y - gat <= reeks.LaatsteJaar) {
      reeks.LaatsteJaar = static_cast<int16_t>(y);
      valtIn = true;
    }
    if (!valtIn) continue;
    gearchiveerd = true;
    // Events of the series' first person widen it but do not raise its count.
    if (persoon == reeks.EerstePersoon) continue;
    if (reeks.AantalPersonen >= kMaxPersonen) {
      afgebroken_ = true;
      return;
    }
    ++reeks.AantalPersonen;
  }
  // An event already filed into a matching series does not also start a new one.
  if (gearchiveerd) return;
  if (!VoegToe({naam, plaats, static_cast<int16_t>(y), static_cast<int16_t>(y), 1, persoon})) return;
  if (voortgang.Reeksen) voortgang.Reeksen(AantalReeksen());
}
