#pragma once
// Conversion between the program's character set (code page 1252) and ANSEL,
// the character set of GEDCOM files. Pure functions, character by character.
#include <string>
#include <string_view>

std::string WindowsNaarAnsel(std::string_view tekst);  // code page 1252 -> ANSEL
std::string AnselNaarWindows(std::string_view tekst);  // ANSEL -> code page 1252
