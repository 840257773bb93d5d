#pragma once
// The descendant tree of a Stamouder, from which every descendant report is
// written: node 0 is the Stamouder, the other nodes follow breadth-first,
// the children of one node together and in the order of its relations and
// of their children. A person met again becomes a repeat node -k, a
// reference to the node k of its first occurrence.
#include <array>
#include <cstdint>

#include "reports/common/Voortgang.h"

inline constexpr int16_t kMaxHoofdpersonen = 2000;

// GenKenmerk: the generation in the low six bits, beside the sex.
inline constexpr int16_t kGenGeneratieBits = 63;
inline constexpr int16_t kGenManBit = 64;
inline constexpr int16_t kGenVrouwBit = 128;

struct GenBoom {
  // Person record number, or -k: the same person as node k.
  std::array<int16_t, kMaxHoofdpersonen + 1> GenPers{};
  // The parent node; -1 for node 0.
  std::array<int16_t, kMaxHoofdpersonen + 1> GenOuder{};
  std::array<int16_t, kMaxHoofdpersonen + 1> GenKenmerk{};
  // The node's number within its generation, from 1; 0 for node 0.
  std::array<int32_t, kMaxHoofdpersonen + 1> GenVolgNr{};
  // The chart slot, written by the chart layout.
  std::array<int16_t, kMaxHoofdpersonen + 1> GenPositie{};
  int16_t AantalHoofdpersonen = 0;

  int Generatie(int node) const { return GenKenmerk[node] & kGenGeneratieBits; }
  // The person of a node, repeat references followed.
  int16_t Persoon(int node) const;
};

GenBoom& GB();

// Whether a person who died (or was buried) on dood lived longer than
// grens years after birth (or baptism). Dates are YYYYMMDD, 0 in missing
// parts; a missing birth or death year answers yes.
bool OuderDanGrens(int32_t geboren, int32_t gedoopt, int32_t overleden, int32_t begraven, int16_t grens);

// Whether the child c, not yet in the tree, gets a node under the sons' and
// daughters' rules of the options.
bool VolgKind(int16_t c);

enum class GenOpbouw {
  Klaar,          // built to the end (GenMaxGen: the deepest generation reached)
  Gestopt,        // a record could not be read or the user stopped it; the nodes made so far stay
  GeenStamouder,  // the Stamouder cannot be read: PersNr -1, nothing built
};

// Builds the tree of StamouderNr under the options. PersNr holds the last
// person whose relations were listed (0 when none was). maximumBereikt is
// set when the node limit was reached.
GenOpbouw BouwGenealogie(Voortgang& voortgang, bool& maximumBereikt);
