#pragma once
// A generated data set of a few thousand persons for comparing whole outputs
// (exports, checks, cards): 3,000 persons and 1,200 relations with random
// names, sexes, qualifiers and places (presumed, uncertain and missing ones
// included); dates complete, partial and malformed; continuation records of
// persons and relations; references to records that are missing; and remark
// chains of every shape the remark file can hold: several categories per
// owner, a second remark of a category after a full first one, lines past
// the tenth, empty lines, lines beginning with ">> ", remarks for HTML only,
// owners whose code names categories the chain lacks or lacks ones it has,
// and broken chains: links out of range, to the administration record, to a
// record never written, and in a circle. The same seed gives the same set.
#include <cstdint>

namespace grootset {

// Builds the set into the open, empty files 1 to 4.
void Bouw();

// The export selection: three overlapping ranges of persons and of
// relations, so that references to records outside it occur.
void Selecteer();

}  // namespace grootset
