#pragma once
// The answer of the place list's jump prompts: the number at the start of a
// code box, kept within the 16-bit range of place numbers (0 for none).
#include <cstdint>
#include <string>

int16_t PlaatsAntwoord(const std::string& CodeTekst);
