#pragma once
// The public variables shared by the whole program (the standard module):
// selection variables through which windows pass results, buffer keys of the
// record classes, the active data set, and every setting. One struct, so that
// a test resets all of it with one assignment: HM() = Hoofdmodule{}.
#include <array>
#include <cstdint>
#include <string>

#include "base/Instellingen.h"

struct Hoofdmodule : Instellingen {
  // Chosen or current records; -1 means cancelled or "new", 0 nothing entered.
  int16_t PersNr = 0;
  int16_t RelNr = 0;
  int16_t OpmNr = 0;

  // The person picker's name filter: whether it is on, and the first-name
  // and surname patterns (a trailing "*" matches by prefix). The name search
  // also hands the person it asks about to the confirmation window in them.
  int16_t FilterAan = 0;
  std::string FilterVoorNm;
  std::string FilterAchterNm;

  // Record number held by the buffer read or written last (-1: none known).
  int16_t BufPersNr = 0;
  int16_t BufRelNr = 0;
  int16_t BufOpmNr = 0;
  int16_t BufPltsNr = 0;

  // The remark file's verified count, kept so that a wrong counter is found
  // and reported once rather than at every look-up: the counter and the file
  // length it was found for (length -1: nothing kept). Writing the file and
  // opening a set forget it.
  struct OpmTellingen {
    int16_t teller = 0;
    long lengte = -1;
    int16_t aantal = 0;
  } OpmTelling;

  // Per file number (1 to 4): whether the message about a wrong counter
  // was shown for the file. It is shown once while the set is open, not at
  // every count; opening a set forgets it.
  std::array<bool, 5> TellerGemeld{};

  // Set when the settings file is there but could not be read to its end, or
  // not opened at all: it is then not rewritten in this run, as that would
  // put defaults over the settings that were not read.
  bool IniOnvolledig = false;

  // The settings as the settings file held them when this program last
  // read or wrote it, as a reading of the file gives them: where a setting
  // differs from it, that is this program's own doing, which a rewrite
  // applies to the file as it holds it by then (another copy of the program
  // may have changed it).
  Instellingen InstellingenInBestand;
  // Where a dialog of this program stored a setting as it showed the value
  // in InstellingenInBestand: while the file's value is still that one,
  // the value stored is no change of this program's own either
  // (settings/IniWeergave.h).
  GetoondeInstellingen Getoond;

  // One character, "-" or ".", taken from the settings when the main window loads.
  std::string DatumSep = "-";

  // The text writer: output file number, characters on the current line,
  // line width, left margin, the margin when the held-back word was held
  // back, and that word; and whether a line break in a text has ended the
  // line before and nothing is written on the new line yet (the paragraph
  // goes on there, but its end has no line left to end); and whether the
  // file is an HTML page, whose lines end only at a blank of the text.
  int16_t UitvoerNr = 0;
  int16_t UitvoerKolom = 0;
  int16_t RegelBreedte = 0;
  int16_t HangInspr = 0;
  int16_t VorigeInspr = 0;
  std::string RestTekst;
  bool NaRegelbreuk = false;
  bool HtmlRegels = false;

  // The religion table, entries 1 to 20 (element 0 unused): a two-character
  // code followed directly by the name; loaded from the settings Gez1..Gez20.
  std::array<std::string, 21> GezNamen;

  // Options of the ahnentafel reports that the information texts obey too:
  // HTML output, and record numbers shown in square brackets (True -1).
  int16_t HtmlUitvoer = 0;
  int16_t KwOokNummers = 0;

  std::string ActieveSetNaam;
  std::string TekstFile;

  // The remark screens: the field's category, heading, field value and
  // first line of the page shown, and the context the remark edit window
  // keeps.
  int16_t OpmVeldCode = 0;
  std::string OpmKop;
  std::string OpmVeldWaarde;
  int16_t OpmRegelStart = 0;
  int16_t WijzigOpmRecord = 0;
  int16_t WijzigOpmCode = 0;
  int16_t WijzigOpmVeld = 0;
  int16_t WijzigOpmRegel = 0;
  // True (-1) while an existing person is edited.
  int16_t BestaandPers = 0;
  // True (-1) once the relation being edited exists in the relation file.
  int16_t BestaandRel = 0;
  // The partner chosen for a new relation (0: none given).
  int16_t PartnerNr = 0;
  // The new position chosen for a child or a relation (-1: cancelled).
  int16_t VolgNr = 0;

  // The place lookup hands a new place's name to the province prompt and
  // gets the two-character province code back.
  std::string ProvPlaatsNm;
  std::string ProvCode;
};

// Made on first use, out of line, so that HM() itself stays small enough to
// be inlined: the reports ask for it a few hundred times per person.
Hoofdmodule& MaakHoofdmodule();

inline Hoofdmodule& HM() {
  static Hoofdmodule& state = MaakHoofdmodule();
  return state;
}
