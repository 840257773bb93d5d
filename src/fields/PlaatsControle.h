#pragma once
// The check behind the leave handlers of place fields: it shows its own
// messages (and the place lookup's questions) and answers True (-1) or
// False (0).
#include <cstdint>
#include <string>

// Resolves a place box: NaamTekst holds what was typed (a place number,
// possibly with the offset 10000 or 20000, or a name, possibly ending in
// "*" for a prefix lookup); afterwards CodeTekst holds the place code and
// NaamTekst the place's name. An empty box is valid and means no place.
// A box that still shows what CodeTekst stands for (its place's name, or the
// code itself) keeps that code, a presumed or uncertain mark included; when
// that place cannot be read, no other text is taken (False, texts kept).
// Toevoegen goes to the place lookup (1 adds silently, -1 refuses, else asks).
int16_t ControleerPlaats(std::string& CodeTekst, std::string& NaamTekst, int16_t Toevoegen);

// What a place box shows for a place code: the place's name, or, when no
// name can be read for it, the code itself, which the box resolves back to
// the same code when it is left. An empty box would mean no place and lose
// the code.
std::string PlaatsVeldTekst(int16_t code, const std::string& naam);

// How the check reads a typed number (its value read from the start of the
// text): above 1 and at most 20000 past the last place of the file (aantal)
// it is a place code, and PlaatsCodeVanNummer gives it, or 0 after the
// message "Plaatscode N komt niet voor" when its place lies outside the file.
bool IsPlaatsNummer(double getypt, int aantal);
int PlaatsCodeVanNummer(double getypt, int aantal);
// The same without the message, for a caller that reports it itself: the
// code, or 0 with the place number it names in `nr`.
int PlaatsCodeZonderMelding(double getypt, int aantal, int& nr);
