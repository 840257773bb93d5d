#pragma once
// What the person and relation cards share: the terms of their lines and
// the dialog's range of record numbers.
#include <cstdint>
#include <string>

// The date of an event as plain numbers, "" when nothing of it is known.
std::string DatumTekst(int16_t dagMaand, int16_t jaar);
// "ná", "vóór" or "circa" for the qualifiers N, V and C; "" otherwise.
std::string DatumCorrTekst(const std::string& corr);
// The text and one blank, or nothing when the text is empty.
std::string MetSpatie(const std::string& tekst);
// A number right-aligned in 6 characters, 6 blanks for 0.
std::string NrVeld(int16_t nr);
// A label of 17 characters and ": ".
std::string Label(const std::string& woord);
// The first line of a card: the label, the number, blanks to 40 characters
// from its first digit, and the number again.
void SchrijfKaartKop(const std::string& label, int16_t nr);

// The range of a card dialog from its two boxes, kept within 2 .. laatste:
// the administration record is never printed as a card. False when to lies
// below from.
bool KaartReeks(int16_t& van, int16_t& tot, int16_t laatste);
