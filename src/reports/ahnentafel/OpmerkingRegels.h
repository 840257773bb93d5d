#pragma once
// The remarks of one rubric of a person or relation in the ahnentafel text,
// each right after the item it describes.
#include <cstdint>

// Which remarks a report writes and how.
struct OpmerkingKeuze {
  int16_t aantal;      // remark records; a chain starting beyond it is not read
  int16_t prog;        // the output flag a remark must carry
  bool html;           // the texts are escaped for HTML
  bool ookAlleenHtml;  // remarks marked for HTML only are written too
};

// Writes the remarks of rubriek (negative for a relation's) of the owner
// whose first remark record is opmrec, as keuze says, each line appended
// after a blank; alinea -1 puts each general remark in a paragraph of its
// own, indented 4 further. A chain that links back into itself is written
// once. Sets OpmNr to each record read.
void SchrijfOpmerkingRegels(int16_t opmrec, int16_t opmcode, int16_t rubriek, int16_t alinea,
                            const OpmerkingKeuze& keuze);

// Writes the remarks of rubriek (negative for a relation's) of the owner
// whose first remark record is opmrec, when remarks are wanted and marked for
// the ahnentafel (HTML-only remarks only in HTML). alinea -1 puts each
// general remark in a paragraph of its own, indented 4 further. Sets OpmNr
// to each record read.
void OpmerkingRegels(int16_t opmrec, int16_t opmcode, int16_t rubriek, int16_t alinea);
