#pragma once
// The index of the ahnentafel: one row per mention of a person (surname,
// first names, the number of the entry the person belongs to, how the
// person belongs to it, optionally the record number) in the slot order of
// the Kwartiertabel: the proband (or the proband's brothers and sisters),
// each ancestor with his other partners and their parents, and optionally
// the ancestors' brothers and sisters. As fixed-width text or an HTML
// table whose numbers link into the HTML ahnentafel.
#include <string>

#include "reports/common/SchrijfUitkomst.h"
#include "reports/common/Voortgang.h"

// Writes the index into the file at pad (replacing it). The text writer's
// state is restored and the file closed on every way out.
SchrijfUitkomst SchrijfKwstIndex(const std::string& pad, Voortgang& voortgang);
