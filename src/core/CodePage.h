#pragma once
// Conversion of texts between the program's character set (code page 1252)
// and the character sets of the files it shares with other programs: code
// page 437 for the record files and the settings file, ANSEL and code page 850
// for GEDCOM. Each is a pure function, character by character.
#include <string>
#include <string_view>

std::string DosNaarWindows(std::string_view tekst);    // code page 437 -> 1252
std::string WindowsNaarDos(std::string_view tekst);    // code page 1252 -> 437
std::string Cp850NaarWindows(std::string_view tekst);  // code page 850 -> 1252
std::string WindowsNaarAnsel(std::string_view tekst);  // code page 1252 -> ANSEL
std::string AnselNaarWindows(std::string_view tekst);  // ANSEL -> code page 1252
