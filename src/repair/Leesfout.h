#pragma once
// Records that could not be read, as the repairs tell the user about them.
#include <cstdint>
#include <string>
#include <vector>

// The question before an administration record is rewritten although it
// could not be read: true when the user goes on.
bool DoorgaanNaLeesfout();

// The record numbers after a blank, separated by commas.
std::string RecordLijst(const std::vector<int16_t>& nummers);
