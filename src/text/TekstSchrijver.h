#pragma once
// The word-wrapping writer through which every report is written, and the
// escaping of text for the HTML reports. The writer's state lives in the
// shared variables (UitvoerNr, UitvoerKolom, RegelBreedte, HangInspr,
// VorigeInspr, RestTekst, NaRegelbreuk) and carries over from one call to the
// next: the last word of a call is held back so that the next call can join
// to it. Written lines reach the report file at each paragraph end (and when the file
// number changes); NeemSchrijfFout and VerstuurTekst pass on the rest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/Error.h"

// Einde (-1) ends the paragraph after the text; Aaneen (-1) joins the text to
// the preceding one without a blank. A line break inside the text (CR LF, or
// a CR or an LF alone) ends the line there: the text after it starts the
// next line at the margin, without the blanks before the break; blanks typed
// after it indent that line where its first word fits beside them. A break on a
// line that holds nothing yet ends nothing, a second one makes an empty
// line, and the paragraph's end after a break writes no further line end.
// A word longer than the room is cut hard at the margin, but in an HTML
// page (HtmlRegels), which the browser flows, a line ends only at a blank:
// such a word, and a text joined to the one before it, is written whole.
void SchrijfTekst(std::string_view tekst, int16_t einde, int16_t aaneen);

// Lines that SchrijfTekst(regel, -1, -1) would each write as they are, given
// in one text with their ends (CR LF); langste is the length of the longest.
// At the start of a line, without a margin and with the longest within the
// line width, they go to the report file in one piece and leave the writer
// as those calls would; otherwise nothing is written and the answer is
// false: the caller then makes the calls.
bool SchrijfHeleRegels(std::string_view regels, size_t langste);

// Modus -1 sets the margin to n, any other mode moves it by n.
void ZetInspringing(int16_t modus, int16_t n);

// Escapes the characters of mark-up and the accented letters; a line break
// becomes "<BR>" and CR LF.
std::string HtmlTekst(std::string_view tekst);
// The same, appended to doel.
void VoegHtmlTekstToe(std::string& doel, std::string_view tekst);

// The first error met writing to the report file since the last call (number
// 0 when none); the call forgets it. A report writer asks at its start and
// again before it closes its file.
files::Error NeemSchrijfFout();

// Passes what the writer still holds of its lines to the report file; before
// the file is closed.
void VerstuurTekst();
