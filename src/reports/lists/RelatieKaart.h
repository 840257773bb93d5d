#pragma once
// The card of one relation record: partners, events and all children.
#include <cstdint>

// Writes the card of record nr to the open report file; nothing when the
// record cannot be read.
void SchrijfRelatieKaart(int16_t nr);
