#pragma once
// The dates of a GEDCOM file in the system's form: a one-letter qualifier
// (" " exact, "C" circa, "N" after, "V" before, "T" between, the second date
// then being the upper bound) and one or two dates of day, month and year,
// 0 for a part that is not known.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace gedcom {

struct Datum {
  int16_t dag = 0;  // -1: the text could not be read
  int16_t maand = 0;
  int16_t jaar = 0;
};

// Where the conversion reports what it cannot read: one line a call.
using LogRegel = std::function<void(const std::string&)>;

// One date in one of the shapes GEDCOM files use ("5 MAR 1850", "MAR 1850",
// "1850", "1850/51", "9 FEB 978", "05-03-1850", ...): a day of one or two
// digits, a month name and a year of three or four digits, each but the
// year of a date without a month name left out or not. A day of -1 means it
// could not be read. The parts are taken as written, without a range check
// (a day of 45 or a month of 13 stays).
Datum LeesGedcomDatum(std::string_view tekst);

// A DATE value: its qualifier and dates. Never fails: what cannot be read is
// logged with `context` (the record being read) in front, and gives no date;
// a date before Christ keeps its year and is logged too, and so does a date
// of which a part is not stored (a number too short to be read as a date,
// text after the date). A qualifier without
// a date, alone or as a date phrase ("(ABT)"), is kept without one.
void ConverteerGedcomDatum(const std::string& datum, std::string& corr, Datum& d1, Datum& d2, const LogRegel& log,
                           const std::string& context);

// "dd-mm-yyyy" as the record classes take a date; each part cut to its last
// digits.
std::string MaakDatum10(const Datum& datum);

}  // namespace gedcom
