#pragma once
// The text values and places of an exported GEDCOM file, each checked
// against what the program's own import reads back of it: a value that
// would come back as something else is written all the same, as near as
// ANSEL and GEDCOM allow, and the export's log names it, so that nothing
// changes on the way without a word.
#include <cstdint>
#include <string>
#include <string_view>

class ExpVerslag;

// A text value in ANSEL and on one line (a break becomes a blank).
std::string GedcomTekst(std::string_view tekst);
// The same for a name in the NAME line, where a slash marks the surname:
// the name's own slash becomes a bar there.
std::string GedcomNaamTekst(std::string_view tekst);
// A line of a tag and a text value. Each "@" of the value is written "@@",
// as GEDCOM writes a literal one, so that no reader takes it for a
// cross-reference or an escape.
std::string GedcomWaardeRegel(std::string_view kop, std::string_view waarde);

// A line of a tag and a text value in ANSEL, on one line. Where the import
// would read the value back as another text (a character ANSEL lacks,
// written as text that reads as it; a line break or a control character,
// a blank), the log gets the record's label, the line and the value.
std::string GedcomTekstRegel(ExpVerslag& log, std::string_view label, std::string_view kop, std::string_view tekst);

// The SEX line of a sex as the record holds it (not empty): M, F for V, and
// U for O, a sex that is not known. Any other letter is no sex GEDCOM has:
// it is written as U, and logged.
std::string GedcomGeslachtRegel(ExpVerslag& log, std::string_view label, std::string_view geslacht);

// A place of a record as the export writes it: its name, after "verm. " for
// a presumed place and before " (?)" for an uncertain one, the marks the
// import reads back.
struct GedcomPlaats {
  std::string naam;
  int offset = 0;         // 0, or 10000 presumed, or 20000 uncertain
  std::string provincie;  // its province code, which a PLAC has no room for
  bool Leeg() const { return naam.empty(); }
};
// The place of a place code; one that cannot be read is logged as missing
// and has no name.
GedcomPlaats GedcomPlaatsVan(int16_t code, ExpVerslag& log);
// The place's line, checked as GedcomTekstRegel checks a text; a name that
// the import would read with another mark is logged once per place, and the
// first place with a province code says, after the records (Achteraf), that
// no province code is in the file.
std::string GedcomPlaatsRegel(ExpVerslag& log, std::string_view label, std::string_view kop,
                              const GedcomPlaats& plaats);
