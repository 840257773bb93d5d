#include "exchange/GedcomRecords.h"

#include <array>
#include <string_view>

#include "base/Hoofdmodule.h"
#include "exchange/GedcomNaam.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

namespace gedcom {

namespace {

bool isEenVan(std::string_view tekst, std::initializer_list<std::string_view> lijst) {
  for (std::string_view s : lijst) {
    if (tekst == s) return true;
  }
  return false;
}

constexpr std::string_view kOverigGenegeerd[] = {
    "HEAD-SOUR",           "HEAD-SOUR-VERS",      "HEAD-SOUR-VER",  "HEAD-SOUR-NAME",     "HEAD-SOUR-DATA",
    "HEAD-SOUR-DATA-COPR", "HEAD-SOUR-DATA-DATE", "HEAD-SOUR-CORP", "HEAD-SOUR-CORP-WWW", "HEAD-SOUR-CORP-ADDR",
    "HEAD-DEST",           "HEAD-DATE",           "HEAD-DATE-TIME", "HEAD-FILE",          "HEAD-COPR",
    "HEAD-GEDC",           "HEAD-GEDC-VERS",      "HEAD-GEDC-FORM", "HEAD-LANG",          "HEAD-SUBM",
    "HEAD-SUBN",           "SUBM-GEDC",           "SUBM-GEDC-VERS", "SUBM-SCHEMA",        "SUBM-NAME",
    "SUBM-ADDR",           "SUBM-ADDR-CONT",      "SUBM-ADDR-CONC", "SUBM-ADDR-ADR1",     "SUBM-ADDR-ADR2",
    "SUBM-ADDR-POST",      "SUBM-ADDR-CITY",      "SUBM-ADDR-CTRY", "SUBM-PHON",          "SUBM-LANG",
    "SUBM-CHAN",           "SUBM-CHAN-DATE",      "SUBM-FILE",      "SUBN-DESC",          "SUBN-ORDI",
    "SOUR-AUTH",           "SOUR-PUBL",           "SOUR-REPO",      "REPO-NAME",          "REPO-ADDR",
};

std::string nr(int16_t getal) { return rt::CStr(getal); }

}  // namespace

void GedcomRecords::leesPersoon(int16_t nr) {
  HM().PersNr = nr;
  if (!persoon_.Lees(nr)) throw ImportGestopt{};
}

void GedcomRecords::schrijfPersoon(int16_t nr) {
  HM().PersNr = nr;
  if (!persoon_.Schrijf()) throw ImportGestopt{};
}

void GedcomRecords::leesRelatie(int16_t nr) {
  HM().RelNr = nr;
  if (!relatie_.Lees(nr)) throw ImportGestopt{};
}

void GedcomRecords::schrijfRelatie(int16_t nr) {
  HM().RelNr = nr;
  if (!relatie_.Schrijf()) throw ImportGestopt{};
}

void GedcomRecords::SchrijfHuidig() {
  if (staat_.recordCode.starts_with('P')) schrijfPersoon(staat_.persoon);
  if (staat_.recordCode.starts_with('R')) schrijfRelatie(staat_.relatie);
}

void GedcomRecords::BeginPersoon() {
  leesPersoon(staat_.persoon);
  relaties_ = derde_ = vierde_ = 0;
}

void GedcomRecords::BeginRelatie() {
  leesRelatie(staat_.relatie);
  kinderen_ = 0;
}

void GedcomRecords::NieuwRecord() { gebCorr_ = ovlCorr_ = relCorr_ = " "; }

void GedcomRecords::Regel(GedcomRegel& regel) {
  std::string& ouder = staat_.pad[static_cast<int16_t>(regel.niveau - 1)];
  if (regel.tag == "_ORIG") {
    // A birth under another name.
    staat_.pad[regel.niveau] = ouder + "-BIRT";
    regel.tag = "BIRT";
  }
  if (isEenVan(regel.tag, {"_COMM", "_ALIA", "RFN", "AFN", "SOUR", "CAUS", "TYPE", "ADOP"})) regel.tag = "NOTE";
  // Notes and their continuation lines belong to the third pass.
  if (isEenVan(regel.tag, {"CONT", "CONC", "NOTE"})) return;
  if (ouder.starts_with("SUBM-SCHEMA") || ouder.ends_with("INDI-ADDR")) return;

  if (ouder.starts_with('I')) return persoon(ouder + "-" + regel.tag, regel);
  if (ouder.starts_with('F')) return familie(ouder + "-" + regel.tag, regel);
  overig(ouder, regel);
}

void GedcomRecords::datum(const std::string& waarde, std::string& corr) {
  ConverteerGedcomDatum(waarde, corr, d1_, d2_, staat_.log, staat_.recordCode);
}

template <class Record>
void GedcomRecords::zetPlaats(Record& record, const char* veld, const std::string& pad, const std::string& waarde) {
  if (auto code = staat_.plaatsen.ZoekGedcomPlaats(staat_.tekenset, waarde, staat_.log)) {
    record.Zet(veld, *code);
  } else {
    staat_.zonderPlaats.insert(staat_.recordCode);
    staat_.log(staat_.recordCode + " - Plaats niet ingevuld (" + staat_.plaatsen.Waarom() + "): " + pad + " : " +
               waarde);
  }
}

void GedcomRecords::persoon(const std::string& pad, const GedcomRegel& regel) {
  const std::string& w = regel.waarde;
  if (pad == "INDI-NAME") {
    GedcomNaam naam = SplitsGedcomNaam(w);
    std::string voornaam = staat_.Converteer(naam.voornaam);
    std::string achternaam = staat_.Converteer(naam.achternaam);
    persoon_.Zet("Voornaam", voornaam);
    persoon_.Zet("Achternaam", achternaam);
    staat_.voortgang.Naam(voornaam, achternaam);
    if (!naam.rest.empty()) staat_.log(staat_.recordCode + "\t" + pad + "\t" + w + "\t" + naam.rest);
    if (naam.ingekort) ingekort(pad, w);
  } else if (pad == "INDI-NAME-GIVN") {
    persoon_.Zet("Voornaam", staat_.Converteer(inkorten(pad, w, 30)));
  } else if (pad == "INDI-NAME-SURN") {
    persoon_.Zet("Achternaam", staat_.Converteer(inkorten(pad, w, 25)));
  } else if (pad == "INDI-SEX") {
    const std::string geslacht = rt::Trim(w);
    char c = geslacht.empty() ? ' ' : rt::UCaseChar(geslacht[0]);
    persoon_.Zet("Geslacht", c == 'M' ? "M" : c == 'F' ? "V" : "O");
  } else if (pad == "INDI-BIRT-DATE") {
    datum(w, gebCorr_);
    persoon_.Zet("GebCorr", gebCorr_);
    persoon_.Zet("GebDatum", MaakDatum10(d1_));
    if (gebCorr_ == "T") persoon_.Zet("DoopDatum", MaakDatum10(d2_));
  } else if (pad == "INDI-BIRT-PLAC") {
    zetPlaats(persoon_, "GebPlaats", pad, w);
  } else if (isEenVan(pad, {"INDI-CHR-DATE", "INDI-BAPM-DATE", "INDI-BAPT-DATE"})) {
    datum(w, gebCorr_);
    persoon_.Zet("DoopDatum", MaakDatum10(d1_));
  } else if (isEenVan(pad, {"INDI-CHR-PLAC", "INDI-BAPM-PLAC", "INDI-BAPT-PLAC"})) {
    // A birth range keeps its upper bound in the baptism date; a baptism
    // place would belong to no date.
    if (gebCorr_ != "T") zetPlaats(persoon_, "DoopPlaats", pad, w);
  } else if (isEenVan(pad, {"INDI-CHR-RELI", "INDI-BAPM-RELI", "INDI-BAPT-RELI", "INDI-RELI"})) {
    persoon_.Zet("DoopReligie", ZoekGedcomCode(staat_.tekenset, w));
  } else if (pad == "INDI-DEAT-DATE") {
    datum(w, ovlCorr_);
    persoon_.Zet("OvlCorr", ovlCorr_);
    persoon_.Zet("OvlDatum", MaakDatum10(d1_));
    if (ovlCorr_ == "T") persoon_.Zet("BegrDatum", MaakDatum10(d2_));
  } else if (pad == "INDI-DEAT-PLAC") {
    zetPlaats(persoon_, "OvlPlaats", pad, w);
  } else if (isEenVan(pad, {"INDI-BURI-DATE", "INDI-BURR-DATE"})) {
    datum(w, ovlCorr_);
    persoon_.Zet("BegrDatum", MaakDatum10(d1_));
  } else if (isEenVan(pad, {"INDI-BURI-PLAC", "INDI-BURR-PLAC"})) {
    if (ovlCorr_ != "T") zetPlaats(persoon_, "BegrPlaats", pad, w);
  } else if (pad == "INDI-OCCU") {
    persoon_.Zet("Beroep", staat_.Converteer(inkorten(pad, w, 30)));
  } else if (pad == "INDI-FAMC") {
    verwijzing(persoon_, "Ouders", staat_.relaties, pad, w);
  } else if (pad == "INDI-FAMS") {
    relatieVanPersoon(w);
  } else if (!isEenVan(pad, {"INDI-NAME-SPFX", "INDI-BIRT", "INDI-CHR", "INDI-BAPM", "INDI-BAPT", "INDI-DEAT",
                             "INDI-BURI", "INDI-BURR", "INDI-EVEN", "INDI-ADDR", "INDI-CHAN", "INDI-CHAN-DATE"})) {
    onbekend(Soort::Persoon, staat_.pad[static_cast<int16_t>(regel.niveau - 1)], regel);
  }
}

void GedcomRecords::familie(const std::string& pad, const GedcomRegel& regel) {
  const std::string& w = regel.waarde;
  // The date of the union itself also keeps its qualifier.
  auto huwelijk = [&](const char* soort) {
    relatie_.Zet("HuwSwPs", soort);
    datum(w, relCorr_);
    relatie_.Zet("HuwCorr", relCorr_);
    relatie_.Zet("WHuwDatum", MaakDatum10(d1_));
    if (relCorr_ == "T") relatie_.Zet("KHuwDatum", MaakDatum10(d2_));
  };
  if (pad == "FAM-HUSB") {
    verwijzing(relatie_, "ManNr", staat_.personen, pad, w);
  } else if (pad == "FAM-WIFE") {
    verwijzing(relatie_, "VrouwNr", staat_.personen, pad, w);
  } else if (isEenVan(pad, {"FAM-ENGA-DATE", "FAM-MARB-DATE", "FAM-MARL-DATE"})) {
    datum(w, relCorr_);
    relatie_.Zet("OtrDatum", MaakDatum10(d1_));
  } else if (isEenVan(pad, {"FAM-ENGA-PLAC", "FAM-MARB-PLAC", "FAM-MARL-PLAC"})) {
    zetPlaats(relatie_, "OtrPlaats", pad, w);
  } else if (pad == "FAM-MARC-DATE") {
    huwelijk("1");
  } else if (pad == "FAM-MARS-DATE") {
    huwelijk("2");
  } else if (pad == "FAM-MARR-DATE") {
    huwelijk("0");
  } else if (pad == "FAM-MARS-PLAC") {
    relatie_.Zet("HuwSwPs", "2");
    zetPlaats(relatie_, "WHuwPlaats", pad, w);
  } else if (isEenVan(pad, {"FAM-MARC-PLAC", "FAM-MARR-PLAC"})) {
    zetPlaats(relatie_, "WHuwPlaats", pad, w);
  } else if (isEenVan(pad, {"FAM-MARC-AGNC", "FAM-MARC-TYPE", "FAM-MARS-AGNC", "FAM-MARS-TYPE", "FAM-MARR-LMAR",
                            "FAM-MARR-AGNC", "FAM-MARR-TYPE"})) {
    relatie_.Zet("HuwSoort", ZoekGedcomCode(staat_.tekenset, w));
  } else if (isEenVan(pad, {"FAM-MARR-RELI", "FAM-ORDI-RELI", "FAM-ORDI-AGNC", "FAM-ORDI-TYPE"})) {
    relatie_.Zet("Religie", ZoekGedcomCode(staat_.tekenset, w));
  } else if (pad == "FAM-ORDI-DATE") {
    datum(w, relCorr_);
    relatie_.Zet("KHuwDatum", MaakDatum10(d1_));
  } else if (isEenVan(pad, {"FAM-ORDI-PLAC", "FAM-ANUL-PLAC", "FAM-DIV-PLAC", "FAM-DIVF-PLAC"})) {
    zetPlaats(relatie_, "KHuwPlaats", pad, w);
  } else if (isEenVan(pad, {"FAM-ANUL", "FAM-DIV", "FAM-DIVF"})) {
    relatie_.Zet("KHuwSch", "1");
  } else if (isEenVan(pad, {"FAM-ANUL-DATE", "FAM-DIV-DATE", "FAM-DIVF-DATE"})) {
    relatie_.Zet("KHuwSch", "1");
    datum(w, relCorr_);
    relatie_.Zet("KHuwDatum", MaakDatum10(d1_));
  } else if (pad == "FAM-CHIL") {
    kindVanFamilie(w);
  } else if (!isEenVan(pad, {"FAM-ENGA", "FAM-MARB", "FAM-MARL", "FAM-ENGA-AGNC", "FAM-ENGA-TYPE", "FAM-MARB-AGNC",
                             "FAM-MARB-TYPE", "FAM-MARL-AGNC", "FAM-MARL-TYPE", "FAM-MARC", "FAM-MARS", "FAM-MARR",
                             "FAM-ORDI", "FAM-EVEN", "FAM-CHAN", "FAM-CHAN-DATE"})) {
    onbekend(Soort::Familie, staat_.pad[static_cast<int16_t>(regel.niveau - 1)], regel);
  }
}

void GedcomRecords::overig(std::string ouder, const GedcomRegel& regel) {
  // A CHAR line in a submitter record counts as the header's.
  if (ouder + "-" + regel.tag == "SUBM-CHAR") {
    staat_.pad[static_cast<int16_t>(regel.niveau - 1)] = "HEAD";
    ouder = "HEAD";
  }
  std::string pad = ouder + "-" + regel.tag;
  if (pad == "HEAD-CHAR") {
    if (staat_.tekensetVast) return;
    staat_.tekenset = TekensetVan(regel.waarde);
    if (!IsBekendeTekenset(regel.waarde)) {
      staat_.log(staat_.recordCode + " - Onbekende tekenset, teksten overgenomen zoals gelezen: " + pad + " : " +
                 regel.waarde);
    }
    return;
  }
  for (std::string_view genegeerd : kOverigGenegeerd) {
    if (pad == genegeerd) return;
  }
  if (pad == "SOUR-NAME" || pad == "SOUR-TITL") return staat_.voortgang.Bron(staat_.Converteer(regel.waarde));
  onbekend(Soort::Overig, ouder, regel);
}

void GedcomRecords::onbekend(Soort soort, const std::string& ouder, const GedcomRegel& regel) {
  const std::string pad = ouder + "-" + regel.tag;
  if (regel.tag.starts_with('_')) {
    if (staat_.eigenTagsGemeld) return;
    staat_.eigenTagsGemeld = true;
    staat_.log(staat_.recordCode +
               (soort == Soort::Persoon ? " - Eigen tags van externe programma's worden niet ondersteund: "
                                        : " - Eigen tags van externe programma's worden (nog) niet ondersteund: ") +
               pad);
    return;
  }
  bool even = soort == Soort::Persoon ? ouder.ends_with("EVEN") : regel.tag == "EVEN";
  if (even) {
    if (staat_.evenGemeld) return;
    staat_.evenGemeld = true;
    staat_.log(staat_.recordCode +
               (soort == Soort::Overig ? " - EVENT tags worden opgeslagen als ALGEMENE OPMERKING: "
                                       : " - EVENT tags worden opgelsagen als ALGEMENE OPMERKING: ") +
               pad);
    return;
  }
  staat_.log(staat_.recordCode + " - Onbekende tag: " + pad + " : " + regel.waarde);
}

void GedcomRecords::ingekort(const std::string& pad, const std::string& waarde) {
  staat_.log(staat_.recordCode + " - Te lang voor het veld, ingekort: " + pad + " : " + waarde);
}

std::string GedcomRecords::inkorten(const std::string& pad, const std::string& waarde, size_t breedte) {
  bool weg = false;
  std::string deel = Inkorten(waarde, breedte, weg);
  if (weg) ingekort(pad, waarde);
  return deel;
}

void GedcomRecords::onbekendeVerwijzing(const std::string& pad, const std::string& waarde) {
  staat_.log(staat_.recordCode + " - Verwijzing niet gevonden: " + pad + " : " + waarde);
}

template <class Record>
void GedcomRecords::verwijzing(Record& record, const char* veld, const GedcomXrefs& xrefs, const std::string& pad,
                               const std::string& waarde) {
  const int16_t gevonden = xrefs.Zoek(waarde);
  if (gevonden == 0) return onbekendeVerwijzing(pad, waarde);
  record.Zet(veld, nr(gevonden));
}

// Relations 1 and 2 stand in the person's record, 3 to 5 in a continuation
// record whose number the person's third slot holds negated.
void GedcomRecords::relatieVanPersoon(const std::string& waarde) {
  const int16_t eigenaar = staat_.persoon;
  const int16_t relatie = staat_.relaties.Zoek(waarde);
  // A family that is not in the file takes no slot.
  if (relatie == 0 && relaties_ < 5) return onbekendeVerwijzing("INDI-FAMS", waarde);
  switch (relaties_) {
    case 0: persoon_.Zet("Relatie1", nr(relatie)); break;
    case 1: persoon_.Zet("Relatie2", nr(relatie)); break;
    case 2:
      derde_ = relatie;
      persoon_.Zet("Relatie3", nr(derde_));
      break;
    case 3: {
      schrijfPersoon(eigenaar);
      vierde_ = relatie;
      const int16_t vervolg = ++staat_.laatstePersNr;
      HM().PersNr = vervolg;
      if (!persoon_.Nieuw(vervolg)) throw ImportGestopt{};
      leesPersoon(eigenaar);
      persoon_.Zet("Relatie3", nr(static_cast<int16_t>(-vervolg)));
      schrijfPersoon(eigenaar);
      leesPersoon(vervolg);
      persoon_.Zet("GebCorr", "Z");
      persoon_.Zet("Relatie1", nr(derde_));
      persoon_.Zet("Relatie2", nr(vierde_));
      persoon_.Zet("Relatie3", "0");
      derde_ = vierde_ = 0;
      schrijfPersoon(vervolg);
      leesPersoon(eigenaar);
      break;
    }
    case 4: {
      // What the person's lines set since the last write is written before
      // the buffer is read again.
      schrijfPersoon(eigenaar);
      const auto vervolg = static_cast<int16_t>(-rt::Val(persoon_.relatie3()));
      leesPersoon(vervolg);
      persoon_.Zet("Relatie3", nr(relatie));
      schrijfPersoon(vervolg);
      leesPersoon(eigenaar);
      break;
    }
    case 5:
      forms::MsgBox("Meer dan 5 relaties voor Persoon" + rt::Str(eigenaar), forms::vbOKOnly);
      relaties_ = 99;
      return;
    default: return;
  }
  ++relaties_;
}

// Children 1 to 14 stand in the relation's record, 15 to 29 in a
// continuation record whose number its fifteenth slot holds negated.
void GedcomRecords::kindVanFamilie(const std::string& waarde) {
  const int16_t eigenaar = staat_.relatie;
  const int16_t kind = staat_.personen.Zoek(waarde);
  // A person who is not in the file takes no slot.
  if (kind == 0 && kinderen_ < 29) return onbekendeVerwijzing("FAM-CHIL", waarde);
  if (kinderen_ < 15) {
    relatie_.Zet("Kind" + nr(static_cast<int16_t>(kinderen_ + 1)), nr(kind));
    ++kinderen_;
  } else if (kinderen_ == 15) {
    schrijfRelatie(eigenaar);
    const int16_t vervolg = ++staat_.laatsteRelNr;
    HM().RelNr = vervolg;
    if (!relatie_.Nieuw(vervolg)) throw ImportGestopt{};
    leesRelatie(eigenaar);
    const std::string vijftiende = relatie_.kind(15);
    relatie_.Zet("Kind15", nr(static_cast<int16_t>(-vervolg)));
    schrijfRelatie(eigenaar);
    leesRelatie(vervolg);
    relatie_.Zet("HuwCorr", "Z");
    relatie_.Zet("Kind1", vijftiende);
    relatie_.Zet("Kind2", nr(kind));
    schrijfRelatie(vervolg);
    leesRelatie(eigenaar);
    kinderen_ = 16;
  } else if (kinderen_ <= 28) {
    // What the family's lines set since the last write is written before
    // the buffer is read again.
    schrijfRelatie(eigenaar);
    const auto vervolg = static_cast<int16_t>(-rt::Val(relatie_.kind(15)));
    leesRelatie(vervolg);
    relatie_.Zet("Kind" + nr(static_cast<int16_t>(kinderen_ - 13)), nr(kind));
    schrijfRelatie(vervolg);
    leesRelatie(eigenaar);
    ++kinderen_;
  } else {
    forms::MsgBox("Meer dan 29 kinderen voor Relatie" + rt::Str(eigenaar), forms::vbOKOnly);
    kinderen_ = 99;
  }
}

}  // namespace gedcom
