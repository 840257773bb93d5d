#pragma once
// Branch statistics: the descendants of each child of a progenitor.
#include <cstdint>
#include <string>
#include <vector>

// The children of all the person's relations, in order; a child of two
// relations heads two branches.
std::vector<int16_t> Takken(int16_t stamouder);

// Writes the report of the branches to the open report file.
void SchrijfTakkenverdeling(int16_t stamouder, const std::vector<int16_t>& takken);
