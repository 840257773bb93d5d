#pragma once
// A generated GEDCOM file of the size of a large family history: persons
// with names, dates with qualifiers, a few hundred distinct places,
// occupations and notes, and families with their children.
#include <string>

namespace bench {

// The file's text, lines ended by CR LF, in UTF-8.
std::string GedcomVoorbeeld(int personen);

}  // namespace bench
