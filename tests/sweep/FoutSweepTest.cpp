// A short piece of a user's work (settings read, a set made, persons, a
// place, a relation, a child, the user's data saved in its dialog, the
// contact-service export, remarks added, changed and removed, a family of
// sixteen whose child moves, a person and a relation saved from their edit
// windows, the counters repaired, a remark saved from its editor, another
// person, the export again, settings rewritten) run once for every read and
// every write of the file layer, with that one failing. Whatever fails,
// nothing crashes, nothing that was there before is lost, the counters of
// the files still cover every record in use, the settings file is a whole
// one that still holds the user's settings, the export's two files are the
// old pair or the new one, and an export that says it is done wrote what an
// undisturbed one writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "contact_export/ExpTRX.h"
#include "entry/WijzigOpm.h"
#include "entry/WijzigPersoon.h"
#include "entry/WijzigRelatie.h"
#include "repair/CorrOpmAdm.h"
#include "repair/CorrPrsAdm.h"
#include "repair/CorrRelAdm.h"
#include "settings/IniClass.h"
#include "settings/dialogs/IniGebruiker.h"
#include "tables/Huwtabel.h"
#include "tables/TabelLezen.h"
#include "tables/TabelSchrijven.h"
#include "tables/VerplaatsKind.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/End.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "shell/BestandenSet.h"
#include "sweep/RecordBytes.h"
#include "support/Bevestiger.h"
#include "support/IniFixture.h"
#include "support/TRXBestanden.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using files::faults::Op;

using testsupport::Bevestiger;

constexpr const char* kSet = "FAMILIE";
const std::string kSetMap = std::string("DATA/") + kSet + "/";

struct BestandSoort {
  std::string naam;
  size_t lengte;
};
const BestandSoort kBestanden[] = {
    {"FAMILIE.PRS", 128},
    {"FAMILIE.RLT", 64},
    {"FAMILIE.OPM", 96},
    {"FAMILIE.PLT", 27},
};
enum { kPrs, kRlt, kOpm, kPlt };

// The contact-service export's files: sender, series and log.
const char* const kContactBestanden[] = {"TEKST/CONTACT.INZ", "TEKST/CONTACT.FAM", "TEKST/TRX.LOG"};
enum { kInz, kFam, kLog };
constexpr const char* kExportVoltooid = "Export voltooid";

// The program directory as it stands at a moment: the four record files, the
// settings file and the export's files.
struct Stand {
  std::string bestand[4];
  std::string ini;
  std::string contact[3];
};

using sweep::aantalRecords;
using sweep::getal;
using sweep::record;

// A record that holds nothing: what Nieuw writes, or a gap.
bool isLeeg(const std::string& record) { return record.find_first_not_of(std::string(" \0", 2)) == std::string::npos; }

// The remark editor's way of storing a remark: it asks the records of the
// ten lines of the owner's first remark of the category and hands them over
// with the new texts (fewer texts remove lines, none the remark).
void schrijfOpmerking(int16_t persoon, int16_t relatie, int16_t rubriek, std::vector<std::string> regels) {
  int16_t opmRecord = 0, opmCode = 0;
  if (persoon != 0) {
    PersoonMV77 p;
    if (!p.Lees(persoon)) return;
    opmRecord = p.OpmRecord();
    opmCode = p.OpmCode();
  } else {
    RelatieMV77 r;
    if (!r.Lees(relatie)) return;
    opmRecord = r.OpmRecord();
    opmCode = r.OpmCode();
  }
  OpmMV77 opm;
  OpmRegelRecords records{};
  int16_t vorige = 0;
  for (int k = 0; k < 10; ++k) {
    int16_t voor = 0;
    opm.OpmRecordNr(opmCode, opmRecord, rubriek, static_cast<int16_t>(k + 1), records[k], voor, 0);
    if (records[k] < 0) return;  // a chain that cannot be read: the editor does not open
    if (k == 0) vorige = voor;
  }
  OpmTekstRegels tekst;
  for (size_t k = 0; k < regels.size(); ++k) tekst[k] = regels[k];
  opm.SchrijfOpmerking(tekst, records, vorige, persoon, relatie, opmRecord, 1, rubriek);
}

// A new person at the counted end, as the person edit window makes one.
void nieuwePersoon(const std::string& voornaam, const std::string& achternaam, const std::string& geslacht,
                   const std::string& geboren = "") {
  PersoonMV77 p;
  int16_t aantal = p.AantalRecords();
  if (aantal < 1) return;
  auto nr = static_cast<int16_t>(aantal + 1);
  if (!p.Nieuw(nr)) return;
  p.Zet("Voornaam", voornaam);
  p.Zet("Achternaam", achternaam);
  p.Zet("Geslacht", geslacht);
  if (!geboren.empty()) {
    p.Zet("GebDatum", geboren);
    p.Zet("GebPlaats", "2");  // Leiden
  }
  HM().PersNr = nr;
  p.Schrijf();
}

// The user's data as the settings dialog stores it.
void gebruikerOpgeslagen() {
  IniGebruiker& dialoog = forms::get<IniGebruiker>();
  dialoog.PWRLidTekst.SetText("123456");
  dialoog.WoonplaatsTekst.SetText("Leiden");
  dialoog.OKButton.Press();
}

// The contact-service export as the menu starts it once its parameters are
// accepted; the service's tables lie in TRXDATA.
void contactExport() {
  IniClass ini;
  ini.IniZet("TRX", "Data", files::JoinPath(files::ProgramDir(), "TRXDATA"));
  ini.IniZet("TRX", "GebPlaatsKind", "J");
  forms::get<ExpTRX>().Show(forms::vbModal);
}

void maakSet() {
  SetPaden paden = PadenVanSet(kSet);
  IniClass ini;
  if (!MaakMap(ini.DataDir()) || !MaakMap(paden.map) || !MaakMap(paden.tekst)) return;
  if (!OpenRecordBestanden(paden, Plaatsbestand::AlleenEigen)) return;
  HM().ActieveSetNaam = kSet;
  ini.IniZet("Sets", "Set2", std::string(kSet) + ",Familie Jansen");
  ini.IniZet("Systeem", "Set", kSet);
  ini.IniSchrijf();
}

// One field of a record set as a user's edit would leave it.
template <class Record>
void zetVeld(int16_t Hoofdmodule::*nummer, int16_t nr, const std::string& veld, const std::string& waarde) {
  Record record;
  if (!record.Lees(nr)) return;
  record.Zet(veld, waarde);
  HM().*nummer = nr;
  record.Schrijf();
}

// An edit window opened on the record the shared state names, changed and
// saved; it may have closed itself on opening.
template <class Venster, class Wijzig>
void bewaar(Wijzig wijzig) {
  Venster& venster = forms::get<Venster>();
  if (forms::isLoaded<Venster>() && venster.Opslaan.Enabled()) {
    wijzig(venster);
    venster.Opslaan.Press();
  }
  forms::UnloadAll();
}

// A counter repair opened and confirmed with the counts it found.
template <class Venster>
void herstelTeller() {
  Venster& venster = forms::get<Venster>();
  if (forms::isLoaded<Venster>()) venster.Show();
  if (forms::isLoaded<Venster>()) venster.OKButton.Press();
  forms::UnloadAll();
}

struct Handeling {
  const char* naam;
  std::function<void()> doe;
};

// The scripted work; each step is one thing the user does. After a failure
// the user stops and ends the program (the last step).
const std::vector<Handeling>& Werk() {
  static const std::vector<Handeling> werk = {
      {"settings read", [] { IniClass().IniLees(); }},
      {"set made", maakSet},
      {"man added", [] { nieuwePersoon("Jan", "Jansen", "M"); }},
      {"woman added", [] { nieuwePersoon("Maria", "de Vries", "V"); }},
      {"place added", [] { PlaatsMV77().Nr("Leiden", 0, "ZH", 1); }},
      {"relation made", [] { MaakRelatie(2, 3); }},
      {"child added",
       [] {
         nieuwePersoon("Kees", "Jansen", "M", "  -  -1880");
         VerplaatsKind(4, 0, 2);
       }},
      {"user's data saved", gebruikerOpgeslagen},
      {"contact export", contactExport},
      {"remark of two lines",
       [] {
         schrijfOpmerking(2, 0, 4, {"geboren in Leiden", "volgens de doopakte"});
       }},
      {"remark of the woman", [] { schrijfOpmerking(3, 0, 1, {"ook de Vries"}); }},
      {"remark of the relation",
       [] {
         schrijfOpmerking(0, 2, -8, {"huwelijk te Leiden", "twee getuigen"});
       }},
      {"second remark of the man", [] { schrijfOpmerking(2, 0, 2048, {"timmerman"}); }},
      {"remark lengthened",
       [] {
         schrijfOpmerking(2, 0, 4, {"geboren te Leiden", "volgens de doopakte", "nagezien in 1990"});
       }},
      {"remark shortened", [] { schrijfOpmerking(2, 0, 4, {"geboren te Leiden"}); }},
      {"remark removed", [] { schrijfOpmerking(2, 0, 4, {}); }},
      {"a family of sixteen",
       [] {
         Kindtab kinderen{};
         int16_t aantal = 0;
         if (!LeesKindtab(2, kinderen, aantal)) return;
         for (int k = 2; k <= 16; ++k) kinderen[k] = static_cast<int16_t>(100 + k);
         SchrijfKindtab(2, kinderen);
       }},
      {"child moved to the man's second relation",
       [] {
         int16_t tweede = MaakRelatie(2, 0);
         if (tweede != 0) VerplaatsKind(4, 2, tweede);
       }},
      {"places of birth and marriage",
       [] {
         zetVeld<PersoonMV77>(&Hoofdmodule::PersNr, 2, "GebPlaats", "10002");
         zetVeld<RelatieMV77>(&Hoofdmodule::RelNr, 2, "WHuwPlaats", "20002");
       }},
      {"person saved",
       [] {
         HM().PersNr = 2;
         bewaar<WijzigPersoon>([](WijzigPersoon& w) { w.VoorNm.SetText("Johannes"); });
       }},
      {"relation saved",
       [] {
         HM().RelNr = 2;
         bewaar<WijzigRelatie>([](WijzigRelatie& w) { w.WetHuwDatum.SetText("12-05-1900"); });
       }},
      {"counters repaired",
       [] {
         herstelTeller<CorrPrsAdm>();
         herstelTeller<CorrRelAdm>();
         herstelTeller<CorrOpmAdm>();
       }},
      {"remark saved as it was",
       [] {
         Hoofdmodule& hm = HM();
         hm.PersNr = 2;
         hm.OpmVeldCode = 2048;
         hm.OpmKop = ">> Beroep";
         hm.OpmRegelStart = 0;
         bewaar<WijzigOpm>([](WijzigOpm&) {});
       }},
      {"another Jansen added", [] { nieuwePersoon("Anna", "Jansen", "V", "  -  -1884"); }},
      {"contact export again", contactExport},
      {"settings read and rewritten",
       [] {
         IniClass().IniLees();
         IniClass().IniSchrijf();
       }},
      {"program ended",
       [] {
         IniClass ini;
         ini.IniZet("Scherm", "MainX", "1200");
         ini.IniSchrijf();
       }},
  };
  return werk;
}

// How many reads and writes the file layer has made, learnt through its
// fault hook: a failure set far ahead is counted down by every operation, so
// how far it still is tells how many came since it was set.
class StapTeller {
 public:
  explicit StapTeller(Op op) : op_(op) { files::faults::FailNth(op_, kVer, files::kDeviceIoError); }

  int sindsVorige() {
    int over = 1;
    while (!files::faults::Check(op_, "")) ++over;
    files::faults::FailNth(op_, kVer, files::kDeviceIoError);
    return kVer - over;
  }

 private:
  static constexpr int kVer = 20000;
  Op op_;
};

// The sweep is cut into parts that run side by side: part k fails every
// kDelen-th step from step k on.
constexpr int kDelen = 4;

class FoutSweep : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // Every run makes and removes a data set; a file system in memory, where
    // there is one, keeps that quick.
    if (fs::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
    dir_ = std::make_unique<testsupport::TempDir>();
    // The export's log carries the time of the run.
    rt::FixClock({2026, 3, 4, 5, 6, 7});
    fs::create_directory(*dir_ / "TRXDATA");
    dir_->write("TRXDATA/TRXPLT!!.DBF",
                testsupport::TRXPlaatsenBestand({testsupport::TRXPlaats("Leiden", "ZH", "NL")}));
    dir_->write("TRXDATA/TRXPRV!!.DBF",
                testsupport::TRXProvinciesBestand({testsupport::TRXCodeNaam("ZH", "Zuid-Holland")}));
    dir_->write("TRXDATA/TRXLND!!.DBF", testsupport::TRXLandenBestand({testsupport::TRXCodeNaam("NL", "Nederland")}));
    gebruiker_ = std::make_unique<Bevestiger>();
    forms::SetBackend(gebruiker_.get());
    maakBeginInstellingen();
  }
  void TearDown() override {
    files::CloseAll();
    files::faults::Clear();
    forms::UnloadAll();
    forms::SetBackend(nullptr);
    rt::UseSystemClock();
  }

  // The user's own settings file: written by the program, with the user's
  // name and an older set, so that a rewrite from defaults would show.
  void maakBeginInstellingen() {
    HM() = Hoofdmodule{};
    IniClass ini;
    ini.IniLees();  // no file yet: written from the defaults after the question
    ini.IniZet("Gebruiker", "Naam", "Gebruiker van het program");
    ini.IniZet("Sets", "Set1", "OUD,Vorige set");
    ini.IniSchrijf();
    beginIni_ = dir_->read("MORIVANT.INI");
    ASSERT_NE(beginIni_.find("\r\nSet1=OUD,Vorige set\r\n"), std::string::npos);
  }

  void zetTerug() {
    files::CloseAll();
    forms::UnloadAll();
    HM() = Hoofdmodule{};
    std::error_code genegeerd;
    fs::remove_all(*dir_ / "DATA", genegeerd);
    fs::remove(*dir_ / "MV77_INI.BAK", genegeerd);
    for (const std::string& naam : testsupport::KladBestanden(dir_->path())) fs::remove(*dir_ / naam, genegeerd);
    dir_->write("MORIVANT.INI", beginIni_);
    gebruiker_->meldingen.clear();
  }

  Stand stand() const {
    Stand s;
    for (int i = 0; i < 4; ++i) s.bestand[i] = dir_->read(kSetMap + kBestanden[i].naam);
    s.ini = dir_->read("MORIVANT.INI");
    for (int i = 0; i < 3; ++i) s.contact[i] = dir_->read(kSetMap + kContactBestanden[i]);
    return s;
  }

  // Runs the steps from 0 up to and including `laatste`, then ends the
  // program as the user would; false when the program ended by itself.
  bool speel(size_t laatste) {
    const auto& werk = Werk();
    try {
      for (size_t i = 0; i <= laatste; ++i) werk[i].doe();
      if (laatste + 1 < werk.size()) werk.back().doe();
    } catch (const forms::ProgramEnd&) {
      return false;
    }
    return true;
  }

  // What a run left behind that it must not have; empty when all is well.
  using Bevindingen = std::vector<std::string>;

  // The settings file must be whole (every section, up to the last line a
  // rewrite makes) and hold what the user had set.
  void controleerIni(Bevindingen& fout) const {
    std::string ini = dir_->read("MORIVANT.INI");
    auto secties = [](const std::string& tekst) {
      std::vector<std::string> lijst;
      for (size_t b = tekst.find("\r\n["); b != std::string::npos; b = tekst.find("\r\n[", b + 1)) {
        lijst.push_back(tekst.substr(b + 2, tekst.find("\r\n", b + 2) - b - 2));
      }
      return lijst;
    };
    std::string slot = beginIni_.substr(beginIni_.rfind("\r\n", beginIni_.size() - 3));
    if (secties(ini) != secties(beginIni_) || ini.size() < slot.size() ||
        ini.compare(ini.size() - slot.size(), slot.size(), slot) != 0) {
      fout.push_back("the settings file is not whole");
    }
    for (const char* regel : {"Naam=Gebruiker van het program", "Set1=OUD,Vorige set"}) {
      if (ini.find(std::string("\r\n") + regel + "\r\n") == std::string::npos) {
        fout.push_back(std::string("the user's setting ") + regel + " is lost");
      }
    }
  }

  // Every record of `voor` is still there, each byte as it was before the
  // step or as the step meant to make it, and a record that held something
  // is whole: all as it was or all as meant, never part of each (a line
  // with its old text and its new link). A free remark line may be taken
  // for a new line that fails half-way: nothing refers to it then. The
  // administration records are checked by their counters.
  void controleerRecords(const Stand& voor, const Stand& bedoeld, Bevindingen& fout) const {
    Stand na = stand();
    for (int i = 0; i < 4; ++i) {
      const BestandSoort& soort = kBestanden[i];
      for (int nr = 2; nr <= aantalRecords(voor.bestand[i], soort.lengte); ++nr) {
        std::string oud = record(voor.bestand[i], soort.lengte, nr);
        std::string nieuw = record(bedoeld.bestand[i], soort.lengte, nr);
        std::string nu = record(na.bestand[i], soort.lengte, nr);
        bool goed = nu.size() == oud.size();
        for (size_t b = 0; goed && b < nu.size(); ++b)
          goed = nu[b] == oud[b] || (b < nieuw.size() && nu[b] == nieuw[b]);
        const bool hieldIets = i == kOpm ? getal(oud, 0) != 0 : !isLeeg(oud);
        if (!goed) {
          fout.push_back("record " + std::to_string(nr) + " of " + soort.naam + " lost its bytes");
        } else if (hieldIets && nu != oud && nu != nieuw) {
          fout.push_back("record " + std::to_string(nr) + " of " + soort.naam + " is part old, part new");
        }
      }
    }
    controleerTellers(na, fout);
  }

  // The sender and series files are the pair before the step or the pair
  // the step meant to write, never one of each; an export that says it is
  // done wrote that pair and its log as an undisturbed one does.
  // exportKlaar: every export up to the step said it was done, as in the
  // undisturbed work.
  void controleerContact(const Stand& voor, const Stand& bedoeld, bool exportKlaar, Bevindingen& fout) const {
    Stand na = stand();
    auto paar = [](const Stand& s) { return std::make_pair(s.contact[kInz], s.contact[kFam]); };
    if (paar(na) != paar(voor) && paar(na) != paar(bedoeld)) {
      fout.push_back("the sender and series files are neither the old pair nor the new one");
    }
    if (exportKlaar && (paar(na) != paar(bedoeld) || na.contact[kLog] != bedoeld.contact[kLog])) {
      fout.push_back("the export says it is done but wrote other files than an undisturbed one");
    }
  }

  int aantalVoltooid() const {
    const auto& meldingen = gebruiker_->meldingen;
    return static_cast<int>(std::count(meldingen.begin(), meldingen.end(), kExportVoltooid));
  }

  static void controleerTellers(const Stand& na, Bevindingen& fout) {
    // Persons, relations and places count their data records; whatever lies
    // beyond the counted end is free to be overwritten, so it must hold nothing.
    const size_t tellerPositie[] = {55, 0, 0, 0};
    for (int i : {kPrs, kRlt, kPlt}) {
      const BestandSoort& soort = kBestanden[i];
      const std::string& bestand = na.bestand[i];
      if (bestand.empty()) continue;
      int teller = i == kPlt ? static_cast<uint16_t>(getal(bestand, 0)) : getal(bestand, tellerPositie[i]);
      for (int nr = teller + 2; nr <= aantalRecords(bestand, soort.lengte); ++nr) {
        if (!isLeeg(record(bestand, soort.lengte, nr))) {
          fout.push_back(soort.naam + " counts " + std::to_string(teller) + " records but record " +
                         std::to_string(nr) + " is in use");
        }
      }
    }
    const std::string& opm = na.bestand[kOpm];
    if (opm.size() < 96) return;
    int totaal = getal(opm, 0), inGebruik = getal(opm, 2), eersteLege = getal(opm, 4);
    int gebruikt = 0;
    for (int nr = 2; nr <= aantalRecords(opm, 96); ++nr) {
      if (getal(record(opm, 96, nr), 0) == 0) continue;
      ++gebruikt;
      if (nr > totaal) fout.push_back("remark line " + std::to_string(nr) + " lies beyond the counted records");
    }
    if (inGebruik < gebruikt) fout.push_back("fewer remark lines counted in use than there are");
    if (eersteLege < 2 || (eersteLege <= aantalRecords(opm, 96) && getal(record(opm, 96, eersteLege), 0) != 0)) {
      fout.push_back("the first free remark record " + std::to_string(eersteLege) + " is in use");
    }
  }

  std::unique_ptr<testsupport::TempDir> dir_;
  std::unique_ptr<Bevestiger> gebruiker_;
  std::string beginIni_;
};

TEST_P(FoutSweep, NoSingleFailedReadOrWriteLosesData) {
  auto begin = std::chrono::steady_clock::now();
  const auto& werk = Werk();

  // The work without failures: the state before and after every step, and
  // how many reads and writes each step makes.
  zetTerug();
  std::vector<Stand> standen{stand()};
  std::map<Op, std::vector<int>> totNa;  // reads or writes up to the end of each step
  std::vector<int> voltooidTotNa;        // exports done up to the end of each step
  {
    StapTeller lezen(Op::Read), schrijven(Op::Write);
    int gelezen = 0, geschreven = 0;
    for (const Handeling& h : werk) {
      h.doe();
      standen.push_back(stand());
      totNa[Op::Read].push_back(gelezen += lezen.sindsVorige());
      totNa[Op::Write].push_back(geschreven += schrijven.sindsVorige());
      voltooidTotNa.push_back(aantalVoltooid());
    }
    files::faults::Clear();
  }
  ASSERT_EQ(gebruiker_->meldingen, (std::vector<std::string>{kExportVoltooid, kExportVoltooid}))
      << "the work itself fails";
  auto na = [&](const std::string& naam) {
    size_t i = 0;
    while (werk[i].naam != naam) ++i;
    return standen[i + 1];
  };
  ASSERT_FALSE(na("contact export").contact[kFam].empty());
  ASSERT_NE(na("contact export").contact[kFam], na("contact export again").contact[kFam])
      << "the second export must write another series file than the first";
  ASSERT_NE(stand().ini.find("\r\nSet2=FAMILIE,Familie Jansen\r\n"), std::string::npos);
  Bevindingen zonderFouten;
  controleerTellers(stand(), zonderFouten);
  ASSERT_TRUE(zonderFouten.empty()) << zonderFouten.front();

  std::vector<std::string> fout;
  int gesweept = 0;
  int volgnummer = 0;
  for (Op op : {Op::Read, Op::Write}) {
    const std::vector<int>& grenzen = totNa[op];
    size_t stap = 0;
    for (int n = 1; n <= grenzen.back(); ++n) {
      while (grenzen[stap] < n) ++stap;
      if (volgnummer++ % kDelen != GetParam()) continue;
      zetTerug();
      files::faults::FailNth(op, n, op == Op::Read ? files::kDeviceIoError : files::kDiskFull);
      speel(stap);
      files::faults::Clear();
      files::CloseAll();
      ++gesweept;

      Bevindingen bevindingen;
      const auto& meldingen = gebruiker_->meldingen;
      if (std::all_of(meldingen.begin(), meldingen.end(), [](const std::string& m) { return m == kExportVoltooid; })) {
        // A failure that may pass unreported (a temporary file that could not
        // be removed) must have changed nothing.
        Stand na = stand();
        for (int i = 0; i < 4; ++i) {
          if (na.bestand[i] != standen[stap + 1].bestand[i]) {
            bevindingen.push_back("an unreported failure changed " + kBestanden[i].naam);
          }
        }
        for (int i = 0; i < 3; ++i) {
          if (na.contact[i] != standen[stap + 1].contact[i]) {
            bevindingen.push_back(std::string("an unreported failure changed ") + kContactBestanden[i]);
          }
        }
      }
      controleerRecords(standen[stap], standen[stap + 1], bevindingen);
      controleerIni(bevindingen);
      controleerContact(standen[stap], standen[stap + 1], aantalVoltooid() == voltooidTotNa[stap], bevindingen);
      for (const std::string& b : bevindingen) {
        fout.push_back(std::string(op == Op::Read ? "read " : "write ") + std::to_string(n) + " failing (" +
                       werk[stap].naam + "): " + b);
      }
    }
  }
  auto duur = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  std::cout << "swept " << gesweept << " of " << totNa[Op::Read].back() << " reads and " << totNa[Op::Write].back()
            << " writes in " << duur.count() << " ms\n";
  std::string lijst;
  for (size_t i = 0; i < fout.size() && i < 30; ++i) lijst += fout[i] + "\n";
  EXPECT_TRUE(fout.empty()) << fout.size() << " findings, the first ones:\n" << lijst;
}

INSTANTIATE_TEST_SUITE_P(Delen, FoutSweep, ::testing::Range(0, kDelen));

}  // namespace
