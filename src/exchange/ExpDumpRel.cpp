#include "exchange/ExpDumpRel.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/RelatieMV77.h"
#include "text/Gezindte.h"

namespace {

// The final true is nummerBijLeesfout, so Schrijf writes "r\t" for a relation it cannot read
// before logging it.
const ExpDumpSoort kSoort{
    records::Bestand::Relaties,
    "ExpDumpRel",
    "Uitdraai Relatiebestand",
    "_RLT.TXT",
    "PersonenLabel",
    "Aantal Relaties ge\xEB"
    "xporteerd",
    "RelatiesGedaan",
    "Geen Relaties aanwezig",
    "Leesfout bij Relatierecord ",
    " Relaties ge\xEB"
    "xpoteerd",
    {"kolom  1: recordnummer relatierecord (sleutelveld)",
     "kolom  2: recordnummer persoonsrecord man",
     "kolom  3: recordnummer persoonsrecord vrouw",
     "kolom  4: ondertrouwdatum (DD-MM-JJJJ)",
     "kolom  5: recordnummer plaatsrecord ondertrouwplaats",
     "kolom  6: code correctie wettelijk huwelijksdatuum",
     "kolom  7: wettelijk huwelijksdatum (DD-MM-JJJJ)",
     "kolom  8: recordnummer plaatsrecord wettelijk huwelijksplaats",
     "kolom  9: kerkelijk wettelijk huwelijk/samenwonen/partnerschap",
     "kolom 10: code soort wettelijk huwelijk",
     "kolom 11: soort wettelijk huwelijk",
     "kolom 12: kerkelijk huwelijksdatum (DD-MM-JJJJ)",
     "kolom 13: recordnummer plaatsrecord kerkelijk huwelijksplaats",
     "kolom 14: kerkelijk huwelijk/scheiding",
     "kolom 15: gezindte bij huwelijk",
     "kolom 16: naam van de gezindte bij huwelijk",
     "kolom 17: recordnummer opmerkingenrecord eerste opmerking voor deze relatie",
     "kolom 18: code soorten opmerkingen voor deze relatie",
     "kolom 19 t/m 32: recordnummers persoonsrecords kinderen 1 t/m 14",
     "kolom 33: recordnummer persoonsrecord kind 15 of vervolgrecord"},
    true,
};

// A date counts as not entered only when both its day/month part and its year are 0.
bool leeg(int16_t dagMaand, int16_t jaar) { return dagMaand == 0 && jaar == 0; }

// HuwSwPs 0 gives "Huwelijk (wet)", 1 gives "Samenwonen", and any other value gives
// "Partnerschap".
std::string soortVerbintenis(int16_t huwSwPs) {
  if (huwSwPs == 0) return "Huwelijk (wet)";
  return huwSwPs == 1 ? "Samenwonen" : "Partnerschap";
}

}  // namespace

ExpDumpRel::ExpDumpRel() : ExpDump(kSoort) {}

int16_t ExpDumpRel::AantalRecords() { return RelatieMV77().AantalRecords(); }

bool ExpDumpRel::Kolommen(int16_t r, std::vector<std::string>& k) {
  RelatieMV77 rel;
  if (!rel.Lees(r)) return false;
  if (rel.IsVolgRecord()) {
    // A continuation record shows only that it is one; its children belong
    // to the relation that owns it.
    k = {"0", "0", "", "0", "Z", "", "0", "", "", "", "", "0", "", "", "", "0", "0"};
    // Pads the 17 filler columns up to 32 with "0", which covers the 15 child columns.
    k.resize(32, "0");
    return true;
  }
  const std::string huwSoort = rt::Trim(rel.HuwSoort());
  const std::string religie = rt::Trim(rel.Religie());
  // Column 9 is empty without a civil date, and column 14 is empty without a church date; there a
  // non-zero KHuwSch gives "Scheiding".
  k = {rt::CStr(rel.ManNr()),
       rt::CStr(rel.VrouwNr()),
       rel.OtrDatum10(),
       rt::CStr(rel.OtrPlaatsNr()),
       rt::Trim(rel.HuwCorr()),
       rel.WetHuwDatum10(),
       rt::CStr(rel.WetHuwPlaatsNr()),
       leeg(rel.WetHuwDagMaand(), rel.WetHuwJaar()) ? "" : soortVerbintenis(rel.HuwSwPs()),
       huwSoort,
       GezindteNaam(huwSoort),
       rel.KHuwDatum10(),
       rt::CStr(rel.KHuwPlaatsNr()),
       leeg(rel.KHuwDagMaand(), rel.KHuwJaar()) ? "" : (rel.KHuwSch() != 0 ? "Scheiding" : "Huwelijk (kerk)"),
       religie,
       GezindteNaam(religie),
       rt::CStr(rel.OpmRecord()),
       rt::CStr(rel.OpmCode())};
  // Children 1 to 15 bring the 17 columns to 32; child 15 also holds the continuation record's
  // number, as the last structure line says.
  for (int16_t kind = 1; kind <= 15; ++kind) k.push_back(rel.kind(kind));
  return true;
}
