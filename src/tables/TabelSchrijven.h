#pragma once
// Writing who is whose partner or child: a person's relations (Huwtab,
// slots 1 to 5) and a relation's children (Kindtab, slots 1 to 29) are read
// with PersoonMV77::VulHuwtab and RelatieMV77::VulKindtab, changed by the
// table routines or by hand, and written back here, with a continuation
// record when a fifth relation or sixteenth child arrives. Flags are True -1
// and False 0. The routines use PersNr and RelNr as working record numbers.
#include <cstdint>

#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

// Writes the table into the person and its continuation record, after
// removing repeats and gaps from it. PersNr is the person on return.
int16_t SchrijfHuwtab(int16_t persoonNr, Huwtab& huwtab);
// The same for a relation's children. RelNr is the relation on return.
int16_t SchrijfKindtab(int16_t relatieNr, Kindtab& kindtab);
