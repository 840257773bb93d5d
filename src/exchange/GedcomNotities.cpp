#include "exchange/GedcomNotities.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Hoofdmodule.h"
#include "exchange/GedcomDatum.h"
#include "exchange/GedcomNaam.h"
#include "base/Stuurtekens.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmOmbreken.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace gedcom {

namespace {

// Every imported remark goes to the ahnentafel, the patrilineal line, the
// genealogy and the family sheet.
constexpr int16_t kUitvoer = 23;
constexpr int16_t kPersoonAlgemeen = 4096;
constexpr int16_t kRelatieAlgemeen = -256;

struct Notitietag {
  std::string_view tag;
  std::string_view voorvoegsel;
};

constexpr Notitietag kNotitietags[] = {
    {"_COMM", ""},
    {"_ALIA", "alias "},
    {"ADDR", "Adres: "},
    {"RFN", "Extern nummer (RFN): "},
    {"AFN", "Ancestral File Number (AFN): "},
    {"TYPE", "TYPE: "},
    {"SOUR", "Bron: "},
    {"CAUS", "Oorzaak: "},
    {"TEXT", ""},
};

struct Rubriek {
  std::string_view ouder;
  int16_t rubriek;
  std::string_view voorvoegsel = {};
  bool eigenVeld = true;  // false: a note under a line without a field of its own, kept as a general one
};

// The field a note belongs to by the path of the line it stands under; the
// first row that matches counts. A note on a family event stands under the
// line of its field, and one directly under the event is its date's, as
// another program writes the notes of an event's date.
constexpr Rubriek kRubrieken[] = {
    {"INDI", 4096},
    {"INDI-EVEN", 4096},
    {"INDI-ADOP", 4096},
    {"INDI-NAME-GIVN", 2},
    {"INDI-NAME", 1},
    {"INDI-NAME-SURN", 1},
    {"INDI-BIRT", 8},
    {"INDI-BIRT-DATE", 8},
    {"INDI-BIRT-PLAC", 4},
    {"INDI-BAPT", 32},
    {"INDI-BAPT-DATE", 32},
    {"INDI-BAPM", 32},
    {"INDI-BAPM-DATE", 32},
    {"INDI-CHR", 32},
    {"INDI-CHR-DATE", 32},
    {"INDI-BAPT-PLAC", 16},
    {"INDI-BAPM-PLAC", 16},
    {"INDI-CHR-PLAC", 16},
    {"INDI-RELI", 64},
    {"INDI-DEAT", 256},
    {"INDI-DEAT-DATE", 256},
    {"INDI-DEAT-PLAC", 128},
    {"INDI-BURI-DATE", 1024},
    {"INDI-BURR-DATE", 1024},
    {"INDI-CREM-DATE", 1024},
    {"INDI-BURI-PLAC", 512},
    {"INDI-BURR-PLAC", 512},
    {"INDI-CREM-PLAC", 512},
    {"INDI-OCCU", 2048},
    {"INDI-FAMC", 4096},
    {"FAM", -256},
    {"FAM-EVEN", -256},
    {"FAM-MARB", -2},
    {"FAM-MARB-DATE", -2},
    {"FAM-MARL", -2},
    {"FAM-MARL-DATE", -2},
    {"FAM-ENGA", -2},
    {"FAM-ENGA-DATE", -2},
    {"FAM-MARB-PLAC", -1},
    {"FAM-MARL-PLAC", -1},
    {"FAM-ENGA-PLAC", -1},
    {"FAM-MARR", -8},
    {"FAM-MARR-DATE", -8},
    {"FAM-MARC", -8},
    {"FAM-MARC-DATE", -8},
    {"FAM-MARS", -8},
    {"FAM-MARS-DATE", -8},
    {"FAM-MARR-PLAC", -4},
    {"FAM-MARC-PLAC", -4},
    {"FAM-MARS-PLAC", -4},
    {"FAM-MARR-LMAR", -16},
    {"FAM-MARC-LMAR", -16},
    {"FAM-MARS-LMAR", -16},
    {"FAM-ORDI", -64},
    {"FAM-ORDI-DATE", -64},
    {"FAM-DIVF", -64},
    {"FAM-DIVF-DATE", -64},
    {"FAM-ORDI-PLAC", -32},
    {"FAM-DIVF-PLAC", -32},
    {"FAM-ORDI-RELI", -128},
    {"FAM-DIVF-RELI", -128},
    {"FAM-MARR-MARL", -2},
    {"FAM-MARR-MARL-DATE", -2},
    {"FAM-MARR-MARB", -2},
    {"FAM-MARR-MARB-DATE", -2},
    {"FAM-MARR-MARL-PLAC", -1},
    {"FAM-MARR-MARB-PLAC", -1},
    {"FAM-MARR-MARR", -8},
    {"FAM-MARR-MARR-DATE", -8},
    {"FAM-MARR-MARR-PLAC", -4},
    {"FAM-MARR-MARR-TYPE", -16},
    {"FAM-MARR-MARC", -64},
    {"FAM-MARR-MARC-DATE", -64},
    {"FAM-MARR-MARC-PLAC", -32},
    {"FAM-MARR-MARC-TYPE", -128},
    {"FAM-DIV", -256, "Opm_Scheiding: "},
    {"FAM-ANUL", -256, "Opm_Scheiding: "},
    {"FAM-DIV-DATE", -256, "Opm_Datum_Scheiding: "},
    {"FAM-ANUL-DATE", -256, "Opm_Datum_Scheiding: "},
    {"FAM-DIV-PLAC", -256, "Opm_Plaats_Scheiding: "},
    {"FAM-ANUL-PLAC", -256, "Opm_Plaats_Scheiding: "},
};

Rubriek rubriekVan(const std::string& ouder) {
  for (const Rubriek& r : kRubrieken) {
    if (r.ouder == ouder) return r;
  }
  if (ouder.starts_with("INDI")) return {ouder, kPersoonAlgemeen, {}, false};
  if (ouder.starts_with("FAM")) return {ouder, kRelatieAlgemeen, {}, false};
  return {ouder, 0};
}

}  // namespace

bool IsVerwijzing(std::string_view waarde) {
  const std::string_view w = rt::TrimView(waarde);
  return w.size() >= 3 && w.front() == '@' && w.back() == '@' && w.find_first_of("@ ", 1) == w.size() - 1;
}

namespace {

bool isVervolg(const GedcomRegel& regel) { return regel.tag == "CONT" || regel.tag == "CONC"; }

void voegToe(NotitieTekst& tekst, const GedcomRegel& regel) {
  tekst.tekst += (regel.tag == "CONT" ? " " : "") + AlsTekst(regel.waarde);
  tekst.benaderd = tekst.benaderd || regel.benaderd;
}

// The cross-reference of a pointer ("N1" of "@N1@"); nothing for another
// value.
std::optional<std::string> xrefVan(std::string_view verwijzing) {
  if (!IsVerwijzing(verwijzing)) return std::nullopt;
  const std::string_view w = rt::TrimView(verwijzing);
  return std::string(w.substr(1, w.size() - 2));
}

}  // namespace

void NotitieRecords::Regel(const GedcomRegel& regel) {
  if (regel.niveau == 0) {
    huidig_ = bron_ = nullptr;
    const bool bron = regel.tag == "SOUR";
    if (bron || regel.tag == "NOTE") {
      Notitie& notitie = notities_.emplace_back(
          Notitie{bron, regel.xref, {bron ? "" : AlsTekst(regel.waarde), !bron && regel.benaderd}});
      // The first record of a cross-reference keeps it, as for persons.
      notitie.dubbel =
          !regel.xref.empty() && !(bron ? bronnen_ : teksten_).try_emplace(regel.xref, &notitie.tekst).second;
      (bron ? bron_ : huidig_) = &notitie.tekst;
    }
    return;
  }
  // The lines the third pass reads as a note whose text is that of the record,
  // and the citations that take a source's title.
  if (regel.tag == "NOTE" || regel.tag == "_COMM" || regel.tag == "TEXT" || regel.tag == "SOUR") {
    if (const std::optional<std::string> xref = xrefVan(regel.waarde)) {
      (regel.tag == "SOUR" ? bronVerwezen_ : verwezen_).insert(*xref);
    }
  }
  if (huidig_ != nullptr && regel.niveau == 1 && isVervolg(regel)) voegToe(*huidig_, regel);
  if (bron_ == nullptr) return;
  if (regel.niveau == 1) {
    // The first title counts.
    titel_ = regel.tag == "TITL" && bron_->tekst.empty();
    if (titel_) *bron_ = {AlsTekst(rt::Trim(regel.waarde)), regel.benaderd};
  } else if (titel_ && regel.niveau == 2 && isVervolg(regel)) {
    voegToe(*bron_, regel);
  }
}

const NotitieTekst* NotitieRecords::Zoek(std::string_view verwijzing) const {
  const std::optional<std::string> xref = xrefVan(verwijzing);
  const auto gevonden = xref ? teksten_.find(*xref) : teksten_.end();
  return gevonden == teksten_.end() ? nullptr : gevonden->second;
}

const NotitieTekst* NotitieRecords::ZoekBron(std::string_view verwijzing) const {
  const std::optional<std::string> xref = xrefVan(verwijzing);
  const auto gevonden = xref ? bronnen_.find(*xref) : bronnen_.end();
  return gevonden == bronnen_.end() ? nullptr : gevonden->second;
}

std::vector<std::string> NotitieRecords::NietOpgeslagen() const {
  std::vector<std::string> regels;
  for (const Notitie& n : notities_) {
    // A source without a title holds nothing a citation would take; its
    // other lines are logged where they are read.
    if (n.bron && n.tekst.tekst.empty()) continue;
    const std::string soort = n.bron ? "bronrecord" : "notitierecord";
    const std::string waarom =
        n.dubbel ? " - Kruisverwijzing al gebruikt door een eerder " + soort
        : !(n.bron ? bronVerwezen_ : verwezen_).contains(n.xref)
            ? " - " + std::string(n.bron ? "Bronrecord" : "Notitierecord") + " waar niets naar verwijst"
            : "";
    if (waarom.empty()) continue;
    regels.push_back((n.bron ? "A-" : "?-") + n.xref + waarom + ", niet opgeslagen: " + (n.bron ? "SOUR" : "NOTE") +
                     " : " + n.tekst.tekst);
  }
  return regels;
}

void AlsNotitie(GedcomRegel& regel) {
  for (const Notitietag& n : kNotitietags) {
    if (regel.tag == n.tag) {
      regel.tag = "NOTE";
      regel.waarde = std::string(n.voorvoegsel) + regel.waarde;
      return;
    }
  }
}

void GedcomNotities::Regel(GedcomRegel& regel) {
  const bool bron = regel.tag == "SOUR";
  const std::string gelezen = bron ? regel.waarde : std::string();
  AlsNotitie(regel);
  const auto niveau = regel.niveau;
  const std::string ouder = staat_.pad[static_cast<int16_t>(niveau - 1)];
  if (regel.tag == "CONT" || regel.tag == "CONC") {
    // A source's title was taken whole in the second pass.
    const bool bronTitel = staat_.recordCode.starts_with("A-") && ouder == "NOTE-TITL";
    if (ouder.ends_with("NOTE")) {
      tekst_ += (regel.tag == "CONT" ? " " : "") + AlsTekst(regel.waarde);
      benaderd_ = benaderd_ || regel.benaderd;
    } else if (ouder != "SUBM" && ouder != "SUBM-ADDR" && !bronTitel) {
      log("Vervolgregels worden alleen voor NOTES ondersteund...");
      log(staat_.recordCode + "\t" + ouder + "-" + regel.tag + "\t" + regel.waarde);
    }
    return;
  }

  if (ouder + "-" + regel.tag == "INDI-NAME" && ++namen_ == 1) {
    GedcomNaam naam = SplitsGedcomNaam(AlsTekst(regel.waarde));
    staat_.voortgang.Naam(naam.voornaam, naam.achternaam);
  }
  staat_.pad.Zet(niveau, regel.tag);
  SchrijfOpenstaande();
  // A later NAME was not taken over; the log holds it with all its lines.
  if (namen_ > 1 && ouder.starts_with("INDI-NAME")) return;
  if (regel.tag != "NOTE") {
    // Nearly every value holds no "@", and is taken as it stands.
    if (regel.waarde.find('@') != std::string::npos) regel.waarde = AlsTekst(regel.waarde);
  } else if (!(bron ? bronTekst(ouder, gelezen, regel) : notitieTekst(ouder, regel))) {
    return;
  }

  // Every line under an event becomes a note of its own.
  if (ouder.ends_with("EVEN")) {
    regel.waarde = ouder + "-" + regel.tag + " : " + regel.waarde;
    regel.tag = "NOTE";
  }
  if (ouder == "INDI-ADOP") {
    if (regel.tag == "DATE") {
      std::string corr;
      Datum d1, d2;
      ConverteerGedcomDatum(
          regel.waarde, corr, d1, d2, [this](const std::string& r) { log(r); }, staat_.recordCode);
      regel.waarde = "Adoptie: " + corr + " " + MaakDatum10(d1);
      regel.benaderd = false;
    } else {
      regel.waarde = "Adoptie: " + regel.waarde;
    }
    regel.tag = "NOTE";
  }
  if (regel.tag != "NOTE") return;

  Rubriek r = rubriekVan(ouder);
  if (r.rubriek == 0) return;
  rubriek_ = r.rubriek;
  tekst_ = std::string(r.voorvoegsel) + regel.waarde;
  benaderd_ = regel.benaderd;
  eigenVeld_ = r.eigenVeld;
  pad_ = ouder + "-NOTE";
}

bool GedcomNotities::notitieTekst(const std::string& ouder, GedcomRegel& regel) {
  if (!IsVerwijzing(regel.waarde)) {
    regel.waarde = AlsTekst(regel.waarde);
    return true;
  }
  const NotitieTekst* notitie = notitieRecords_.Zoek(regel.waarde);
  if (notitie == nullptr) {
    nietGevonden(ouder, " - Verwijzing niet gevonden: " + ouder + "-NOTE : " + regel.waarde);
    return false;
  }
  regel.waarde = notitie->tekst;
  regel.benaderd = notitie->benaderd;
  return true;
}

bool GedcomNotities::bronTekst(const std::string& ouder, const std::string& gelezen, GedcomRegel& regel) {
  if (!IsVerwijzing(gelezen)) {
    regel.waarde = "Bron: " + AlsTekst(gelezen);
    return true;
  }
  const NotitieTekst* bron = notitieRecords_.ZoekBron(gelezen);
  if (bron == nullptr || bron->tekst.empty()) {
    nietGevonden(
        ouder, (bron == nullptr ? " - Verwijzing niet gevonden: " : " - Bron zonder titel, niet opgeslagen: ") + ouder +
                   "-SOUR : " + gelezen);
    return false;
  }
  regel.waarde = "Bron: " + bron->tekst;
  regel.benaderd = bron->benaderd;
  return true;
}

void GedcomNotities::nietGevonden(const std::string& ouder, const std::string& regel) {
  // A note where nothing is kept is dropped without a word, as one written
  // out would be.
  if (rubriekVan(ouder).rubriek != 0) log(staat_.recordCode + regel);
}

void GedcomNotities::log(const std::string& regel) {
  // Once the writing stopped, what is read is only counted.
  if (stop_.empty()) staat_.log(regel);
}

void GedcomNotities::stop(const std::string& waarom) {
  stop_ = waarom;
  stopRecord_ = staat_.recordCode;
  ++nietGeschreven_;
}

void GedcomNotities::SchrijfOpenstaande() {
  if (rubriek_ == 0) return;
  const int16_t rubriek = rubriek_;
  rubriek_ = 0;
  if (!stop_.empty()) {
    ++nietGeschreven_;
    return;
  }
  const std::string tekst = ZonderStuurtekens(tekst_);
  OmgebrokenOpmerking notitie = OmbreekOpmerking(tekst);
  OpmTekstRegels& regels = notitie.regels;
  OpmRegelRecords records{};
  const bool persoonlijk = rubriek > 0;
  const int16_t eigenaar = persoonlijk ? staat_.persoon : staat_.relatie;
  const std::string soort = persoonlijk ? "Persoon " : "Relatie ";
  int16_t eerste = 0;
  bool gelezen;
  if (persoonlijk) {
    PersoonMV77 persoon;
    HM().PersNr = eigenaar;
    gelezen = persoon.Lees(eigenaar);
    eerste = persoon.OpmRecord();
  } else {
    RelatieMV77 relatie;
    HM().RelNr = eigenaar;
    gelezen = relatie.Lees(eigenaar);
    eerste = relatie.OpmRecord();
  }
  if (!gelezen) return stop("Leesfout bij " + soort + rt::CStr(eigenaar));
  const int leesfouten = opm_.Leesfouten();
  if (!opm_.SchrijfOpmerking(regels, records, 0, persoonlijk ? eigenaar : int16_t{0},
                             persoonlijk ? int16_t{0} : eigenaar, eerste, kUitvoer, rubriek)) {
    return stop("Fout bij het schrijven van een opmerking bij " + soort + rt::CStr(eigenaar));
  }
  ++geschreven_;
  if (opm_.Leesfouten() != leesfouten) ++naLeesfout_;
  if (!eigenVeld_)
    staat_.log(staat_.recordCode + " - Notitie opgeslagen als algemene opmerking: " + pad_ + " : " + tekst);
  if (benaderd_) staat_.log(staat_.recordCode + kBenaderd + pad_ + " : " + tekst);
  if (tekst != tekst_) staat_.log(staat_.recordCode + kStuurtekens + pad_ + " : " + tekst_);
  if (VervangtTekens(tekst)) {
    staat_.log(staat_.recordCode + kVervangen + pad_ + " : " + tekst);
  } else if (!benaderd_ && BenadertTekens(tekst, staat_.eigenBestand)) {
    staat_.log(staat_.recordCode + kOpgeslagenBenaderd + pad_ + " : " + tekst);
  }
  // A word longer than a line reads back with a blank where it was cut.
  for (const size_t begin : notitie.gesplitst) {
    staat_.log(staat_.recordCode + " - Woord langer dan een regel van 80 tekens, met een spatie gesplitst: " +
               tekst.substr(begin, tekst.find(' ', begin) - begin));
  }
  // A remark holds ten lines: the user is told what did not fit.
  if (!notitie.rest.empty()) {
    staat_.log(staat_.recordCode + " - Opmerking langer dan 10 regels, weggelaten: " + rt::Trim(notitie.rest));
  }
}

}  // namespace gedcom
