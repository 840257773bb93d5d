#pragma once
// Moving a child from one relation's children table to another's.
#include <cstdint>

// Moves a child from the old relation to the new one (either 0 for none).
// Refuses, with a message and without changing anything, when the child is
// not in the old relation, the new one has 29 children or lists it already,
// or a relation's children cannot all be read.
int16_t VerplaatsKind(int16_t kindNr, int16_t oudeRelatie, int16_t nieuweRelatie);

// The old parents' relation to take the child from: oudeRelatie when its
// children table lists the child, else 0. A child missing from its old
// parents' table counts as already taken out of it, so that moving it
// leaves that table as it is.
int16_t OudeRelatieMetKind(int16_t oudeRelatie, int16_t kindNr);
