#include "exchange/GedcomImport.h"

#include <optional>
#include <string_view>
#include <vector>

#include "base/Hoofdmodule.h"
#include "settings/IniClass.h"
#include "exchange/GedcomNotities.h"
#include "exchange/GedcomRecords.h"
#include "exchange/GedcomStaat.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RecordBestand.h"
#include "records/RelatieMV77.h"

namespace gedcom {

namespace {

const char* const kVoltooid = "Importeren voltooid";
const char* const kMislukt = "Importeren mislukt: er is niets toegevoegd";
const char* const kMetFouten = "Importeren voltooid met fouten: niet alles is overgenomen";

std::string opRegel(int32_t nr) { return " op regel " + rt::CStr(nr); }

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

class Import {
 public:
  Import(std::vector<std::string_view> regels, GedcomVoortgang& v) : regels_(std::move(regels)), staat_(v) {}

  GedcomStaat& staat() { return staat_; }

  void Voer() {
    eerstePass();
    if (staat_.fout.empty()) tweedePass();
    staat_.voortgang.PassKlaar(2);
    if (staat_.fout.empty()) derdePass();
  }

  // Whether the file was refused before anything was added.
  bool Geweigerd() const { return geweigerd_; }

  // The closing lines of the log, the verdict last: each thing that went
  // wrong, or only "Importeren voltooid".
  std::vector<std::string> Slotregels() const {
    if (geweigerd_) return {staat_.fout, kMislukt};
    std::vector<std::string> regels;
    if (!staat_.fout.empty()) {
      regels.push_back(staat_.fout);
      regels.push_back("De opmerkingen zijn niet alle ingelezen: het lezen stopte" + opRegel(regelNr_));
    }
    if (!staat_.zonderPlaats.empty()) {
      regels.push_back("Plaats niet ingevuld bij " + rt::CStr(static_cast<long long>(staat_.zonderPlaats.size())) +
                       " personen of relaties (" + rt::CStr(staat_.plaatsen.Mislukt()) +
                       " keer); de eerste keer: " + staat_.plaatsen.EersteFout());
    }
    regels.push_back(regels.empty() ? kVoltooid : kMetFouten);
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
    if (!r.fout.empty()) {
      staat_.fout = r.fout + opRegel(regelNr_);
      return false;
    }
    // Deeper levels have no place in the tag path.
    if (r.niveau > kHoogsteNiveau) {
      staat_.fout = "GEDCOM Fout: Levelnummer hoger dan " + rt::CStr(kHoogsteNiveau) + opRegel(regelNr_);
      return false;
    }
    r.waarde = DecodeerWaarde(staat_.tekenset, std::move(r.waarde));
    return true;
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
    int vervolgPersonen = 0;
    int vervolgRelaties = 0;
    int fams = 0;
    int chil = 0;
    auto sluitRecordAf = [&] {
      if (staat_.pad[0] == "INDI" && fams > 3) ++vervolgPersonen;
      if (staat_.pad[0] == "FAM" && chil > 15) ++vervolgRelaties;
      fams = chil = 0;
    };
    while (staat_.fout.empty() && volgende(i, r)) {
      if (r.niveau > 0) {
        if (r.niveau == 1 && r.tag == "FAMS") ++fams;
        if (r.niveau == 1 && r.tag == "CHIL") ++chil;
        staat_.pad.Zet(r.niveau, r.tag);
        continue;
      }
      sluitRecordAf();
      staat_.pad.Zet(0, r.tag);
      if (r.tag == "INDI" || r.tag == "FAM") {
        bool isPersoon = r.tag == "INDI";
        if (r.xref.empty()) {
          staat_.fout = "GEDCOM Fout: " + r.tag + " zonder kruisverwijzing" + opRegel(regelNr_);
          break;
        }
        nieuw.push_back({isPersoon, r.xref});
        if (isPersoon) {
          staat_.voortgang.Personen(++personen_);
        } else {
          staat_.voortgang.Relaties(++relaties_);
        }
      } else if (r.tag == "SOUR") {
        staat_.voortgang.Bronnen(++bronnen_);
        staat_.recordCode = "A-" + r.xref;
      } else if (r.tag == "TRLR") {
        break;
      } else if (r.tag == "HEAD") {
        staat_.fout = "GEDCOM Fout: bestand heeft 2 headers" + opRegel(regelNr_);
      }
    }
    sluitRecordAf();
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
      staat_.fout =
          "Het bestand bevat meer personen of relaties dan de bestandenset kan bevatten: " + rt::CStr(personen) +
          " personen en " + rt::CStr(relaties) + " relaties (vervolgrecords meegeteld), er is plaats voor " +
          rt::CStr(ruimtePersonen) + " personen en " + rt::CStr(ruimteRelaties) + " relaties";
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
    while (volgende(i, r)) {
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
        records.BeginPersoon();
      } else if (r.tag == "FAM") {
        staat_.voortgang.Relaties(++relaties_);
        staat_.relatie = staat_.relaties.ZoekEigen(r.xref);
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
    nieuwePass();
  }

  void derdePass() {
    GedcomNotities notities(staat_);
    size_t i = 0;
    GedcomRegel r;
    while (staat_.fout.empty() && volgende(i, r)) {
      const GedcomRegel gelezen = r;
      AlsNotitie(r);
      if (r.niveau > 0) {
        notities.Regel(r);
        continue;
      }
      notities.SchrijfOpenstaande();
      if (!staat_.fout.empty()) break;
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
    if (staat_.fout.empty()) notities.SchrijfOpenstaande();
  }

  std::vector<std::string_view> regels_;
  GedcomStaat staat_;
  int32_t regelNr_ = 0;
  int16_t personen_ = 0;
  int16_t relaties_ = 0;
  int16_t bronnen_ = 0;
  bool geweigerd_ = false;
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
    return uitkomst;
  }
  int logNr = 0;
  try {
    const std::string bytes = leesBestand(pad);
    uitkomst.logPad = IniClass().TekstDir() + "/GEDCOM.LOG";
    logNr = files::FreeFile();
    controleer(files::OpenOutput(logNr, uitkomst.logPad));
    const auto log = [logNr](const std::string& regel) { controleer(files::PrintLine(logNr, regel)); };

    std::vector<std::string> slot;
    const Codering codering = CoderingVan(bytes);
    if (codering == Codering::Utf16) {
      slot = {"GEDCOM Fout: het bestand is in UTF-16 opgeslagen; sla het op als UTF-8 of ANSEL", kMislukt};
      uitkomst.soort = GedcomUitkomst::Soort::Geweigerd;
    } else {
      Import import(Regels(bytes), voortgang);
      import.staat().log = log;
      import.staat().laatstePersNr = laatstePersNr;
      import.staat().laatsteRelNr = laatsteRelNr;
      if (codering == Codering::Utf8Bom) {
        import.staat().tekenset = Tekenset::Utf8;
        import.staat().tekensetVast = true;
      }
      import.Voer();
      slot = import.Slotregels();
      uitkomst.soort = import.Geweigerd()         ? GedcomUitkomst::Soort::Geweigerd
                       : slot.back() == kVoltooid ? GedcomUitkomst::Soort::Voltooid
                                                  : GedcomUitkomst::Soort::Onvolledig;
    }
    for (const std::string& regel : slot) log(regel);
    voortgang.PassKlaar(3);
    controleer(files::Close(logNr));
    logNr = 0;
    uitkomst.melding.clear();
    for (const std::string& regel : slot) uitkomst.melding += (uitkomst.melding.empty() ? "" : "\r\n") + regel;
    uitkomst.stijl = uitkomst.soort == GedcomUitkomst::Soort::Voltooid    ? forms::vbInformation
                     : uitkomst.soort == GedcomUitkomst::Soort::Geweigerd ? forms::vbExclamation
                                                                          : forms::vbCritical;
  } catch (const ImportFout& f) {
    uitkomst.soort = GedcomUitkomst::Soort::Fout;
    uitkomst.fout = f.fout;
  } catch (const ImportGestopt&) {
    uitkomst.soort = GedcomUitkomst::Soort::Gestopt;
  }
  if (logNr != 0) files::Close(logNr);
  return uitkomst;
}

}  // namespace gedcom
