#pragma once
// The key filter that the KeyDown handler of nearly every entry field calls
// first. It only reports what the key means; the field's handler decides
// what cancelling or confirming does in its window.
#include <cstdint>
#include <string>

// Kinds of entry field (Modus).
inline constexpr int16_t kTekstVeld = 0;
inline constexpr int16_t kDatumVeld = 1;
inline constexpr int16_t kPersoonNrVeld = 2;

// What the field's handler does after the filter (Actie).
inline constexpr int16_t kActieAnnuleren = -1;  // Escape, F10: the window's Back action
inline constexpr int16_t kActieGeen = 0;        // write the text back
inline constexpr int16_t kActieNegeren = 1;     // NumLock, Insert, End: nothing more
inline constexpr int16_t kActieBevestigen = 2;  // Enter, keypad separator: the field's leave check

// Keypad digits become digits; Shift, Ctrl or Alt with F1..F8 replace Tekst
// by the user's function-key text; F2 in a person-number field runs the
// person picker (its answer goes to PersNr, a chosen number into Tekst); F9
// puts the empty date template into a date field and empties other fields.
void VerwerkToets(int16_t& KeyCode, std::string& Tekst, int16_t& Actie, int16_t Shift, int16_t Modus);

// The user's text of F1..F8; Tekst is left as it was for any other key.
void FunctieToetsTekst(int16_t KeyCode, std::string& Tekst);
