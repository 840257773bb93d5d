#include "exchange/ExpDumpPlts.h"

#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"

namespace {

const ExpDumpSoort kSoort{
    records::Bestand::Plaatsen,
    "ExpDumpPlts",
    "Uitdraai Plaatsenbestand",
    "_PLT.TXT",
    "PlaatsenLabel",
    "Aantal Plaatsen ge\xEB"
    "xporteerd",
    "PlaatsenGedaan",
    "Er zijn geen Plaatsen aanwezig",
    "Leesfout bij Plaatsrecord ",
    " Plaatsen ge\xEB"
    "xpoteerd",
    {"kolom 1: recordnummer plaatsrecord (sleutelveld)", "kolom 2: code provincie", "kolom 3: plaatsnaam"},
};

}  // namespace

ExpDumpPlts::ExpDumpPlts() : ExpDump(kSoort) {}

int16_t ExpDumpPlts::AantalRecords() { return PlaatsMV77().AantalRecords(); }

bool ExpDumpPlts::Kolommen(int16_t r, std::vector<std::string>& k) {
  // One read for both columns: a second read that failed would leave a
  // column empty without a word.
  std::string naam, prov;
  if (PlaatsMV77().NaamEnProv(r, naam, prov) != records::Gelezen::Ja) return false;
  k = {rt::Trim(prov), rt::Trim(naam)};
  return true;
}
