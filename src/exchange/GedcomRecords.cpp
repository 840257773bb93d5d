/*
 * Turns each line of a person (INDI) or family (FAM) record into fields of one person or relation
 * record buffer, and logs what is lost, merged or not taken over. BeginPersoon or BeginRelatie
 * reads the record and points stand_ at the state kept for its number. Regel then routes every
 * line to persoon(), familie() or overig(), and SchrijfHuidig closes the pending name and fact and
 * writes the buffer. Per record, stand_ remembers the first fact of each kind, the first code and
 * link of each field, and which event filled a shared date, so later lines do not overwrite
 * earlier ones silently. A failed read or write throws ImportGestopt.
 */
#include "exchange/GedcomRecords.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "exchange/GedcomNaam.h"
#include "base/Stuurtekens.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

namespace gedcom {

namespace {

// Exact, case-sensitive comparison with each entry; an empty list gives false.
bool isEenVan(std::string_view tekst, std::initializer_list<std::string_view> lijst) {
  for (std::string_view s : lijst) {
    if (tekst == s) return true;
  }
  return false;
}

// Paths (parent path, "-", tag) of lines outside person and family records that overig() passes
// over without a log line; a path not listed here, nor handled there, is logged as an unknown tag.
constexpr std::string_view kOverigGenegeerd[] = {
    "HEAD-SOUR",           "HEAD-SOUR-VERS",      "HEAD-SOUR-VER",  "HEAD-SOUR-NAME",     "HEAD-SOUR-DATA",
    "HEAD-SOUR-DATA-COPR", "HEAD-SOUR-DATA-DATE", "HEAD-SOUR-CORP", "HEAD-SOUR-CORP-WWW", "HEAD-SOUR-CORP-ADDR",
    "HEAD-DEST",           "HEAD-DATE",           "HEAD-DATE-TIME", "HEAD-FILE",          "HEAD-COPR",
    "HEAD-GEDC",           "HEAD-GEDC-VERS",      "HEAD-GEDC-FORM", "HEAD-LANG",          "HEAD-SUBM",
    "HEAD-SUBN",           "SUBM-GEDC",           "SUBM-GEDC-VERS", "SUBM-SCHEMA",        "SUBM-NAME",
    "SUBM-ADDR",           "SUBM-ADDR-CONT",      "SUBM-ADDR-CONC", "SUBM-ADDR-ADR1",     "SUBM-ADDR-ADR2",
    "SUBM-ADDR-POST",      "SUBM-ADDR-CITY",      "SUBM-ADDR-CTRY", "SUBM-PHON",          "SUBM-LANG",
    "SUBM-CHAN",           "SUBM-CHAN-DATE",      "SUBM-FILE",      "SUBN-DESC",          "SUBN-ORDI",
    "SUBN-SUBM",           "SOUR-AUTH",           "SOUR-PUBL",      "SOUR-REPO",          "REPO-NAME",
    "REPO-ADDR",
};

// A number as text, as the record fields and the log lines take it.
std::string nr(int16_t getal) { return rt::CStr(getal); }

// The widths of the text fields the import fills.
constexpr size_t kVoornaam = 30;
// The loss checks compare a stored value with these widths to report a cut end.
constexpr size_t kAchternaam = 25;
constexpr size_t kBeroep = 30;
constexpr size_t kPlaatsnaam = 25;
// Also the width that zetCode cuts a code not found in the table to, before it names it in the
// log.
constexpr size_t kCode = 2;  // a religion or kind of marriage

// Log texts go between the record code and "path : value" of the line they name.
const char* const kIngekort = " - Te lang voor het veld, ingekort: ";
// What reading a place's marks makes of a value of another program.
const char* const kOnzekerUitVraagteken = " - Vraagteken achter de plaatsnaam gelezen als onzekere plaats (?): ";
const char* const kAlleenOnzeker = " - Vermoedelijke en onzekere plaats, alleen als onzeker (?) opgeslagen: ";

// Names a repeated fact or a later value of a field that already holds the first one.
const char* const kLater = " - Volgend gegeven van dezelfde soort niet overgenomen, alleen het eerste telt: ";

// The facts of a record that fill the same fields, by the path of their
// level-1 line; `waarde`: the line's own value is the fact.
struct Feitsoort {
  // The level-1 path that opens the fact, e.g. "INDI-CHR".
  std::string_view pad;
  // The kind it counts as: CHR, BAPM and BAPT all give "INDI-BAPM", so a BAPT after a CHR is a
  // repeat.
  std::string_view soort;
  // For OCCU, the profession is on the opening line itself, so that value is kept among the fact's
  // lines.
  bool waarde = false;
};
// beginFeit looks a path up here; a level-1 line whose path is not listed is no fact and never
// counts as a repeat.
constexpr Feitsoort kFeiten[] = {
    {"INDI-BIRT", "INDI-BIRT"}, {"INDI-CHR", "INDI-BAPM"},  {"INDI-BAPM", "INDI-BAPM"},
    {"INDI-BAPT", "INDI-BAPM"}, {"INDI-DEAT", "INDI-DEAT"}, {"INDI-BURI", "INDI-BURI"},
    {"INDI-BURR", "INDI-BURI"}, {"INDI-CREM", "INDI-BURI"}, {"INDI-OCCU", "INDI-OCCU", true},
    {"FAM-ENGA", "FAM-MARB"},   {"FAM-MARB", "FAM-MARB"},   {"FAM-MARL", "FAM-MARB"},
    {"FAM-MARR", "FAM-MARR"},   {"FAM-MARC", "FAM-MARR"},   {"FAM-MARS", "FAM-MARR"},
    {"FAM-ORDI", "FAM-ORDI"},   {"FAM-DIV", "FAM-DIV"},     {"FAM-DIVF", "FAM-DIV"},
    {"FAM-ANUL", "FAM-DIV"},
};

// The lines under a fact whose value the record keeps.
bool isBewaard(std::string_view tag) { return isEenVan(tag, {"DATE", "PLAC", "RELI", "AGNC", "LMAR"}); }

// A value of blanks only counts as empty, as no value does.
bool isLeeg(const std::string& waarde) { return rt::Trim(waarde).empty(); }

// The words of a name, a "/" counting as a blank.
std::vector<std::string> woorden(std::string_view naam) {
  // Example: "Jan /de Vries/" gives "Jan", "de", "Vries"; the blank appended to the name flushes
  // the last word, and runs of blanks or slashes give no empty words.
  std::vector<std::string> lijst;
  std::string woord;
  for (char c : std::string(naam) + " ") {
    if (c != ' ' && c != '/') {
      woord += c;
    } else if (!woord.empty()) {
      lijst.push_back(std::move(woord));
      woord.clear();
    }
  }
  return lijst;
}

// The words of a name that are not among the words of its part, in their
// order and one blank apart; nothing when a word of the part is not in the
// name.
std::optional<std::string> zonderDeel(std::string_view naam, std::string_view deel) {
  // Each word of the part removes one matching word, the first one found, so a word the part holds
  // twice must occur twice. Example: name "Jan Pieter de Vries", part "Jan Pieter" gives "de
  // Vries"; part "Johan" gives nothing.
  std::vector<std::string> rest = woorden(naam);
  for (const std::string& woord : woorden(deel)) {
    const auto plek = std::find(rest.begin(), rest.end(), woord);
    if (plek == rest.end()) return std::nullopt;
    rest.erase(plek);
  }
  std::string tekst;
  for (const std::string& woord : rest) tekst += (tekst.empty() ? "" : " ") + woord;
  return tekst;
}

// A child by birth: the link that FAMC stores says all there is.
bool isGeboorte(const std::string& pedi) { return rt::UCase(rt::Trim(pedi)) == "BIRTH"; }

}  // namespace

// The main module's current person number is set before the read, also when the read fails; a
// failure throws instead of returning.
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

// The pending name and fact are closed first: closing a name sets the name fields, so they must
// reach the buffer before it is written. Only a record code starting with P or R writes anything,
// and stand_ then points at a fresh empty state, so lines of other records (header, sources) find
// no counts of a person or relation.
void GedcomRecords::SchrijfHuidig() {
  sluitNaam();
  sluitFeit();
  if (staat_.recordCode.starts_with('P')) schrijfPersoon(staat_.persoon);
  if (staat_.recordCode.starts_with('R')) schrijfRelatie(staat_.relatie);
  geen_ = {};
  stand_ = &geen_;
}

// stand_ is kept per person number, so a second record with the same number goes on with the
// counts of the first.
void GedcomRecords::BeginPersoon() {
  leesPersoon(staat_.persoon);
  stand_ = &personen_[staat_.persoon];
  koppelingen_.Persoon(staat_.persoon, staat_.recordCode);
}

void GedcomRecords::BeginRelatie() {
  leesRelatie(staat_.relatie);
  stand_ = &families_[staat_.relatie];
  koppelingen_.Relatie(staat_.relatie, staat_.recordCode);
}

void GedcomRecords::Afronden() { koppelingen_.MaakTweezijdig(staat_.log); }

// The date qualifiers start blank for each record, so a qualifier of the previous record is not
// stored again.
void GedcomRecords::NieuwRecord() { gebCorr_ = ovlCorr_ = relCorr_ = " "; }

// A level-0 or level-1 line ends the pending name and fact before anything else, so their closing
// logs come before this line's.
void GedcomRecords::Regel(GedcomRegel& regel) {
  // A NAME or a fact ends at the next line of its level.
  if (regel.niveau <= 1) {
    sluitNaam();
    sluitFeit();
  }
  // The path of this line's parent, as staat_.pad holds it per level.
  std::string& ouder = staat_.pad[static_cast<int16_t>(regel.niveau - 1)];
  // While a later NAME is being collected, every line up to the next level-1 line is added to its
  // one log line and nothing of it is stored.
  if (!latereNaam_.empty()) {
    latereNaam_ += "; " + regel.tag + " " + regel.waarde;
    return;
  }
  // The post-increment lets the first NAME through (count 0) and sends every later one to the log
  // line above.
  if (ouder == "INDI" && regel.tag == "NAME" && stand_->namen++ > 0) {
    latereNaam_ = staat_.recordCode +
                  " - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : " + regel.waarde;
    return;
  }
  // The path of its lower lines becomes "INDI-BIRT", so their DATE and PLAC fill the birth fields.
  if (regel.tag == "_ORIG") {
    // A birth under another name.
    staat_.pad[regel.niveau] = ouder + "-BIRT";
    regel.tag = "BIRT";
  }
  // These tags are turned into notes and, with NOTE, CONT and CONC, are not handled in this pass.
  if (isEenVan(regel.tag, {"_COMM", "_ALIA", "RFN", "AFN", "SOUR", "CAUS", "TYPE", "ADOP"})) regel.tag = "NOTE";
  // Notes and their continuation lines belong to the third pass.
  if (isEenVan(regel.tag, {"CONT", "CONC", "NOTE"})) return;
  // Lines under SUBM-SCHEMA and under an address of a person are skipped without a log line.
  if (ouder.starts_with("SUBM-SCHEMA") || ouder.ends_with("INDI-ADDR")) return;
  // A link's value is a pointer, taken as it stands.
  if (regel.waarde.find('@') != std::string::npos &&
      !isEenVan(ouder + "-" + regel.tag, {"INDI-FAMC", "INDI-FAMS", "FAM-HUSB", "FAM-WIFE", "FAM-CHIL"})) {
    // Any other value holding "@" is taken as text by AlsTekst, not looked up as a pointer.
    regel.waarde = AlsTekst(regel.waarde);
  }
  // Lines of a repeated fact only build its log line. laterAnders_ turns true at the first
  // non-blank "TAG value" the first fact did not keep, so a repeat that only repeats it is not
  // logged. The first fact's entry exists, as beginFeit only starts a repeat when it finds it.
  if (!later_.empty()) {
    later_ += "; " + regel.tag + " " + regel.waarde;
    const auto eerste = stand_->feiten.find(feit_);
    laterAnders_ =
        laterAnders_ || (!isLeeg(regel.waarde) && !eerste->second.contains(regel.tag + " " + rt::Trim(regel.waarde)));
    return;
  }
  // A repeated fact's opening line sets nothing; a first one goes on to the field handling below.
  if (regel.niveau == 1 && beginFeit(ouder + "-" + regel.tag, regel)) return;
  // Inside a fact, each non-blank line is remembered as "TAG value" for comparing later repeats; a
  // DATE, PLAC, RELI, AGNC or LMAR line makes the fact count as kept.
  if (!feit_.empty() && !isLeeg(regel.waarde)) {
    regels_.insert(regel.tag + " " + rt::Trim(regel.waarde));
    bewaard_ = bewaard_ || isBewaard(regel.tag);
  }
  // An empty date or place stores nothing, and wipes out nothing either.
  if (regel.niveau > 1 && isEenVan(regel.tag, {"DATE", "PLAC"}) && isLeeg(regel.waarde)) return;

  if (ouder.starts_with('I')) return persoon(ouder + "-" + regel.tag, regel);
  if (ouder.starts_with('F')) return familie(ouder + "-" + regel.tag, regel);
  overig(ouder, regel);
}

// The last entry of kFeiten with this path gives the kind. A first fact of its kind returns false
// so its line is handled as usual; it only enters stand_->feiten in sluitFeit, and only when one
// of its lines was kept. So a "1 BIRT" with only a source does not make a later BIRT a repeat. A
// repeat returns true.
bool GedcomRecords::beginFeit(const std::string& pad, const GedcomRegel& regel) {
  const Feitsoort* soort = nullptr;
  for (const Feitsoort& f : kFeiten) {
    if (f.pad == pad) soort = &f;
  }
  if (soort == nullptr) return false;
  const std::string waarde = rt::Trim(regel.waarde);
  feit_ = soort->soort;
  regels_.clear();
  bewaard_ = false;
  const std::string eigen = soort->waarde && !waarde.empty() ? regel.tag + " " + waarde : std::string();
  const auto eerste = stand_->feiten.find(feit_);
  if (eerste == stand_->feiten.end()) {
    // A divorce with the value "N" says there was none; its lines are then logged, not stored, and
    // it does not enter feiten, so a later DIV is still taken.
    geenScheiding_ = feit_ == "FAM-DIV" && rt::UCase(waarde) == "N";
    if (!eigen.empty()) {
      regels_.insert(eigen);
      bewaard_ = true;
    }
    return false;
  }
  later_ = staat_.recordCode + kLater + pad + " : " + regel.waarde;
  // For OCCU, a repeat with a profession the first did not have already differs.
  laterAnders_ = !eigen.empty() && !eerste->second.contains(eigen);
  return true;
}

// The repeat is logged only when one of its values differs from the first fact's. emplace never
// replaces the first fact of a kind.
void GedcomRecords::sluitFeit() {
  if (!later_.empty() && laterAnders_) staat_.log(later_);
  later_.clear();
  laterAnders_ = false;
  if (!feit_.empty() && bewaard_ && !geenScheiding_) stand_->feiten.emplace(feit_, std::move(regels_));
  feit_.clear();
  regels_.clear();
  bewaard_ = geenScheiding_ = false;
}

void GedcomRecords::latereWaarde(const std::string& pad, const std::string& waarde) {
  staat_.log(staat_.recordCode + kLater + pad + " : " + waarde);
}

template <class Record>
void GedcomRecords::zetCode(Record& record, const char* veld, const std::string& pad, const std::string& waarde) {
  if (isLeeg(waarde)) return;
  const GezindteCodeUitGedcom gezindte = ZoekGedcomCode(ZonderStuurtekens(waarde));
  const auto [eerste, nieuw] = stand_->eerste.try_emplace(veld, gezindte.code);
  if (!nieuw) {
    if (eerste->second != gezindte.code) latereWaarde(pad, waarde);
    return;
  }
  record.Zet(veld, gezindte.code);
  std::string code = gezindte.code;
  if (gezindte.nietInTabel) {
    // Named as the field holds it, where a letter may take two characters.
    code = DosNaarWindows(rt::Left(WindowsNaarDos(code), kCode));
    staat_.log(staat_.recordCode + " - Niet in de tabel van gezindten, opgeslagen als \"" + code + "\": " + pad +
               " : " + waarde);
  }
  meldVerlies({code, pad, waarde, false, HeeftStuurtekens(waarde)}, kCode);
}

// Fills d1_, d2_ and the qualifier corr; the shown code takes "T" as a date whose upper bound is
// in d2_.
void GedcomRecords::datum(const std::string& waarde, std::string& corr) {
  ConverteerGedcomDatum(waarde, corr, d1_, d2_, staat_.log, staat_.recordCode);
}

// For fields without a qualifier of their own. Example: corr "T" with a non-empty d2_ logs the
// bound as not stored; "T" with an empty d2_, or any other non-blank qualifier, logs the qualifier
// as not stored.
void GedcomRecords::zonderKwalificatie(const std::string& corr, const std::string& pad, const std::string& waarde) {
  if (corr == "T" && MaakDatum10(d2_) != MaakDatum10({})) {
    staat_.log(staat_.recordCode + " - Bovengrens niet opgeslagen: " + pad + " : " + waarde);
  } else if (corr != " ") {
    staat_.log(staat_.recordCode + " - Kwalificatie van de datum niet opgeslagen: " + pad + " : " + waarde);
  }
}

template <class Record>
void GedcomRecords::gedeeldeDatum(Record& record, const char* veld, DatumBron& bron, DatumBron nieuw, const Datum& d) {
  const std::string datum = MaakDatum10(d);
  // A date that gives nothing leaves the other event's date as it is.
  if (datum == MaakDatum10({}) && !bron.leeg) return;
  if (!bron.leeg && bron.soort != nieuw.soort) {
    staat_.log(staat_.recordCode +
               (bron.bovengrens ? " - Bovengrens overschreven door " : " - Datum overschreven door ") + nieuw.pad +
               ": " + bron.pad + " : " + bron.waarde);
  }
  record.Zet(veld, datum);
  nieuw.leeg = datum == MaakDatum10({});
  bron = std::move(nieuw);
}

template <class Record>
void GedcomRecords::zetPlaats(Record& record, const char* veld, const std::string& pad, const GedcomRegel& regel) {
  const std::string& waarde = regel.waarde;
  // The value as the file holds it, where there is one, lets GedcomPlaatsen tell apart names that
  // read alike.
  const std::string zoalsGelezen = regel.ruw.empty() ? std::string() : ZonderStuurtekens(AlsTekst(regel.ruw));
  if (auto plaats =
          staat_.plaatsen.ZoekGedcomPlaats(ZonderStuurtekens(waarde), zoalsGelezen, staat_.eigenBestand, staat_.log)) {
    // When no place comes back, the field is left as it was and the record is listed in
    // zonderPlaats.
    record.Zet(veld, plaats->code);
    // What a value's name loses, or its marks make of it, is found once;
    // values that read alike differ where the file holds them otherwise.
    const auto [wijziging, nieuw] = plaatsWijzigingen_.try_emplace(rt::Trim(regel.ruw.empty() ? waarde : regel.ruw));
    if (nieuw) {
      wijziging->second =
          verliesSoorten({plaats->naam, pad, waarde, regel.benaderd, HeeftStuurtekens(waarde)}, kPlaatsnaam);
      if (plaats->uitVraagteken) wijziging->second.push_back(kOnzekerUitVraagteken);
      if (plaats->beide) wijziging->second.push_back(kAlleenOnzeker);
    }
    for (const char* wat : wijziging->second) staat_.log(staat_.recordCode + wat + pad + " : " + waarde);
    meldSamengevoegd(*plaats, pad, waarde);
  } else {
    staat_.zonderPlaats.insert(staat_.recordCode);
    staat_.log(staat_.recordCode + " - Plaats niet ingevuld (" + staat_.plaatsen.Waarom() + "): " + pad + " : " +
               waarde);
  }
}

void GedcomRecords::meldSamengevoegd(const PlaatsCode& plaats, const std::string& pad, const std::string& waarde) {
  // Number 0 is the code "0" of a value that names no place.
  if (plaats.nummer == 0) return;
  // Uses of a place not merged so far are kept per place number; once a name finds it merged,
  // those earlier uses are logged and dropped, then this one. Since GedcomPlaatsen keeps the
  // merged mark, every later use of that place is logged straight away.
  if (!plaats.samengevoegd) {
    eerderInPlaats_[plaats.nummer].push_back({staat_.recordCode, pad, waarde});
    return;
  }
  auto meld = [&](const std::string& recordCode, const std::string& p, const std::string& w) {
    staat_.log(recordCode + " - Plaats samengevoegd met een andere plaatsnaam die hetzelfde wordt opgeslagen: " + p +
               " : " + w + " (plaats " + nr(plaats.nummer) + ": " + plaats.opgeslagen + ")");
  };
  if (const auto eerder = eerderInPlaats_.find(plaats.nummer); eerder != eerderInPlaats_.end()) {
    for (const PlaatsGebruik& g : eerder->second) meld(g.recordCode, g.pad, g.waarde);
    eerderInPlaats_.erase(eerder);
  }
  meld(staat_.recordCode, pad, waarde);
}

void GedcomRecords::persoon(const std::string& pad, const GedcomRegel& regel) {
  const std::string& w = regel.waarde;
  if (pad == "INDI-NAME") {
    // GIVN, SURN and SPFX lines may later replace these parts; sluitNaam stores the result.
    GedcomNaam naam = SplitsGedcomNaam(w);
    // Which part holds a character read as a stand-in, by the parts of the
    // value as the file holds it.
    const GedcomNaam ruw = SplitsGedcomNaam(regel.ruw);
    naamOpen_ = true;
    naamBenaderd_ = regel.benaderd;
    voornaam_ = TeBewaren(naam.voornaam, pad, w, WordtBenaderd(staat_.tekenset, ruw.voornaam));
    achternaam_ = TeBewaren(naam.achternaam, pad, w, WordtBenaderd(staat_.tekenset, ruw.achternaam));
    voorvoegsel_ = {};
    naamZonderStrepen_ = naam.zonderStrepen;
    naamWaarde_ = w;
    givn_ = surn_ = false;
    // What the split leaves over is logged, tab-separated.
    if (!naam.rest.empty()) staat_.log(staat_.recordCode + "\t" + pad + "\t" + w + "\t" + naam.rest);
  } else if (isEenVan(pad, {"INDI-NAME-GIVN", "INDI-NAME-SURN", "INDI-NAME-SPFX"}) && isLeeg(w)) {
    // An empty part leaves the name as it is.
  } else if (pad == "INDI-NAME-GIVN") {
    naamOpen_ = givn_ = true;
    voornaam_ = tekst(pad, regel);
  } else if (pad == "INDI-NAME-SURN") {
    naamOpen_ = surn_ = true;
    achternaam_ = tekst(pad, regel);
  } else if (pad == "INDI-NAME-SPFX") {
    naamOpen_ = true;
    voorvoegsel_ = tekst(pad, regel);
  } else if (pad == "INDI-SEX") {
    const std::string geslacht = rt::Trim(w);
    // Only the first letter counts, in any case: M gives "M", F gives "V", anything else "O".
    char c = geslacht.empty() ? ' ' : rt::UCaseChar(geslacht[0]);
    persoon_.Zet("Geslacht", c == 'M' ? "M" : c == 'F' ? "V" : "O");
    // U and no value say that the sex is not known; any other is one the
    // record has no letter for.
    if (c != 'M' && c != 'F' && c != 'U' && c != ' ') {
      staat_.log(staat_.recordCode + " - Geslacht dat het programma niet kent, opgeslagen als onbekend (O): " + pad +
                 " : " + w);
    }
  } else if (pad == "INDI-BIRT-DATE") {
    datum(w, gebCorr_);
    persoon_.Zet("GebCorr", gebCorr_);
    persoon_.Zet("GebDatum", MaakDatum10(d1_));
    // A birth range also gives its upper bound to the baptism date, through the shared field.
    if (gebCorr_ == "T") gedeeldeDatum(persoon_, "DoopDatum", stand_->doop, {"BIRT", pad, w, true}, d2_);
  } else if (pad == "INDI-BIRT-PLAC") {
    zetPlaats(persoon_, "GebPlaats", pad, regel);
  } else if (isEenVan(pad, {"INDI-CHR-DATE", "INDI-BAPM-DATE", "INDI-BAPT-DATE"})) {
    datum(w, gebCorr_);
    zonderKwalificatie(gebCorr_, pad, w);
    gedeeldeDatum(persoon_, "DoopDatum", stand_->doop, {"BAPM", pad, w}, d1_);
  } else if (isEenVan(pad, {"INDI-CHR-PLAC", "INDI-BAPM-PLAC", "INDI-BAPT-PLAC"})) {
    // Also beside a birth range, whose upper bound takes the baptism date:
    // the record keeps the baptism place in a field of its own.
    zetPlaats(persoon_, "DoopPlaats", pad, regel);
  } else if (isEenVan(pad, {"INDI-CHR-RELI", "INDI-BAPM-RELI", "INDI-BAPT-RELI", "INDI-RELI"})) {
    // Religion lines under any of the three baptism tags and a person's own RELI fill one field;
    // the first code counts.
    zetCode(persoon_, "DoopReligie", pad, w);
  } else if (pad == "INDI-DEAT-DATE") {
    datum(w, ovlCorr_);
    persoon_.Zet("OvlCorr", ovlCorr_);
    persoon_.Zet("OvlDatum", MaakDatum10(d1_));
    // A death range's upper bound goes to the burial date as the birth's does to the baptism's.
    if (ovlCorr_ == "T") gedeeldeDatum(persoon_, "BegrDatum", stand_->begr, {"DEAT", pad, w, true}, d2_);
  } else if (pad == "INDI-DEAT-PLAC") {
    zetPlaats(persoon_, "OvlPlaats", pad, regel);
  } else if (pad == "INDI-CREM") {
    // A cremation fills the burial's fields and marks them as a cremation.
    if (rt::UCase(rt::Trim(w)) != "N") persoon_.Zet("BegrCrem", "1");
  } else if (isEenVan(pad, {"INDI-BURI-DATE", "INDI-BURR-DATE", "INDI-CREM-DATE"})) {
    datum(w, ovlCorr_);
    zonderKwalificatie(ovlCorr_, pad, w);
    gedeeldeDatum(persoon_, "BegrDatum", stand_->begr, {"BURI", pad, w}, d1_);
  } else if (isEenVan(pad, {"INDI-BURI-PLAC", "INDI-BURR-PLAC", "INDI-CREM-PLAC"})) {
    zetPlaats(persoon_, "BegrPlaats", pad, regel);
  } else if (pad == "INDI-OCCU") {
    const GedcomTekst beroep = tekst(pad, regel);
    persoon_.Zet("Beroep", beroep.tekst);
    meldVerlies(beroep, kBeroep);
  } else if (pad == "INDI-FAMC") {
    // The first family of a child gives its parents.
    if (const int16_t nr = verwijzing(persoon_, "Ouders", stand_->ouders, staat_.relaties, pad, w)) {
      koppelingen_.ZetOuders(staat_.persoon, nr);
    }
  } else if (pad == "INDI-FAMS") {
    relatieVanPersoon(w);
  } else if (!(pad == "INDI-FAMC-PEDI" && isGeboorte(w)) &&
             !isEenVan(pad, {"INDI-BIRT", "INDI-CHR", "INDI-BAPM", "INDI-BAPT", "INDI-DEAT", "INDI-BURI", "INDI-BURR",
                             "INDI-EVEN", "INDI-ADDR", "INDI-CHAN", "INDI-CHAN-DATE", "INDI-CHAN-DATE-TIME"})) {
    // A pedigree of "birth" (in any case) and the opening lines of events pass silently; every
    // other line reaches onbekend().
    onbekend(Soort::Persoon, staat_.pad[static_cast<int16_t>(regel.niveau - 1)], regel);
  }
}

void GedcomRecords::familie(const std::string& pad, const GedcomRegel& regel) {
  const std::string& w = regel.waarde;
  // The date of the union itself also keeps its qualifier.
  auto huwelijk = [&](const char* soort) {
    // HuwSwPs takes the kind of union from the tag: "0" MARR, "1" MARC, "2" MARS; the date keeps
    // its qualifier in HuwCorr.
    relatie_.Zet("HuwSwPs", soort);
    datum(w, relCorr_);
    relatie_.Zet("HuwCorr", relCorr_);
    relatie_.Zet("WHuwDatum", MaakDatum10(d1_));
    if (relCorr_ == "T") gedeeldeDatum(relatie_, "KHuwDatum", stand_->kerk, {"MARR", pad, w, true}, d2_);
  };
  // A date of the church-marriage slot: the church marriage or a divorce.
  auto kerkDatum = [&](const char* soort) {
    datum(w, relCorr_);
    zonderKwalificatie(relCorr_, pad, w);
    gedeeldeDatum(relatie_, "KHuwDatum", stand_->kerk, {soort, pad, w}, d1_);
  };
  if (pad == "FAM-HUSB") {
    if (const int16_t nr = verwijzing(relatie_, "ManNr", stand_->man, staat_.personen, pad, w))
      koppelingen_.Man(staat_.relatie, nr);
  } else if (pad == "FAM-WIFE") {
    if (const int16_t nr = verwijzing(relatie_, "VrouwNr", stand_->vrouw, staat_.personen, pad, w)) {
      koppelingen_.Vrouw(staat_.relatie, nr);
    }
  } else if (isEenVan(pad, {"FAM-MARR", "FAM-MARC", "FAM-MARS"})) {
    // The tag gives the kind of union, also without a date.
    relatie_.Zet("HuwSwPs", pad == "FAM-MARR" ? "0" : pad == "FAM-MARC" ? "1" : "2");
  } else if (isEenVan(pad, {"FAM-ENGA-DATE", "FAM-MARB-DATE", "FAM-MARL-DATE"})) {
    datum(w, relCorr_);
    zonderKwalificatie(relCorr_, pad, w);
    // Engagement, banns and licence share one date field without a qualifier; a later fact of the
    // same kind counts as a repeat.
    relatie_.Zet("OtrDatum", MaakDatum10(d1_));
  } else if (isEenVan(pad, {"FAM-ENGA-PLAC", "FAM-MARB-PLAC", "FAM-MARL-PLAC"})) {
    zetPlaats(relatie_, "OtrPlaats", pad, regel);
  } else if (pad == "FAM-MARC-DATE") {
    huwelijk("1");
  } else if (pad == "FAM-MARS-DATE") {
    huwelijk("2");
  } else if (pad == "FAM-MARR-DATE") {
    huwelijk("0");
  } else if (pad == "FAM-MARS-PLAC") {
    // A place under MARS also sets the kind, as a date under it does.
    relatie_.Zet("HuwSwPs", "2");
    zetPlaats(relatie_, "WHuwPlaats", pad, regel);
  } else if (isEenVan(pad, {"FAM-MARC-PLAC", "FAM-MARR-PLAC"})) {
    zetPlaats(relatie_, "WHuwPlaats", pad, regel);
  } else if (isEenVan(pad, {"FAM-MARC-AGNC", "FAM-MARC-TYPE", "FAM-MARC-LMAR", "FAM-MARS-AGNC", "FAM-MARS-TYPE",
                            "FAM-MARS-LMAR", "FAM-MARR-LMAR", "FAM-MARR-AGNC", "FAM-MARR-TYPE"})) {
    zetCode(relatie_, "HuwSoort", pad, w);
  } else if (isEenVan(pad, {"FAM-MARR-RELI", "FAM-ORDI-RELI", "FAM-DIVF-RELI", "FAM-ORDI-AGNC", "FAM-ORDI-TYPE"})) {
    zetCode(relatie_, "Religie", pad, w);
  } else if (pad == "FAM-ORDI-DATE") {
    kerkDatum("ORDI");
  } else if (geenScheiding_ && isEenVan(pad, {"FAM-ANUL-DATE", "FAM-DIV-DATE", "FAM-DIVF-DATE", "FAM-ANUL-PLAC",
                                              "FAM-DIV-PLAC", "FAM-DIVF-PLAC"})) {
    staat_.log(staat_.recordCode + " - Niet opgeslagen, bij een scheiding met de waarde N: " + pad + " : " + w);
  } else if (isEenVan(pad, {"FAM-ORDI-PLAC", "FAM-ANUL-PLAC", "FAM-DIV-PLAC", "FAM-DIVF-PLAC"})) {
    zetPlaats(relatie_, "KHuwPlaats", pad, regel);
  } else if (isEenVan(pad, {"FAM-ANUL", "FAM-DIV", "FAM-DIVF"})) {
    // "N": there was no divorce.
    if (!geenScheiding_) relatie_.Zet("KHuwSch", "1");
  } else if (isEenVan(pad, {"FAM-ANUL-DATE", "FAM-DIV-DATE", "FAM-DIVF-DATE"})) {
    // A dated divorce is a divorce whatever its opening line said.
    relatie_.Zet("KHuwSch", "1");
    kerkDatum("DIV");
  } else if (pad == "FAM-CHIL") {
    kindVanFamilie(w);
  } else if (!isEenVan(pad, {"FAM-ENGA", "FAM-MARB", "FAM-MARL", "FAM-ENGA-AGNC", "FAM-ENGA-TYPE", "FAM-MARB-AGNC",
                             "FAM-MARB-TYPE", "FAM-MARL-AGNC", "FAM-MARL-TYPE", "FAM-ORDI", "FAM-EVEN", "FAM-CHAN",
                             "FAM-CHAN-DATE", "FAM-CHAN-DATE-TIME"})) {
    // Lines listed above pass silently; any other is logged through onbekend().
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
    // A character set already fixed is not changed by the file's CHAR line.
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
  // A source's name or title goes to the progress display only.
  if (pad == "SOUR-NAME" || pad == "SOUR-TITL") return staat_.voortgang.Bron(regel.waarde);
  onbekend(Soort::Overig, ouder, regel);
}

void GedcomRecords::onbekend(Soort soort, const std::string& ouder, const GedcomRegel& regel) {
  const std::string pad = ouder + "-" + regel.tag;
  // Tags starting with "_" give one log line for the whole import, with the first such path.
  if (regel.tag.starts_with('_')) {
    if (staat_.eigenTagsGemeld) return;
    staat_.eigenTagsGemeld = true;
    staat_.log(staat_.recordCode +
               (soort == Soort::Persoon ? " - Eigen tags van externe programma's worden niet ondersteund: "
                                        : " - Eigen tags van externe programma's worden (nog) niet ondersteund: ") +
               pad);
    return;
  }
  // For a person the lines under an EVEN count, for other records the EVEN line itself; either
  // gives one log line for the whole import.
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

GedcomTekst GedcomRecords::tekst(const std::string& pad, const GedcomRegel& regel) const {
  return TeBewaren(regel.waarde, pad, regel.waarde, regel.benaderd);
}

// The kinds of loss of a value, in a fixed order. VerliesInVeld checks it against the field width.
std::vector<const char*> GedcomRecords::verliesSoorten(const GedcomTekst& tekst, size_t breedte) const {
  const VeldVerlies v = VerliesInVeld(tekst.tekst, breedte, staat_.eigenBestand);
  std::vector<const char*> soorten;
  if (tekst.benaderd) soorten.push_back(kBenaderd);
  if (tekst.stuurtekens) soorten.push_back(kStuurtekens);
  if (v.ingekort) soorten.push_back(kIngekort);
  if (v.vervangen) soorten.push_back(kVervangen);
  // A value is named once for the characters it does not keep.
  if (v.benaderd && !tekst.benaderd) soorten.push_back(kOpgeslagenBenaderd);
  return soorten;
}

// One log line per kind of loss, each with the value's path and original value.
std::vector<std::string> GedcomRecords::verlies(const GedcomTekst& tekst, size_t breedte) const {
  std::vector<std::string> regels;
  for (const char* wat : verliesSoorten(tekst, breedte)) {
    regels.push_back(staat_.recordCode + wat + tekst.pad + " : " + tekst.waarde);
  }
  return regels;
}

void GedcomRecords::meldVerlies(const GedcomTekst& tekst, size_t breedte) {
  for (const std::string& regel : verlies(tekst, breedte)) staat_.log(regel);
}

// The later-NAME log line is written first, also when no name is pending.
void GedcomRecords::sluitNaam() {
  if (!latereNaam_.empty()) {
    staat_.log(latereNaam_);
    latereNaam_.clear();
  }
  if (!naamOpen_) return;
  naamOpen_ = false;
  // A NAME without slashes that GIVN or SURN spell: the pieces give the
  // names. Where only one is given, the words of the NAME it does not hold
  // are the other; where a word of it is not in the NAME, the other is
  // empty.
  const bool uitDelen = naamZonderStrepen_ && (givn_ || surn_);
  if (uitDelen && givn_ != surn_) {
    const std::string deel = givn_ ? voornaam_.tekst : MetVoorvoegsel(achternaam_, voorvoegsel_).tekst;
    GedcomTekst& ander = givn_ ? achternaam_ : voornaam_;
    ander = TeBewaren(zonderDeel(ZonderStuurtekens(naamWaarde_), deel).value_or(""), "INDI-NAME", naamWaarde_,
                      naamBenaderd_);
  }
  const GedcomTekst achternaam = MetVoorvoegsel(achternaam_, voorvoegsel_);
  persoon_.Zet("Voornaam", voornaam_.tekst);
  persoon_.Zet("Achternaam", achternaam.tekst);
  staat_.voortgang.Naam(voornaam_.tekst, achternaam.tekst);
  // Both names from one NAME line that lose the same way give one line.
  std::vector<std::string> regels = verlies(voornaam_, kVoornaam);
  for (const std::string& regel : verlies(achternaam, kAchternaam)) {
    if (std::find(regels.begin(), regels.end(), regel) == regels.end()) regels.push_back(regel);
  }
  for (const std::string& regel : regels) staat_.log(regel);
  // Only names built from GIVN and SURN are checked for words of the NAME they left out.
  if (uitDelen) meldNaamBuitenDelen(achternaam);
}

void GedcomRecords::meldNaamBuitenDelen(const GedcomTekst& achternaam) {
  // Each word of the NAME must match one stored word, each stored word used once. Example: NAME
  // "Jan de Vries" with GIVN "Jan" and SURN "Vries" finds no "de" and logs the NAME once.
  std::vector<std::string> opgeslagen = woorden(voornaam_.tekst + " " + achternaam.tekst);
  for (const std::string& woord : woorden(ZonderStuurtekens(naamWaarde_))) {
    const auto plek = std::find(opgeslagen.begin(), opgeslagen.end(), woord);
    if (plek == opgeslagen.end()) {
      staat_.log(
          staat_.recordCode +
          " - Naam zonder \"/\" niet geheel overgenomen, GIVN en SURN geven de namen: INDI-NAME : " + naamWaarde_);
      return;
    }
    opgeslagen.erase(plek);
  }
}

void GedcomRecords::onbekendeVerwijzing(const std::string& pad, const std::string& waarde) {
  staat_.log(staat_.recordCode + " - Verwijzing niet gevonden: " + pad + " : " + waarde);
}

template <class Record>
int16_t GedcomRecords::verwijzing(Record& record, const char* veld, int16_t& huidig, const GedcomXrefs& xrefs,
                                  const std::string& pad, const std::string& waarde) {
  // 0 from Zoek is a pointer to no record in the file.
  const int16_t gevonden = xrefs.Zoek(waarde);
  if (gevonden == 0) {
    onbekendeVerwijzing(pad, waarde);
    return 0;
  }
  // huidig, kept in stand_, holds the first link set: the same one again passes silently, another
  // is logged; both return 0 so no second link is made.
  if (huidig != 0) {
    if (huidig != gevonden) latereWaarde(pad, waarde);
    return 0;
  }
  huidig = gevonden;
  record.Zet(veld, nr(gevonden));
  return gevonden;
}

// Relations 1 and 2 stand in the person's record, 3 to 5 in a continuation
// record whose number the person's third slot holds negated.
void GedcomRecords::relatieVanPersoon(const std::string& waarde) {
  // persoon_ is one buffer: before it is used for another record, the record it holds is written,
  // and the owner is read back last so its later lines set its own fields.
  const int16_t eigenaar = staat_.persoon;
  const int16_t relatie = staat_.relaties.Zoek(waarde);
  // A family that is not in the file takes no slot.
  if (relatie == 0 && stand_->relaties < 5) return onbekendeVerwijzing("INDI-FAMS", waarde);
  if (stand_->relaties < 5) koppelingen_.RelatieVan(eigenaar, relatie);
  switch (stand_->relaties) {
    case 0: persoon_.Zet("Relatie1", nr(relatie)); break;
    case 1: persoon_.Zet("Relatie2", nr(relatie)); break;
    // derde keeps the third relation: once a fourth comes, it moves to the continuation record.
    case 2:
      stand_->derde = relatie;
      persoon_.Zet("Relatie3", nr(relatie));
      break;
    // Fourth relation: a continuation record is made, the person's third slot gets its number
    // negated, and the continuation gets the third relation in slot 1, the fourth in slot 2 and
    // "Z" as its GebCorr.
    case 3: {
      schrijfPersoon(eigenaar);
      const int16_t vervolg = ++staat_.laatstePersNr;
      HM().PersNr = vervolg;
      if (!persoon_.Nieuw(vervolg)) throw ImportGestopt{};
      leesPersoon(eigenaar);
      persoon_.Zet("Relatie3", nr(static_cast<int16_t>(-vervolg)));
      schrijfPersoon(eigenaar);
      leesPersoon(vervolg);
      persoon_.Zet("GebCorr", "Z");
      persoon_.Zet("Relatie1", nr(stand_->derde));
      persoon_.Zet("Relatie2", nr(relatie));
      persoon_.Zet("Relatie3", "0");
      stand_->derde = 0;
      schrijfPersoon(vervolg);
      leesPersoon(eigenaar);
      break;
    }
    // Fifth relation: the continuation record, found through the negated third slot, takes it in
    // slot 3.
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
    default:
      // The message shows only at the sixth relation; 99 keeps every later one in this branch,
      // logged.
      if (stand_->relaties == 5) forms::MsgBox("Meer dan 5 relaties voor Persoon" + rt::Str(eigenaar), forms::vbOKOnly);
      stand_->relaties = 99;
      staat_.log(staat_.recordCode +
                 " - Meer dan 5 relaties: relatie niet opgeslagen, en de persoon niet als partner in de relatie: "
                 "INDI-FAMS : " +
                 waarde);
      if (relatie != 0) koppelingen_.Gemeld(eigenaar, relatie);
      return;
  }
  ++stand_->relaties;
}

// Children 1 to 14 stand in the relation's record, 15 to 29 in a
// continuation record whose number its fifteenth slot holds negated.
void GedcomRecords::kindVanFamilie(const std::string& waarde) {
  // relatie_ is one buffer, written before each switch and read back last, as in
  // relatieVanPersoon.
  const int16_t eigenaar = staat_.relatie;
  const int16_t kind = staat_.personen.Zoek(waarde);
  int16_t& kinderen = stand_->kinderen;
  // A person who is not in the file takes no slot.
  if (kind == 0 && kinderen < 29) return onbekendeVerwijzing("FAM-CHIL", waarde);
  if (kinderen < 29) koppelingen_.Kind(eigenaar, kind);
  // The first fifteen children fill Kind1 to Kind15.
  if (kinderen < 15) {
    relatie_.Zet("Kind" + nr(static_cast<int16_t>(kinderen + 1)), nr(kind));
    ++kinderen;
  } else if (kinderen == 15) {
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
    kinderen = 16;
  } else if (kinderen <= 28) {
    // What the family's lines set since the last write is written before
    // the buffer is read again.
    schrijfRelatie(eigenaar);
    const auto vervolg = static_cast<int16_t>(-rt::Val(relatie_.kind(15)));
    leesRelatie(vervolg);
    relatie_.Zet("Kind" + nr(static_cast<int16_t>(kinderen - 13)), nr(kind));
    schrijfRelatie(vervolg);
    leesRelatie(eigenaar);
    ++kinderen;
  } else {
    // With the count at 99 every later child comes here, showing the message and logging the line.
    forms::MsgBox("Meer dan 29 kinderen voor Relatie" + rt::Str(eigenaar), forms::vbOKOnly);
    kinderen = 99;
    staat_.log(
        staat_.recordCode +
        " - Meer dan 29 kinderen: kind niet opgeslagen, en de relatie niet als ouders van het kind: FAM-CHIL : " +
        waarde);
    if (kind != 0) koppelingen_.Gemeld(kind, eigenaar);
  }
}

}  // namespace gedcom
