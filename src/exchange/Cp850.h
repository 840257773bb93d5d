#pragma once
// Conversion of code page 850 texts (GEDCOM files that declare it) to the
// program's character set, code page 1252, character by character.
#include <string>
#include <string_view>

std::string Cp850NaarWindows(std::string_view tekst);  // code page 850 -> 1252
