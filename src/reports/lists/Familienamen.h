#pragma once
// The surname frequency: how many person records bear each surname, in
// alphabetical order of the upper-case name.
#include <cstdint>
#include <functional>

// Writes the names borne by at least minimum records and the two totals to
// the open report file. nieuweNaam, when given, hears the number of
// distinct names each time a new one turns up.
void SchrijfFamilienamen(int16_t minimum, const std::function<void(int)>& nieuweNaam = {});
