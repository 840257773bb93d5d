#pragma once
// The lines of the list reports: every report line is one whole file line,
// inner blanks included (RapportUitvoer::Lijst).
#include <cstdint>
#include <string>

// "P:" or "R:" with the record number right-aligned in 5.
std::string RecordVerwijzing(char soort, int16_t nr);

// One report line written unchanged and ended.
void SchrijfRegel(const std::string& regel);
