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
// Toevoegen goes to the place lookup (1 adds silently, -1 refuses, else asks).
int16_t ControleerPlaats(std::string& CodeTekst, std::string& NaamTekst, int16_t Toevoegen);
