#pragma once
// Names and codes as a GEDCOM file gives them: a NAME value split into given
// names and surname, a surname prefix put in front of the surname, what a
// text field keeps of a text, and a religion or marriage-kind text turned
// into the two-character code of the religion table.
#include <string>
#include <string_view>

#include "exchange/GedcomTekenset.h"

namespace gedcom {

struct GedcomNaam {
  std::string voornaam;
  std::string achternaam;
  std::string rest;  // what follows the surname's closing "/", not trimmed
  // No "/" set a surname apart (none, or only one at the very end): the
  // whole value is the surname.
  bool zonderStrepen = false;
};

// "Jan /Jansen/ Jr." gives Jan, Jansen and " Jr."; without slashes the whole
// value is the surname. The parts are not cut to their fields.
GedcomNaam SplitsGedcomNaam(const std::string& naam);

// A text to store, with the line it came from for the log.
struct GedcomTekst {
  std::string tekst;  // in the program's character set
  std::string pad;
  std::string waarde;        // the line's value as read
  bool benaderd = false;     // holds a character read as text that stands for it
  bool stuurtekens = false;  // held control characters, each stored as a blank
};
// The log line's words for such a text, between the record and the line.
inline constexpr const char* kStuurtekens = " - Stuurtekens niet opgeslagen, vervangen door een spatie: ";
// The text of a value to store: its control characters each a blank, and
// marked as such for the log.
GedcomTekst TeBewaren(const std::string& tekst, const std::string& pad, const std::string& waarde, bool benaderd);

// The surname with the prefix of a SPFX line: the prefix, a blank and the
// surname, unless the surname begins with the prefix as a word already (in
// any letter case), as it does in "van den Berg" with the prefix "van den".
GedcomTekst MetVoorvoegsel(const GedcomTekst& achternaam, const GedcomTekst& voorvoegsel);

// What a text field of the record files loses of a text: its end, when the
// text as the field holds it (code page 437, which writes some letters with
// two characters) is longer than the field; and each character that code
// page lacks, which the field holds as "?", or else as other characters that
// stand for it.
struct VeldVerlies {
  bool ingekort = false;
  bool vervangen = false;
  bool benaderd = false;  // only where none is replaced by "?"
};
VeldVerlies VerliesInVeld(std::string_view tekst, size_t breedte, bool eigenBestand);

// A text of at most two characters is the code itself; a longer one is
// looked up by name, and a name the table lacks gives its first two
// characters. Blanks for an empty value or a code of one character. The text
// is in the program's character set.
struct GezindteCodeUitGedcom {
  std::string code;
  bool nietInTabel = false;  // a name the table lacks: the code is its first two characters
};
GezindteCodeUitGedcom ZoekGedcomCode(const std::string& tekst);

}  // namespace gedcom
