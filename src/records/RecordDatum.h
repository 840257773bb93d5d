#pragma once
// Event dates as the person and relation records store them (day × 100 +
// month, and the year; 0 where a part is missing) and as the classes hand
// them out.
#include <cstdint>
#include <string>

namespace records {

// year × 10000 + month × 100 + day, for ordering; a missing part counts as 0.
int32_t DatumGetal(int16_t dagMaand, int16_t jaar);

// Day, separator, month, separator, year with leading zeros ("03-06-1950");
// a date without any part is two blanks, leegSep, two blanks, leegSep, four
// blanks.
std::string Datum10(int16_t dagMaand, int16_t jaar, const std::string& sep, const std::string& leegSep);

}  // namespace records
