#pragma once
// Ordering a person's relations and a relation's children by date.
#include <cstdint>

#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

// Orders slots 1 to aantal by date (the civil marriage, else the church
// marriage, else the betrothal); False, with the table unchanged, when
// aantal is out of range or a relation cannot be read.
int16_t SorteerHuwtab(int16_t persoonNr, Huwtab& huwtab, int16_t aantal);
// Orders slots 1 to aantal by birth date, else baptism date.
int16_t SorteerKindtab(int16_t relatieNr, Kindtab& kindtab, int16_t aantal);
