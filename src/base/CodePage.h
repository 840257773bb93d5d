#pragma once
// Conversion of texts between the program's character set (code page 1252)
// and code page 437, which the record files and the settings file hold.
// Pure functions, character by character.
#include <cstddef>
#include <string>
#include <string_view>

std::string DosNaarWindows(std::string_view tekst);  // code page 437 -> 1252
std::string WindowsNaarDos(std::string_view tekst);  // code page 1252 -> 437
// How many characters code page 437 writes for one character (the ellipsis
// as three dots, the euro sign as "C="), and so for a text: what a field of
// a record file holds of it is counted so.
int DosBreedte(char teken);
size_t DosLengte(std::string_view tekst);
// The text as it reads back once stored: "..." for the ellipsis typed.
std::string AlsOpgeslagen(std::string_view tekst);
// The translation to 1252 written at doel, which has room for the text;
// answers the end of what was written.
char* DosNaarWindows(std::string_view tekst, char* doel);
