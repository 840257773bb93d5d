#pragma once
// Dates as the user types them and as reports print them. A date field is
// ten characters: two of day, the separator DatumSep, two of month, the
// separator, four of year; the empty mask "  -  -    " is a missing date.
#include <cstdint>
#include <string>
#include <string_view>

// Checks a typed date, showing a message for every failed check, and rewrites
// it in its normal form either way. -1 when valid, 0 otherwise.
int16_t ControleerDatum(std::string& tekst);

// -1 when datum1 is known to be later than datum2, else 0.
int16_t VergelijkDatum(std::string_view datum1, std::string_view datum2);

// Appends day, month and year (those present) joined by deel.
void VoegDatumDeelToe(std::string& tekst, std::string_view deel, int16_t dag, int16_t maand, int16_t jaar);

// The empty mask of a date field with the current separator.
std::string LegeDatum();
