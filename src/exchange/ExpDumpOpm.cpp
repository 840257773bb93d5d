#include "exchange/ExpDumpOpm.h"

#include "base/Hoofdmodule.h"
#include "exchange/ExpRegelbreuk.h"
#include "platform/runtime/LineBreak.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"

namespace {

// The structure lines describe the file's columns 3 to 7 as 2 to 6: the
// category column has no line of its own.
const ExpDumpSoort kSoort{
    records::Bestand::Opmerkingen,
    "ExpDumpOpm",
    "Uitdraai Opmerkingenbestand",
    "_OPM.TXT",
    "OpmerkingenLabel",
    "Aantal Opmerkingen ge\xEB"
    "xporteerd",
    "OpmerkingenGedaan",
    "Er zijn geen Opmerkingen aanwezig",
    "Leesfout bij Opmerkingenrecord ",
    " Opmerkingen ge\xEB"
    "xpoteerd",
    {"kolom 1: recordnummer opmerkingenrecord (sleutelveld)", "kolom 2: recordnummer waarbij deze opmerking hoort",
     "kolom 3: bit-string waarin staat bij welke uitvoer deze opmerking getoond mag worden",
     "kolom 4: recordnummer van opmerkingenrecord dat de volgende regel van deze opmerking bevat",
     "kolom 5: recordnummer van het begin van de volgende opmerking voor deze persoon of relatie",
     "kolom 6: tekst van de opmerking"},
};

// The text is the last of the columns after the number.
constexpr size_t kTekst = 5;

}  // namespace

ExpDumpOpm::ExpDumpOpm() : ExpDump(kSoort) {}

int16_t ExpDumpOpm::AantalRecords() {
  const int16_t laatste = OpmMV77().AantalRecords();
  naBreuk_.emplace(laatste);
  return laatste;
}

bool ExpDumpOpm::Kolommen(int16_t r, std::vector<std::string>& k) {
  OpmMV77 opm;
  HM().OpmNr = r;
  if (!opm.Lees()) return false;
  k = {rt::CStr(opm.Rubriek()),   rt::CStr(opm.BijRecord()), rt::CStr(opm.BijProg()),
       rt::CStr(opm.VolgRegel()), rt::CStr(opm.BijZelfde()), naBreuk_->Tekstregel(r, opm)};
  return true;
}

// A break where the line meets the one before or after ends the remark's
// line, not the record's.
std::string ExpDumpOpm::Kolom(size_t i, const std::string& waarde) const {
  return i == kTekst ? OpEenRegel(rt::TrimBreaks(waarde)) : ExpDump::Kolom(i, waarde);
}
