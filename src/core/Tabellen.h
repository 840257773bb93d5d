#pragma once
// Changing who is whose partner or child: a person's relations (Huwtab,
// slots 1 to 5) and a relation's children (Kindtab, slots 1 to 29) are read
// with PersoonMV77::VulHuwtab and RelatieMV77::VulKindtab, changed here or by
// hand, and written back here, with a continuation record when a fifth
// relation or sixteenth child arrives. Flags are True -1 and False 0. The
// routines use PersNr and RelNr as working record numbers.
#include <cstdint>

#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

// Writes the table into the person and its continuation record, after
// removing repeats and gaps from it. PersNr is the person on return.
int16_t SchrijfHuwtab(int16_t persoonNr, Huwtab& huwtab);
// The same for a relation's children. RelNr is the relation on return.
int16_t SchrijfKindtab(int16_t relatieNr, Kindtab& kindtab);

// Orders slots 1 to aantal by date (the civil marriage, else the church
// marriage, else the betrothal); False, with the table unchanged, when
// aantal is out of range or a relation cannot be read.
int16_t SorteerHuwtab(int16_t persoonNr, Huwtab& huwtab, int16_t aantal);
// Orders slots 1 to aantal by birth date, else baptism date.
int16_t SorteerKindtab(int16_t relatieNr, Kindtab& kindtab, int16_t aantal);

// Modus 1 adds the relation in the first empty slot, -1 removes its first
// occurrence; False when that cannot be done. Nothing is written.
int16_t WijzigHuwtab(int16_t relatieNr, Huwtab& huwtab, int16_t modus);

// Moves a child from the old relation to the new one (either 0 for none).
// Refuses, with a message and without changing anything, when the child is
// not in the old relation, the new one has 29 children or lists it already.
int16_t VerplaatsKind(int16_t kindNr, int16_t oudeRelatie, int16_t nieuweRelatie);

// The relation of the two partners (0: not given): an existing one, or one
// created after asking, listed last in both partners' tables. 0 when there
// is none.
int16_t MaakRelatie(int16_t manNr, int16_t vrouwNr);
