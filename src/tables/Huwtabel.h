#pragma once
// Adding and removing relations in a person's relation table, and finding or
// making the relation of two partners. Flags are True -1 and False 0.
#include <cstdint>

#include "records/PersoonMV77.h"

// Modus 1 adds the relation in the first empty slot, -1 removes its first
// occurrence; False when that cannot be done. Nothing is written.
int16_t WijzigHuwtab(int16_t relatieNr, Huwtab& huwtab, int16_t modus);

// The relation of the two partners (0: not given): an existing one, or one
// created after asking, listed last in both partners' tables. 0 when there
// is none.
int16_t MaakRelatie(int16_t manNr, int16_t vrouwNr);
