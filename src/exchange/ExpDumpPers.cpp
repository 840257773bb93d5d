/*
 * Supplies ExpDump with the person file's record count and columns. Kolommen reads one person and
 * answers 23 columns after the record number, one for each structure line from column 2 to 24. A
 * continuation record gets a fixed filler of the same width. A normal record turns codes into
 * words, turns dates without a digit into empty text, and trims the coded fields. Unreadable
 * records only get a log line, since nummerBijLeesfout keeps its default.
 */
#include "exchange/ExpDumpPers.h"

#include "exchange/ExpDumpDatum.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "text/Gezindte.h"

namespace {

const ExpDumpSoort kSoort{
    records::Bestand::Personen,
    "ExpDumpPers",
    "Uitdraai Personenbestand",
    "_PRS.TXT",
    "PersonenLabel",
    "Aantal Personen ge\xEB"
    "xporteerd",
    "PersonenGedaan",
    "Geen export mogelijk: dit is een leeg bestand",
    "Leesfout bij Persoonsrecord ",
    " Personen ge\xEB"
    "xpoteerd",
    {"kolom  1: recordnummer persoonsrecord (sleutelveld)",
     "kolom  2: geslacht",
     "kolom  3: voornaam",
     "kolom  4: achternaam",
     "kolom  5: beroep",
     "kolom  6: correctiecode bij geboortedatum",
     "kolom  7: geboortedatum (DD-MM-JJJJ)",
     "kolom  8: recordnummer plaatsrecord geboorteplaats",
     "kolom  9: doopdatum (DD-MM-JJJJ)",
     "kolom 10: recordnummer plaatsrecord doopplaats",
     "kolom 11: correctiecode bij overlijdensdatum",
     "kolom 12: overlijdensdatum (DD-MM-JJJJ)",
     "kolom 13: recordnummer plaatsrecord overlijdensplaats",
     "kolom 14: begraafdatum (DD-MM-JJJJ)",
     "kolom 15: recordnummer plaatsrecord begraafplaats",
     "kolom 16: indicatie begraven/crematie",
     "kolom 17: religiecode bij doop",
     "kolom 18: religie bij doop",
     "kolom 19: recordnummer relatierecord ouders",
     "kolom 20: recordnummer relatierecord 1e partner",
     "kolom 21: recordnummer relatierecord 2e partner",
     "kolom 22: recordnummer relatierecord 3e partner of vervolgrecord",
     "kolom 23: recordnummer eerste opmerkingenrecord van deze persoon",
     "kolom 24: code soorten opmerkingen bij deze persoon"},
};

}  // namespace

ExpDumpPers::ExpDumpPers() : ExpDump(kSoort) {}

int16_t ExpDumpPers::AantalRecords() { return PersoonMV77().AantalRecords(); }

bool ExpDumpPers::Kolommen(int16_t r, std::vector<std::string>& k) {
  PersoonMV77 p;
  if (!p.Lees(r)) return false;
  if (p.IsVolgRecord()) {
    // A continuation record shows only that it is one.
    k = {"", "", "", "", "Z", "", "0", "", "0", "", "", "0", "", "0", "", "", "", "0", "0", "0", "0", "0", "0"};
    return true;
  }
  // Trimmed first, so a gender of blanks only also becomes "O" below.
  const std::string geslacht = rt::Trim(p.Geslacht());
  // Computed once, because the burial date fills column 14 and also decides whether column 16 gets
  // a word.
  const std::string begraven = ExpDumpDatum(p.BegrDatum10());
  // The trimmed code fills column 17, and its name from GezindteNaam fills column 18.
  const std::string religie = rt::Trim(p.Religie());
  // Column 16 stays empty without a burial date; otherwise BegrCrem 1 gives "Crematie" and any
  // other value "Begraven".
  k = {geslacht.empty() ? "O" : geslacht,
       p.VoorNaamTrue(),
       p.AchterNaamTrue(),
       p.beroep(),
       rt::Trim(p.GebCorr()),
       ExpDumpDatum(p.GebDatum10()),
       rt::CStr(p.GebPlaatsNr()),
       ExpDumpDatum(p.DoopDatum10()),
       rt::CStr(p.DoopPlaatsNr()),
       rt::Trim(p.OvlCorr()),
       ExpDumpDatum(p.OvlDatum10()),
       rt::CStr(p.OvlPlaatsNr()),
       begraven,
       rt::CStr(p.BegrPlaatsNr()),
       begraven.empty() ? "" : (p.BegrCrem() == 1 ? "Crematie" : "Begraven"),
       religie,
       GezindteNaam(religie),
       rt::CStr(p.RelNrOuders()),
       p.relatie1(),
       p.relatie2(),
       p.relatie3(),
       rt::CStr(p.OpmRecord()),
       rt::CStr(p.OpmCode())};
  return true;
}
