#pragma once
// Moving a child from one relation's children table to another's.
#include <cstdint>

// Moves a child from the old relation to the new one (either 0 for none).
// Refuses, with a message and without changing anything, when the child is
// not in the old relation, the new one has 29 children or lists it already,
// or a relation's children cannot all be read.
int16_t VerplaatsKind(int16_t kindNr, int16_t oudeRelatie, int16_t nieuweRelatie);
