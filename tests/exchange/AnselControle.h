#pragma once
// What a reader of ANSEL accepts, for the tests of the GEDCOM export: the
// printable characters of its ASCII half, the characters of its upper half,
// and a combining mark only directly before the letter or digit it marks.
// Control characters (a tab, an ESC that switches the character set) and
// the codes ANSEL leaves empty are not ANSEL.
#include <string>
#include <string_view>

namespace anseltest {

bool IsAnsel(std::string_view tekst);

// The first line of a GEDCOM file, after its "1 CHAR ANSEL" line, that is
// not ANSEL text ended by CR LF, with its number; the empty text when every
// line is. A file without that line gives "no CHAR ANSEL line".
std::string EersteNietAnsel(const std::string& bestand);

}  // namespace anseltest
