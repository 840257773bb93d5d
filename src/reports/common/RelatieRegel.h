#pragma once
// The phrase of one relation in an ahnentafel entry: banns, civil marriage
// and church marriage (or divorce), each with place, date and remarks, two
// of them merged into one phrase where no remark stands between them.
#include <cstdint>

class RelatieMV77;

// relnr at position pos of a person's aantal relations (the position in
// brackets when there is more than one). metalg not 0: the relation's
// general remarks follow inline. Writes nothing when the relation cannot be
// read; never ends the paragraph.
void RelatieRegel(int16_t relnr, int16_t pos, int16_t aantal, int16_t metalg);
// The same for the record of relnr, already read.
void RelatieRegel(const RelatieMV77& relatie, int16_t relnr, int16_t pos, int16_t aantal, int16_t metalg);
