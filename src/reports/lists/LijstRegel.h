#pragma once
// The lines of the list reports: every report line is one whole file line,
// inner blanks included (RapportUitvoer::Lijst).
#include <cstdint>
#include <string>

// "P:" or "R:" with the record number right-aligned in 5.
std::string RecordVerwijzing(char soort, int16_t nr);

// One report line written unchanged and ended.
void SchrijfRegel(const std::string& regel);
// The same for a line of a kop and a text from the data, kop ending in a
// blank: where a line break in the text ends a line, the text goes on under
// itself, after as many blanks as the kop is long.
void SchrijfRegel(const std::string& kop, const std::string& tekst);
