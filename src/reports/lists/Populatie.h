#pragma once
// The population list: per period of 50 years, how many of a progenitor's
// line were born or died in it, missing years estimated from marriages and
// children, and how many of them with both years known.
#include <cstdint>

// Writes the list of the progenitor (whose record has been read) to the
// open report file.
void SchrijfPopulatie(int16_t stamouder);
