#pragma once
// Dates as the user types them and as reports print them. A date field is
// ten characters: two of day, the separator DatumSep, two of month, the
// separator, four of year; the empty mask "  -  -    " is a missing date.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Checks a typed date, showing a message for every failed check, and rewrites
// it in its normal form either way. -1 when valid, 0 otherwise.
int16_t ControleerDatum(std::string& tekst);

// -1 when datum1 is known to be later than datum2, else 0.
int16_t VergelijkDatum(std::string_view datum1, std::string_view datum2);

// VergelijkDatum of two dates as the records store them (day × 100 + month,
// and the year), each as its ten-character text with the separator sep, or
// leegSep in a date without any part (records::Datum10). The text is only
// built when its parts would not stand in their places: the checks compare
// six pairs for every record.
int16_t VergelijkOpgeslagenDatum(int16_t dagMaand1, int16_t jaar1, int16_t dagMaand2, int16_t jaar2,
                                 const std::string& sep, const std::string& leegSep);

inline constexpr size_t kDatumDelenRuimte = 48;

// Appends day, month and year (those present) joined by deel (its first
// eight characters).
void VoegDatumDeelToe(std::string& tekst, std::string_view deel, int16_t dag, int16_t maand, int16_t jaar);
// The same written at doel, which has room for kDatumDelenRuimte
// characters; answers the end of what was written.
char* SchrijfDatumDelen(char* doel, std::string_view deel, int16_t dag, int16_t maand, int16_t jaar);

// The date-and-place phrase of an event and the event that may stand in for
// it (birth and baptism, death and burial, betrothal and marriage), as
// reports print it: "geb. Amsterdam ca. 12-3-1990", "geb./ged. Amsterdam
// 12/15-3-1990". corr is the first event's qualifier (C, N, V, T). A place
// code of -1 for the first event asks for the date phrase alone.
std::string DatumPlaatsTekst(std::string_view label1, std::string_view label2, std::string_view label3, int16_t plaats1,
                             int16_t dagMaand1, int16_t jaar1, std::string_view corr, int16_t plaats2,
                             int16_t dagMaand2, int16_t jaar2);
// The same phrase appended to zin, whose memory a caller may keep between
// calls; nothing is appended when the phrase is empty.
void VoegDatumPlaatsTekstToe(std::string& zin, std::string_view label1, std::string_view label2,
                             std::string_view label3, int16_t plaats1, int16_t dagMaand1, int16_t jaar1,
                             std::string_view corr, int16_t plaats2, int16_t dagMaand2, int16_t jaar2);

// The date phrase alone: the date with its qualifier word, empty for no date.
std::string DatumAlleenTekst(int16_t dagMaand, int16_t jaar, std::string_view corr);

// The empty mask of a date field with the current separator.
std::string LegeDatum();
