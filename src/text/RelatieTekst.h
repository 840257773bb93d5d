#pragma once
// A relation described in the running text of the person information.
#include <cstdint>
#include <string>

// The phrase of one relation, at position volgnr of the aantal relations of
// a person; empty when the relation cannot be read.
std::string RelatieTekst(int16_t relatieNr, int16_t volgnr, int16_t aantal);
