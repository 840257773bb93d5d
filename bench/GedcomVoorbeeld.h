#pragma once
// A generated GEDCOM file of the size of a large family history: persons
// with names (a few surnames with a comma in them, as some programs write a
// surname), dates with qualifiers, places drawn from a given number of
// distinct names, occupations and notes, and families with their children.
#include <string>

namespace bench {

// The file's text, lines ended by CR LF, in UTF-8; its places are drawn
// from `plaatsen` distinct names (at most 9,000).
std::string GedcomVoorbeeld(int personen, int plaatsen = 300);

}  // namespace bench
