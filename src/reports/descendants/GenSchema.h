#pragma once
// The descendant chart ("Genealogie / Parenteel in Schema"): the tree
// drawn in characters, horizontally (the generations side by side) or
// vertically (one under the other), as text or inside an HTML page.
#include <string>

#include "reports/common/SchrijfUitkomst.h"
#include "reports/common/Voortgang.h"

class SchemaTeksten;

// The report file of the chart in the temporary directory.
std::string GenSchemaPad();

// Writes the chart of GB() at its slots into the file at pad (replacing
// it). The text writer is given back as it was and the file closed on every
// way out.
SchrijfUitkomst SchrijfGenSchema(const std::string& pad, Voortgang& voortgang);

// The two bodies, between the head and the foot of the page; each leaves
// its last line open. False when the user stopped the writing.
bool SchrijfHorizontaalSchema(SchemaTeksten& teksten, Voortgang& voortgang);
bool SchrijfVerticaalSchema(SchemaTeksten& teksten, Voortgang& voortgang);

namespace schema {
// A piece of a chart line, and the end of the line.
void Stuk(const std::string& tekst);
void EindeRegel();
}  // namespace schema
