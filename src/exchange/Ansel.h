#pragma once
// Conversion between the program's character set (code page 1252) and ANSEL,
// the character set of GEDCOM files. Pure functions, character by character.
#include <string>
#include <string_view>

std::string WindowsNaarAnsel(std::string_view tekst);  // code page 1252 -> ANSEL
std::string AnselNaarWindows(std::string_view tekst);  // ANSEL -> code page 1252
// Whether AnselNaarWindows gives a character of the text only as text that
// stands for it: an ANSEL character the program lacks ("-L" for the L with
// a stroke, "?_202_?" for a code ANSEL leaves empty), or a mark that makes
// no letter of the program with what follows ("<hacek>" before a c).
bool AnselBenaderd(std::string_view tekst);
