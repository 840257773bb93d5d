#pragma once
// The religion table (GezNamen) read both ways: a two-character code, as
// person and relation records store it, to the name that views and reports
// show, and a name (as GEDCOM files give it) back to its code.
#include <string>
#include <string_view>

// The name of a code; the code itself when the table has no name for it.
std::string GezindteNaam(std::string_view code);

// The code of a name; the name's first two characters when no entry has it.
std::string GezindteCode(std::string_view naam);
