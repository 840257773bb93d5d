#pragma once
// The card of one person record: every stored field in labelled lines.
#include <cstdint>

// Writes the card of record nr to the open report file; nothing when the
// record cannot be read.
void SchrijfPersoonsKaart(int16_t nr);
