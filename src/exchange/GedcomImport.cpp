#include "exchange/GedcomImport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>
#include <string_view>
#include <vector>

#include "base/Hoofdmodule.h"
#include "settings/IniClass.h"
#include "exchange/GedcomLog.h"
#include "exchange/GedcomNotities.h"
#include "exchange/GedcomRecords.h"
#include "exchange/GedcomStaat.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/AllesOfNiets.h"
#include "records/PersoonMV77.h"
#include "records/RecordBestand.h"
#include "records/RelatieMV77.h"

namespace gedcom {

namespace {

const char* const kVoltooid = "Importeren voltooid";
const char* const kMislukt = "Importeren mislukt: er is niets toegevoegd";
// A failed import that could not be taken out of the set whole.
const char* const kMisluktMetResten = "Importeren mislukt: de bestandenset kon niet worden teruggezet";
// Something of the file is not in the set.
const char* const kMetFouten = "Importeren voltooid met fouten: niet alles is overgenomen";
// Everything is in the set, but a read or write failed on the way, or the
// file ended early.
const char* const kMetFoutenOvergenomen = "Importeren voltooid met fouten";

std::string opRegel(int32_t nr) { return " op regel " + rt::CStr(nr); }

// A count with what it counts, in the singular for one.
std::string aantal(long long n, const char* een, const char* meer) { return rt::CStr(n) + " " + (n == 1 ? een : meer); }

bool isLeeg(std::string_view regel) { return regel.find_first_not_of(" \t") == std::string_view::npos; }

void controleer(const files::Error& fout) {
  if (fout.failed()) throw ImportFout{fout};
}

// The code of a level-0 record in front of log lines; none for a record
// that keeps the code before it.
std::optional<std::string> recordCode(const GedcomRegel& r) {
  if (r.tag == "INDI") return "P-" + r.xref;
  if (r.tag == "FAM") return "R-" + r.xref;
  if (r.tag == "SOUR") return "A-" + r.xref;
  if (r.tag == "REPO") return std::nullopt;
  if (r.tag == "TRLR") return "T-Einde";
  if (r.tag == "HEAD") return "H-Header";
  if (r.tag == "SUBN") return "I-Inzending " + r.xref;
  if (r.tag == "SUBM") return "Z-Inzender " + r.xref;
  return "?-" + r.xref;
}

// A line of only a level number (and blanks).
bool isNiveau(std::string_view regel) {
  const size_t einde = regel.find_last_not_of(' ');
  const size_t begin = regel.find_first_not_of(' ');
  return einde != std::string_view::npos && std::all_of(regel.begin() + static_cast<std::ptrdiff_t>(begin),
                                                        regel.begin() + static_cast<std::ptrdiff_t>(einde) + 1,
                                                        [](char c) { return c >= '0' && c <= '9'; });
}

// The tag a level-0 line cut off inside it begins: INDI or FAM, or none.
std::optional<std::string> afgebrokenTag(const std::string& tag) {
  for (const char* heel : {"INDI", "FAM"}) {
    if (!tag.empty() && tag.size() < std::string_view(heel).size() && std::string_view(heel).starts_with(tag)) {
      return heel;
    }
  }
  return std::nullopt;
}

class Import {
 public:
  Import(std::vector<std::string_view> regels, GedcomVoortgang& v) : regels_(std::move(regels)), staat_(v) {
    laatste_ = regels_.size();
    while (laatste_ > 0 && isLeeg(regels_[laatste_ - 1])) --laatste_;
    // The end-of-file mark of DOS after the last line is no part of it.
    if (laatste_ > 0 && regels_[laatste_ - 1].ends_with('\x1A')) {
      regels_[laatste_ - 1].remove_suffix(1);
      while (laatste_ > 0 && isLeeg(regels_[laatste_ - 1])) --laatste_;
    }
    eerste_ = 0;
    while (eerste_ < laatste_ && isLeeg(regels_[eerste_])) ++eerste_;
  }

  GedcomStaat& staat() { return staat_; }

  // The passes over the file's bytes, which begin as `codering` says.
  void Voer(Codering codering, std::string_view bytes) {
    if (codering == Codering::Utf8Bom) {
      staat_.tekenset = Tekenset::Utf8;
      staat_.tekensetVast = true;
    }
    eerstePass();
    if (codering == Codering::Utf8Bom) {
      merkOfHeader(bytes.substr(3));
    } else if (!tekensetWaarde_ && IsUtf8MetLetters(bytes)) {
      // A file whose header names no character set, in UTF-8 throughout.
      staat_.tekenset = Tekenset::Utf8;
      staat_.tekensetVast = true;
      staat_.log("H-Header - Geen tekenset in de header; het bestand is als UTF-8 gelezen");
    } else {
      meldUtf8(bytes);
    }
    if (staat_.fout.empty()) tweedePass();
    staat_.voortgang.PassKlaar(2);
    if (staat_.fout.empty()) derdePass();
  }

  // The bytes are UTF-8 in a file whose header names another set: they are
  // read as the header says, and the log says what they look like.
  void meldUtf8(std::string_view bytes) {
    if (!tekensetWaarde_ || TekensetVan(*tekensetWaarde_) == Tekenset::Utf8 || !IsUtf8MetLetters(bytes)) return;
    staat_.log(
        "H-Header - De bytes van het bestand zien eruit als UTF-8, maar het is gelezen zoals de header zegt: "
        "HEAD-CHAR : " +
        *tekensetWaarde_);
  }

  // Whether the file was refused before anything was added.
  bool Geweigerd() const { return geweigerd_; }

  // The closing lines of the log, the verdict last: each thing that went
  // wrong, or only "Importeren voltooid".
  std::vector<std::string> Slotregels() const {
    if (geweigerd_) return {staat_.fout, kMislukt};
    std::vector<std::string> regels;
    bool verlies = false;
    bool fout = false;
    if (!notitiesStop_.empty()) {
      regels.push_back(notitiesStop_);
      regels.push_back("De opmerkingen zijn niet alle ingelezen: het inlezen stopte" + opRegel(stopRegel_) + " (" +
                       stopRecord_ + ")");
      regels.push_back("Toegevoegd: " + aantal(aantalPersonen_, "persoon", "personen") + ", " +
                       aantal(aantalRelaties_, "relatie", "relaties") + " en " +
                       aantal(geschreven_, "opmerking", "opmerkingen") +
                       "; niet toegevoegd: " + aantal(nietGeschreven_, "opmerking", "opmerkingen"));
      verlies = true;
    }
    if (eindeZonderTrlr_) {
      regels.push_back(eindeZonderTrlr());
      fout = true;
    }
    if (naTrlrRegelNr_ > 0) {
      regels.push_back("Na 0 TRLR staat vanaf regel " + rt::CStr(naTrlrRegelNr_) +
                       " nog tekst, die niet is ingelezen: " + naTrlrRegel_);
      verlies = true;
    }
    if (naLeesfout_ > 0) {
      regels.push_back("Opmerkingen opgeslagen na een leesfout in het Opmerkingenbestand: " + rt::CStr(naLeesfout_));
      fout = true;
    }
    if (!staat_.zonderPlaats.empty()) {
      regels.push_back(
          "Plaats niet ingevuld bij " +
          aantal(static_cast<long long>(staat_.zonderPlaats.size()), "persoon of relatie", "personen of relaties") +
          " (" + rt::CStr(staat_.plaatsen.Mislukt()) + " keer); de eerste keer: " + staat_.plaatsen.EersteFout());
      verlies = true;
    }
    if (const GedcomPlaatsen& p = staat_.plaatsen; p.Overgeslagen() > 0) {
      regels.push_back("Plaatsrecords zonder naam of onleesbaar, bij het zoeken van plaatsen overgeslagen: " +
                       rt::CStr(p.Overgeslagen()) + "; de eerste: " + p.EersteOvergeslagen());
      fout = fout || p.Onleesbaar() > 0;
    }
    regels.push_back(verlies ? kMetFouten : fout ? kMetFoutenOvergenomen : kVoltooid);
    return regels;
  }

 private:
  struct NieuwRecord {
    bool persoon;
    std::string xref;
  };

  // The next line that holds more than blanks, split, counted and shown;
  // false at the end of the file or after a format error, which names the
  // line where it was found.
  bool volgende(size_t& i, GedcomRegel& r) {
    do {
      if (i >= regels_.size()) return false;
      ++regelNr_;
    } while (isLeeg(regels_[i++]));
    staat_.voortgang.Regel(regelNr_);
    r = LeesGedcomRegel(regels_[i - 1]);
    // A file that ends before its trailer was cut off (a copy or a download
    // that broke off), most likely inside its last line: what came before
    // is kept, and that line is read as far as it goes. A file of one line
    // is judged by its header.
    if (i == laatste_ && i - 1 != eerste_ && !(r.niveau == 0 && r.tag == "TRLR")) {
      eindeZonderTrlr_ = true;
      laatsteRegelNr_ = regelNr_;
      // A line cut off after its level holds nothing to read.
      alleenNiveau_ = !r.fout.empty() && isNiveau(regels_[i - 1]);
      if (alleenNiveau_) return false;
      // A record whose tag was cut off is the INDI or FAM it begins, so that
      // the links to it hold.
      aangevuld_.reset();
      if (r.niveau == 0 && !r.xref.empty()) aangevuld_ = afgebrokenTag(r.tag);
      if (aangevuld_) r.tag = *aangevuld_;
    }
    if (!r.fout.empty()) {
      staat_.fout = r.fout + opRegel(regelNr_);
      return false;
    }
    // Deeper levels have no place in the tag path.
    if (r.niveau > kHoogsteNiveau) {
      staat_.fout = "GEDCOM Fout: Levelnummer hoger dan " + rt::CStr(kHoogsteNiveau) + opRegel(regelNr_);
      return false;
    }
    r.benaderd = WordtBenaderd(staat_.tekenset, r.waarde);
    std::string gelezen = DecodeerWaarde(staat_.tekenset, r.waarde);
    if (r.benaderd || gelezen.find(kOnbekendTeken) != std::string::npos) r.ruw = std::move(r.waarde);
    r.waarde = std::move(gelezen);
    return true;
  }

  // A byte-order mark says UTF-8, and a header may name another set. The
  // bytes decide: UTF-8 throughout is read as the mark says, anything else
  // as the header says (an ANSEL file that a program gave a mark). Where
  // the two would read the file differently the log says which was taken.
  void merkOfHeader(std::string_view bytes) {
    if (!tekensetWaarde_) return;
    const Tekenset header = TekensetVan(*tekensetWaarde_);
    if (header == Tekenset::Utf8) return;
    const bool utf8 = IsUtf8(bytes);
    if (utf8 && DecodeerWaarde(header, std::string(bytes)) == DecodeerWaarde(Tekenset::Utf8, std::string(bytes))) {
      return;
    }
    const std::string tegen = "H-Header - Byte-order mark (UTF-8) en tekenset in de header (CHAR " +
                              rt::Trim(*tekensetWaarde_) + ") spreken elkaar tegen; ";
    if (utf8) {
      staat_.log(tegen + "het bestand is geldige UTF-8 en is als UTF-8 gelezen, zoals de byte-order mark zegt");
      return;
    }
    staat_.tekenset = header;
    staat_.log(tegen + "het bestand is geen geldige UTF-8 en is gelezen zoals de header zegt");
  }

  // What follows the trailer is not read (two files joined into one, most
  // likely): the first line of it is kept for the closing lines.
  void naTrlr(size_t i) {
    int32_t nr = regelNr_;
    for (; i < laatste_; ++i) {
      ++nr;
      if (!isLeeg(regels_[i])) {
        naTrlrRegelNr_ = nr;
        naTrlrRegel_ = LeesbaarInLog(DecodeerWaarde(staat_.tekenset, std::string(regels_[i])));
        return;
      }
    }
  }

  // The closing line of a file that ends without its trailer.
  std::string eindeZonderTrlr() const {
    std::string regel = "Het bestand eindigt op regel " + rt::CStr(laatsteRegelNr_) +
                        " zonder 0 TRLR: het is afgebroken en kan onvolledig zijn; de laatste regel (" +
                        staat_.recordCode + ")";
    if (alleenNiveau_) regel += " houdt op na het levelnummer en is niet ingelezen";
    if (aangevuld_) regel += " is gelezen als " + *aangevuld_;
    // The message shows it too: as a log line.
    return regel + ": " + LeesbaarInLog(DecodeerWaarde(staat_.tekenset, std::string(regels_[laatste_ - 1])));
  }

  void nieuwePass() {
    regelNr_ = 0;
    personen_ = relaties_ = bronnen_ = 0;
  }

  // Checks the whole file before it creates a record, so that nothing that
  // stops the import half-way is met after the set was changed.
  void eerstePass() {
    size_t i = 0;
    GedcomRegel r;
    if (volgende(i, r)) {
      if (r.tag == "HEAD") {
        staat_.pad[0] = "HEAD";
        staat_.recordCode = "H-0";
      } else {
        staat_.fout = "Fout: Header van GEDCOM-bestand niet gevonden" + opRegel(regelNr_);
      }
    } else if (staat_.fout.empty()) {
      // Nothing at all, or only blank lines.
      staat_.fout = "GEDCOM Fout: Leeg bestand";
    }

    std::vector<NieuwRecord> nieuw;
    // A record whose cross-reference an earlier one has goes on where that
    // one left off: it gets no record of its own.
    std::unordered_set<std::string> personen;
    std::unordered_set<std::string> relaties;
    // FAMS and CHIL lines by person and family, which may stand in more
    // than one record of the file.
    std::map<std::string, int> fams;
    std::map<std::string, int> chil;
    std::string xref;
    while (staat_.fout.empty() && volgende(i, r)) {
      if (r.niveau > 0) {
        if (r.niveau == 1 && r.tag == "FAMS" && staat_.pad[0] == "INDI") ++fams[xref];
        if (r.niveau == 1 && r.tag == "CHIL" && staat_.pad[0] == "FAM") ++chil[xref];
        staat_.pad.Zet(r.niveau, r.tag);
        if (staat_.pad[r.niveau] == "HEAD-CHAR" || staat_.pad[r.niveau] == "SUBM-CHAR") tekensetWaarde_ = r.waarde;
        if (staat_.pad[r.niveau] == "HEAD-SOUR") staat_.eigenBestand = rt::Trim(r.waarde) == kEigenBron;
        continue;
      }
      staat_.pad.Zet(0, r.tag);
      xref = XrefSleutel(r.xref);
      if (r.tag == "INDI" || r.tag == "FAM") {
        bool isPersoon = r.tag == "INDI";
        if (r.xref.empty()) {
          staat_.fout = "GEDCOM Fout: " + r.tag + " zonder kruisverwijzing" + opRegel(regelNr_);
          break;
        }
        if ((isPersoon ? personen : relaties).insert(xref).second) nieuw.push_back({isPersoon, r.xref});
        if (isPersoon) {
          staat_.voortgang.Personen(++personen_);
        } else {
          staat_.voortgang.Relaties(++relaties_);
        }
      } else if (r.tag == "SOUR") {
        staat_.voortgang.Bronnen(++bronnen_);
        staat_.recordCode = "A-" + r.xref;
      } else if (r.tag == "TRLR") {
        naTrlr(i);
        break;
      } else if (r.tag == "HEAD") {
        staat_.fout = "GEDCOM Fout: bestand heeft 2 headers" + opRegel(regelNr_);
      }
    }
    int vervolgPersonen = 0;
    int vervolgRelaties = 0;
    for (const auto& [x, n] : fams) vervolgPersonen += n > 3;
    for (const auto& [x, n] : chil) vervolgRelaties += n > 15;
    for (const NieuwRecord& n : nieuw) ++(n.persoon ? aantalPersonen_ : aantalRelaties_);
    if (staat_.fout.empty()) maakRecords(nieuw, vervolgPersonen, vervolgRelaties);
    geweigerd_ = !staat_.fout.empty();
    staat_.voortgang.PassKlaar(1);
    nieuwePass();
    staat_.eigenTagsGemeld = staat_.evenGemeld = false;
  }

  void maakRecords(const std::vector<NieuwRecord>& nieuw, int vervolgPersonen, int vervolgRelaties) {
    int aantalPersonen = 0;
    for (const NieuwRecord& n : nieuw) aantalPersonen += n.persoon;
    int aantalRelaties = static_cast<int>(nieuw.size()) - aantalPersonen;
    const int personen = aantalPersonen + vervolgPersonen;
    const int relaties = aantalRelaties + vervolgRelaties;
    const int ruimtePersonen = records::kHoogsteRecordNr - staat_.laatstePersNr;
    const int ruimteRelaties = records::kHoogsteRecordNr - staat_.laatsteRelNr;
    if (personen > ruimtePersonen || relaties > ruimteRelaties) {
      staat_.fout = "Het bestand bevat meer personen of relaties dan de bestandenset kan bevatten: " +
                    aantal(personen, "persoon", "personen") + " en " + aantal(relaties, "relatie", "relaties") +
                    " (vervolgrecords meegeteld), er is plaats voor " + aantal(ruimtePersonen, "persoon", "personen") +
                    " en " + aantal(ruimteRelaties, "relatie", "relaties");
      return;
    }
    PersoonMV77 persoon;
    RelatieMV77 relatie;
    for (const NieuwRecord& n : nieuw) {
      if (n.persoon) {
        int16_t nr = ++staat_.laatstePersNr;
        staat_.personen.VoegToe(n.xref, nr);
        HM().PersNr = nr;
        if (!persoon.Nieuw(nr)) throw ImportGestopt{};
      } else {
        int16_t nr = ++staat_.laatsteRelNr;
        staat_.relaties.VoegToe(n.xref, nr);
        HM().RelNr = nr;
        if (!relatie.Nieuw(nr)) throw ImportGestopt{};
      }
    }
  }

  void tweedePass() {
    GedcomRecords records(staat_);
    size_t i = 0;
    GedcomRegel r;
    // The records met so far, by number: the record of a cross-reference met
    // before is that one's.
    std::vector<bool> personen;
    std::vector<bool> relaties;
    const auto eerder = [&](std::vector<bool>& gezien, int16_t nr) {
      const auto plek = static_cast<size_t>(nr);
      if (gezien.size() <= plek) gezien.resize(plek + 1);
      if (!gezien[plek]) {
        gezien[plek] = true;
        return;
      }
      staat_.log(staat_.recordCode +
                 " - Kruisverwijzing al gebruikt, het record is samengevoegd met het eerdere record ervan: " + r.tag +
                 " : @" + r.xref + "@");
    };
    while (volgende(i, r)) {
      notitieRecords_.Regel(r);
      staat_.pad.Zet(r.niveau, r.tag);
      if (r.niveau > 0) {
        records.Regel(r);
        continue;
      }
      records.SchrijfHuidig();
      if (auto code = recordCode(r)) staat_.recordCode = *code;
      if (r.tag == "INDI") {
        staat_.voortgang.Personen(++personen_);
        staat_.persoon = staat_.personen.ZoekEigen(r.xref);
        eerder(personen, staat_.persoon);
        records.BeginPersoon();
      } else if (r.tag == "FAM") {
        staat_.voortgang.Relaties(++relaties_);
        staat_.relatie = staat_.relaties.ZoekEigen(r.xref);
        eerder(relaties, staat_.relatie);
        records.BeginRelatie();
      } else if (r.tag == "SOUR") {
        staat_.voortgang.Bronnen(++bronnen_);
      } else if (r.tag == "TRLR") {
        break;
      }
      records.NieuwRecord();
    }
    // A file without a TRLR line still gets its last record written.
    records.SchrijfHuidig();
    records.Afronden();
    nieuwePass();
  }

  // A note whose owner cannot be read or whose remark cannot be written
  // stops the writing of notes; the pass reads on to count what was left out.
  void derdePass() {
    GedcomNotities notities(staat_, notitieRecords_);
    size_t i = 0;
    GedcomRegel r;
    auto noteerNotitiesStop = [&] {
      if (notities.Stop().empty() || !notitiesStop_.empty()) return;
      notitiesStop_ = notities.Stop();
      stopRecord_ = notities.StopRecord();
      stopRegel_ = regelNr_;
    };
    while (volgende(i, r)) {
      if (r.niveau > 0) {
        notities.Regel(r);
        noteerNotitiesStop();
        continue;
      }
      const GedcomRegel gelezen = r;
      AlsNotitie(r);
      notities.SchrijfOpenstaande();
      noteerNotitiesStop();
      notities.BeginRecord();
      staat_.pad.Zet(0, r.tag);
      if (auto code = recordCode(gelezen)) staat_.recordCode = *code;
      if (gelezen.tag == "INDI") {
        staat_.voortgang.Personen(++personen_);
        staat_.persoon = staat_.personen.ZoekEigen(gelezen.xref);
      } else if (gelezen.tag == "FAM") {
        staat_.voortgang.Relaties(++relaties_);
        staat_.relatie = staat_.relaties.ZoekEigen(gelezen.xref);
      } else if (gelezen.tag == "TRLR") {
        break;
      }
    }
    // A file without a TRLR line still gets its last note written.
    notities.SchrijfOpenstaande();
    noteerNotitiesStop();
    for (const std::string& regel : notitieRecords_.NietOpgeslagen()) staat_.log(regel);
    geschreven_ = notities.Geschreven();
    nietGeschreven_ = notities.NietGeschreven();
    naLeesfout_ = notities.NaLeesfout();
  }

  std::vector<std::string_view> regels_;
  // The first line that holds more than blanks, and one past the last.
  size_t eerste_;
  size_t laatste_;
  // The file ends without its trailer: at which line, whether that line was
  // left unread, or as which record it was read.
  bool eindeZonderTrlr_ = false;
  int32_t laatsteRegelNr_ = 0;
  bool alleenNiveau_ = false;
  std::optional<std::string> aangevuld_;
  // The first line after the trailer that holds more than blanks.
  int32_t naTrlrRegelNr_ = 0;
  std::string naTrlrRegel_;
  GedcomStaat staat_;
  NotitieRecords notitieRecords_;
  int32_t regelNr_ = 0;
  int16_t personen_ = 0;
  int16_t relaties_ = 0;
  int16_t bronnen_ = 0;
  bool geweigerd_ = false;
  // The value of the last CHAR line in the header or a submitter record,
  // which the second pass takes.
  std::optional<std::string> tekensetWaarde_;
  int aantalPersonen_ = 0;  // INDI and FAM records of the file
  int aantalRelaties_ = 0;
  // Where and why the writing of notes stopped, and the notes written and
  // left out.
  std::string notitiesStop_;
  std::string stopRecord_;
  int32_t stopRegel_ = 0;
  int geschreven_ = 0;
  int nietGeschreven_ = 0;
  int naLeesfout_ = 0;
};

std::string leesBestand(const std::string& pad) {
  int nummer = files::FreeFile();
  controleer(files::OpenInput(nummer, pad));
  std::string bytes;
  files::Error fout;
  if (long lengte = files::Lof(nummer); lengte > 0)
    fout = files::InputBytes(nummer, static_cast<size_t>(lengte), bytes);
  files::Close(nummer);
  controleer(fout);
  return bytes;
}

// The passes over the file's bytes, with their log; the closing lines.
std::vector<std::string> importeer(const std::string& bytes, GedcomVoortgang& voortgang, GedcomLog& log,
                                   int16_t laatstePersNr, int16_t laatsteRelNr, GedcomUitkomst::Soort& soort) {
  const Codering codering = CoderingVan(bytes);
  if (codering == Codering::Utf16) {
    soort = GedcomUitkomst::Soort::Geweigerd;
    return {"GEDCOM Fout: het bestand is in UTF-16 opgeslagen; sla het op als UTF-8 of ANSEL", kMislukt};
  }
  Import run(Regels(bytes), voortgang);
  run.staat().log = [&log](const std::string& regel) { log.Regel(regel); };
  run.staat().laatstePersNr = laatstePersNr;
  run.staat().laatsteRelNr = laatsteRelNr;
  run.Voer(codering, bytes);
  soort = run.Geweigerd() ? GedcomUitkomst::Soort::Geweigerd : GedcomUitkomst::Soort::Voltooid;
  return run.Slotregels();
}

// The lines of a message.
std::string samen(const std::vector<std::string>& regels) {
  std::string tekst;
  for (const std::string& regel : regels) tekst += (tekst.empty() ? "" : "\r\n") + regel;
  return tekst;
}

// The log could not be written whole (the set's disk is full, most likely):
// the whole log goes to the temporary directory, where the user can still
// read it, and the closing lines say so.
void schrijfLogInTemp(const GedcomLog& log, const files::Error& fout, std::vector<std::string>& slot,
                      std::string& logPad) {
  const std::string pad = IniClass().TempDir() + "/GEDCOM.LOG";
  const std::string regel = "Het logbestand " + logPad + " kon niet worden geschreven: " + fout.description;
  const auto metRegel = [&slot](const std::string& r) {
    std::vector<std::string> s = slot;
    s.insert(s.end() - 1, r);
    if (s.back() == kVoltooid) s.back() = kMetFoutenOvergenomen;
    return s;
  };
  const std::vector<std::string> daar = metRegel(regel + "; het staat in " + pad);
  if (const files::Error ook = log.SchrijfNaar(pad, daar); ook.failed()) {
    slot = metRegel(regel + "; ook niet in " + pad + ": " + ook.description);
    return;
  }
  slot = daar;
  logPad = pad;
}

}  // namespace

GedcomUitkomst ImporteerGedcom(const std::string& pad, GedcomVoortgang& voortgang) {
  GedcomUitkomst uitkomst;
  // The last record numbers in use, before anything is opened. A count that
  // could not be read (the record class said why) gives no number to add
  // after.
  const int16_t laatstePersNr = PersoonMV77().AantalRecords();
  const int16_t laatsteRelNr = RelatieMV77().AantalRecords();
  if (laatstePersNr < 1 || laatsteRelNr < 1) {
    uitkomst.soort = GedcomUitkomst::Soort::Gestopt;
    uitkomst.melding = kMislukt;
    uitkomst.stijl = forms::vbCritical;
    return uitkomst;
  }
  // A write that fails, in any pass or at the end, takes the whole import
  // out again.
  records::AllesOfNiets heel;
  const auto terugzetten = [&heel] {
    std::vector<std::string> over = heel.Terugzetten();
    over.push_back(over.empty() ? kMislukt : kMisluktMetResten);
    return over;
  };
  GedcomLog log;
  // A run that was taken out, with why first: the log ends as the message
  // does, so that it never passes for a run that went in; the message alone
  // tells when the log cannot say it.
  const auto gestopt = [&](std::vector<std::string> slot) {
    uitkomst.soort = GedcomUitkomst::Soort::Gestopt;
    log.Sluit(slot);
    uitkomst.melding = samen(slot);
    uitkomst.stijl = forms::vbCritical;
  };
  try {
    const std::string bytes = leesBestand(pad);
    uitkomst.logPad = IniClass().TekstDir() + "/GEDCOM.LOG";
    if (files::Error fout = log.Open(uitkomst.logPad); fout.failed()) {
      uitkomst.soort = GedcomUitkomst::Soort::Fout;
      uitkomst.fout = fout;
      uitkomst.logFout = true;
      return uitkomst;
    }
    if (const std::string fout = heel.Begin(); !fout.empty()) {
      std::vector<std::string> slot = terugzetten();
      slot.insert(slot.begin(), fout);
      gestopt(slot);
      return uitkomst;
    }
    std::vector<std::string> slot = importeer(bytes, voortgang, log, laatstePersNr, laatsteRelNr, uitkomst.soort);
    if (heel.SchrijfFout()) {
      slot = terugzetten();
    } else if (std::vector<std::string> niet = heel.Vastleggen(); !niet.empty()) {
      for (const std::string& regel : terugzetten()) niet.push_back(regel);
      slot = niet;
    }
    voortgang.PassKlaar(3);
    if (const files::Error fout = log.Sluit(slot); fout.failed()) schrijfLogInTemp(log, fout, slot, uitkomst.logPad);
    if (uitkomst.soort != GedcomUitkomst::Soort::Geweigerd && slot.back() != kVoltooid) {
      uitkomst.soort = GedcomUitkomst::Soort::Onvolledig;
    }
    uitkomst.melding = samen(slot);
    uitkomst.stijl = uitkomst.soort == GedcomUitkomst::Soort::Onvolledig                     ? forms::vbCritical
                     : uitkomst.soort == GedcomUitkomst::Soort::Geweigerd || slot.size() > 1 ? forms::vbExclamation
                                                                                             : forms::vbInformation;
  } catch (const ImportFout& f) {
    uitkomst.soort = GedcomUitkomst::Soort::Fout;
    uitkomst.fout = f.fout;
  } catch (const ImportGestopt&) {
    gestopt(terugzetten());
  }
  return uitkomst;
}

}  // namespace gedcom
