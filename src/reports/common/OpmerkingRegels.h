#pragma once
// The remarks of one rubric of a person or relation in a report text,
// each right after the item it describes.
#include <cstdint>
#include <cstdlib>

namespace opm_detail {
void Schrijf(int16_t opmrec, int16_t rubriek, int16_t alinea);
}  // namespace opm_detail

// Writes the remarks of rubriek (negative for a relation's) of the owner
// whose first remark record is opmrec, when remarks are wanted and marked for
// the report being written (HTML-only remarks only in HTML). alinea -1 puts each
// general remark in a paragraph of its own, indented 4 further. Sets OpmNr
// to each record read.
// Inline: the phrases ask for every rubric of every person, and most have
// no remark there.
inline void OpmerkingRegels(int16_t opmrec, int16_t opmcode, int16_t rubriek, int16_t alinea) {
  if (opmrec == 0 || (std::abs(rubriek) & std::abs(opmcode)) == 0) return;
  opm_detail::Schrijf(opmrec, rubriek, alinea);
}
