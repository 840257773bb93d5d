#pragma once
// The chart of a relationship chain: one line per generation, parents above
// their children, partners side by side, each person in a cell of ten
// characters.
#include <cstdint>

#include "reports/lists/Verwanten.h"

// Draws the chain from entry pos (b) back to a into the open report file.
void SchrijfVerwantSchema(const Verwantenlijst& lijst, int pos, int16_t a);
