#pragma once
// Reading a family table that is to be written back. VulHuwtab and
// VulKindtab give a short table when the owner's continuation record cannot
// be read (two relations, fourteen children) and an empty one when the
// owner cannot be read; written back, such a table would cut off or wipe
// out what could not be read. These readers say whether the table is whole.
#include <cstdint>

#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

// Fills the table as VulHuwtab and VulKindtab do and puts their count in
// aantal; false when the owner or its continuation record could not be read
// (a read error has shown its message), so that the table is not the
// owner's and must not be written back.
bool LeesHuwtab(int16_t persoonNr, Huwtab& huwtab, int16_t& aantal);
bool LeesKindtab(int16_t relatieNr, Kindtab& kindtab, int16_t& aantal);
