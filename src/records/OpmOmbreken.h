#pragma once
// A remark as one running text and the stored lines of 80 characters it is
// kept in. A line ends where a blank was, which the reading puts back, or
// just after a line break typed in the text, where nothing is put back and
// the blanks typed after the break begin the next line; a line may also end
// just before a break, never inside one. Lines the DOS program wrote hold no
// breaks and read as before.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/OpmMV77.h"

struct OmgebrokenOpmerking {
  OpmTekstRegels regels;
  // What did not fit in ten lines, without its leading blanks ("" when
  // everything fitted).
  std::string rest;
  // Where in the text each word begins that is longer than a line: it is
  // cut where its line is full, and reads back with a blank there.
  std::vector<size_t> gesplitst;
};

// The ten lines of `tekst`: each up to 80 characters as the remark file
// stores them (a character that code page 437 writes as several counts as
// those), ended at the last blank or line break that fits, without blanks
// at its end, nor at its start unless it begins after a line break; blanks
// inside a line stay. Only a word longer than a whole line is cut where the
// line is full.
OmgebrokenOpmerking OmbreekOpmerking(std::string_view tekst);

// Whether a stored line begins after a line break: the line of its remark
// before it ends with one. Only there the blanks at its start are text, as
// typed after the break; elsewhere a line begins at its first word.
bool BegintNaRegelbreuk(std::string_view vorige);

// A stored line as every reader gives it back, from its text with the blanks
// at its start (OpmMV77::TekstregelMetInspringing): with them after a line
// break, without them elsewhere.
std::string_view GelezenRegel(bool naRegelbreuk, std::string_view metInspringing);

// Whether a page's new line `nieuw`, written after `vorige`, keeps the bytes
// of the record it goes to, whose line holds `dos` (with the blanks at its
// start): it reads there as that record's line would read in its place.
// Blanks the DOS program put at the start of a line read as nothing where
// no break comes before them, and stay.
bool RegelHoudtBytes(std::string_view dos, std::string_view vorige, std::string_view nieuw);

// Whether two stored lines of a remark meet at a line break (the first ends
// with one, or the next begins with one) rather than at a blank that the
// save took out.
bool RegelsRakenBijBreuk(std::string_view vorige, std::string_view volgende);
