#pragma once
// The remark lines of one field of one record, as the GEDCOM and the ASCII
// export take them: every remark of that category in the owner's chain
// order, each with all its lines (HTML-only remarks included, empty lines
// too), numbered as OpmMV77::OpmerkingTekst numbers them: 1 to 10 for the
// first remark, 11 to 20 for the second, and so on. Where a remark or the
// chain breaks, the break is logged instead of exported, and the field's
// next remark follows. The owner's remarks come from one OpmEigenaar for
// all its fields, so that its chain is read once.
#include <cstdint>
#include <functional>
#include <string>

#include "records/OpmEigenaar.h"

class ExpVerslag;

// Whether line `nummer` is the first line of a remark.
inline bool IsEersteOpmRegel(int nummer) { return nummer % 10 == 1; }

// Hands each line with its number to `regel`, which answers false to stop
// (a write failed). Each break gives a log line: what `wie` says of the
// line that was to come (given its number), the break's text and the
// owner's first remark record; and the line of the record not read, when a
// read failed.
void VoorElkeOpmRegel(OpmEigenaar& eigenaar, int16_t rubriek, ExpVerslag& log,
                      const std::function<std::string(int)>& wie,
                      const std::function<bool(int, const std::string&)>& regel);
