#pragma once
// The ahnentafel as a sideways chart of characters: one line per position
// of a complete tree of 2 to 10 generations, the proband on the middle
// line, each father above and each mother below, joined by strokes; behind
// each stroke the kwartier number and, for a known person, the names,
// optionally the record number and the years of birth and death. The
// ancestors are looked up position by position, so a person reached along
// two lines is drawn at both places. As text, or in HTML inside a
// preformatted block.
#include <string>

#include "reports/common/SchrijfUitkomst.h"
#include "reports/common/Voortgang.h"

// Writes the chart into the file at pad (replacing it); the voortgang is
// told the row being written and its person. A proband that cannot be read
// stops it before anything is written (Afgebroken, PersNr -1). The text
// writer's state is restored and the file closed on every way out.
SchrijfUitkomst SchrijfKwstSchema(const std::string& pad, Voortgang& voortgang);
