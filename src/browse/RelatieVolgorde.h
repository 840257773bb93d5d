#pragma once
// What the person view does to a person's relations directly: a new
// relation with a partner the user names, and the order of the relations,
// by date or by moving one by hand.
#include <cstdint>

// Asks for a partner and makes the relation of person persoonNr with that
// partner, listed in both persons' relation tables. Answers the new
// relation's number, or -1 when none was made (or when it could not be
// linked to both, which is reported).
int16_t NieuweRelatiePersoon(int16_t persoonNr);

// Orders the person's relations, automatically by date or by moving one
// to a position the user gives. Answers whether the view is to show the
// person again.
bool OrdenRelaties(int16_t persoonNr);
