#pragma once
// Conversion of texts between the program's character set (code page 1252)
// and code page 437, which the record files and the settings file hold.
// Pure functions, character by character.
#include <string>
#include <string_view>

std::string DosNaarWindows(std::string_view tekst);  // code page 437 -> 1252
std::string WindowsNaarDos(std::string_view tekst);  // code page 1252 -> 437
// The translation to 1252 written at doel, which has room for the text;
// answers the end of what was written.
char* DosNaarWindows(std::string_view tekst, char* doel);
