#pragma once
// The remarks of one rubric of a person or relation in a report text,
// each right after the item it describes.
#include <cstdint>

// Writes the remarks of rubriek (negative for a relation's) of the owner
// whose first remark record is opmrec, when remarks are wanted and marked for
// the report being written (HTML-only remarks only in HTML). alinea -1 puts each
// general remark in a paragraph of its own, indented 4 further. Sets OpmNr
// to each record read.
void OpmerkingRegels(int16_t opmrec, int16_t opmcode, int16_t rubriek, int16_t alinea);
