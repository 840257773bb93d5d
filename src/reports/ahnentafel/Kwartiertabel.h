#pragma once
// The in-memory ahnentafel: the proband in slot 0 and the ancestors appended
// breadth-first, father before mother, each person once; a person met again
// through another line is entered as a reference -j to the first slot j.
#include <array>
#include <cstdint>
#include <string>

#include "reports/common/Voortgang.h"

inline constexpr int16_t kMaxKwartieren = 10000;

struct Kwartiertabel {
  // Person record number, or -j: the same person as slot j.
  std::array<int16_t, kMaxKwartieren> KwPers{};
  // The child's slot plus 1; 0 for the proband.
  std::array<int16_t, kMaxKwartieren> KwKind{};
  // Bits 0-6 the generation relative to the proband, bit 7 set for a mother.
  std::array<int16_t, kMaxKwartieren> KwGen{};
  int16_t AantalKwartieren = 0;
};

inline constexpr int16_t kMoederBit = 128;
inline constexpr int16_t kGeneratieBits = 127;

Kwartiertabel& KT();

// The kwartier number of a slot, from the proband's number and the father
// and mother steps down to the proband; the number of the occurrence itself
// for a reference.
std::string KwartierNrVanSlot(int16_t slot);

// The person of a slot, a reference followed to the slot it refers to; 0
// for a slot that leads to no person.
int16_t PersoonVanSlot(int slot);

// Builds the table of ProbandNr up to generation KwMaxGen (counted as the
// kwartier numbers count them) or 10000 slots. PersNr holds the person being
// read; true when the build ended normally (AantalKwartieren set), false
// when a record could not be read or the user stopped it (PersNr -1).
// maximumBereikt is set when the slot limit was reached.
bool BouwKwartierstaat(Voortgang& voortgang, bool& maximumBereikt);
