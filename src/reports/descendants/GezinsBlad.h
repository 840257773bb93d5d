#pragma once
// The family sheet: a head of family (PersNr, GezinshoofdNr), one of the
// head's relations (RelNr, 0 for none) and the children of that relation,
// as plain text in one of three kinds: compact, extended, or the fixed F6
// form.
#include <string>

#include "reports/common/SchrijfUitkomst.h"

// The sheet's file in the temporary directory.
std::string GezinsbladPad();

// Writes the sheet of the kind GezinSoortUitv into the file at pad
// (replacing it). The text writer is given back as it was and the file
// closed on every way out; a file that cannot be opened or written has
// been reported (PersNr -1).
SchrijfUitkomst SchrijfGezinsblad(const std::string& pad);

// The compact and extended sheets, and the F6 sheet, into the open file.
void SchrijfUitgebreidBlad();
void SchrijfF6Blad();

// A date of ten characters (day, separator, month, separator, year) as
// day-month-year without leading zeros, always with "-": a zero day and
// then a zero month are dropped, and what still starts with a zero is empty.
std::string GezinDatumTekst(const std::string& datum);
