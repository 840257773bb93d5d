#pragma once
// Cutting the text of a remark page into the lines it is stored in.
#include <string>

#include "records/OpmMV77.h"

// Fills the ten lines of a page from `tekst`: each line up to 80
// characters as the remark file stores them (a character that code page 437
// writes as several counts as those), broken at the last blank that fits (a
// word longer than a line is cut where the line is full, but never inside
// the CR LF of a line break, which is not a place to break a line either),
// without blanks at its start or end; blanks inside a line stay. Answers what did not fit in
// ten lines, without its leading blanks ("" when everything fitted).
std::string OmbreekOpmerking(const std::string& tekst, OpmTekstRegels& regels);
