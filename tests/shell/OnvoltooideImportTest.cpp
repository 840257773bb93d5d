// An import cut short by a kill, in each of its three passes and while its
// administration records are written, is taken out when the set is opened
// again: the four files byte for byte as before the import, the user told
// once, the note gone; a second opening says nothing. The central place
// file that several sets share is taken out by whichever set opens it
// first, and never loses what another set added after the kill. A note
// that cannot be used is not acted on, and a take-out that fails keeps the
// set closed and the note for the next opening.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "exchange/ImpGedcom.h"
#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "records/ImportNotitie.h"
#include "records/PlaatsMV77.h"
#include "shell/BestandenSet.h"
#include "shell/Main.h"
#include "support/AnderProgramma.h"
#include "support/Bevestiger.h"
#include "support/ShellFixture.h"

namespace {

namespace fs = std::filesystem;
using files::faults::Op;
using headless::ChooseMenu;
using headless::Click;
using headless::Pick;
using testsupport::Melding;

const std::vector<std::string> kProef = {"DATA/PROEF/PROEF.PRS", "DATA/PROEF/PROEF.RLT", "DATA/PROEF/PROEF.OPM",
                                         "DATA/PROEF/PROEF.PLT"};
const char* const kNotitie = "DATA/PROEF/PROEF.IMP";
const char* const kCentraal = "DATA/PLAATS.PLT";
const char* const kCentraleNotitie = "DATA/PLAATS.IMP";
const char* const kUitgehaald =
    "Een import in de bestandenset PROEF is niet afgemaakt en is er weer uitgehaald: de bestanden zijn zoals ze "
    "voor de import waren";

// What an opening tells of an import taken out of the files its note names,
// none of them a place file (as `bestanden` says): its places, if any, are
// in the central place file, and stay.
std::string uitgehaaldZonderPlaatsen(const std::string& set, const std::string& bestanden) {
  return "Een import in de bestandenset " + set + " is niet afgemaakt en is er weer uitgehaald: " + bestanden +
         "; de plaatsen die de import aan het centrale plaatsbestand toevoegde, blijven daar staan als plaatsen die "
         "geen record noemt";
}
const char* const kPersonenTerug = "PROEF.PRS is zoals het voor de import was";

// Persons with a birth place of their own and a note of two lines; every
// three of them a family: husband, wife and child.
std::string gedcom(int personen, int eerste) {
  std::string tekst = "0 HEAD\n1 CHAR ANSI\n";
  for (int i = eerste; i < eerste + personen; ++i) {
    const int rol = (i - eerste) % 3;
    const std::string gezin = "@F" + std::to_string(i - rol) + "@";
    tekst += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Persoon" + std::to_string(i) + " /Achter" +
             std::to_string(i % 7) + "/\n1 SEX " + (rol == 1 ? "F" : "M") + "\n1 BIRT\n2 DATE " +
             std::to_string(1 + i % 28) + " MAR " + std::to_string(1800 + i) + "\n2 PLAC Plaats" + std::to_string(i) +
             "\n1 NOTE Notitie over persoon " + std::to_string(i) + "\n2 CONT met een tweede regel\n1 " +
             (rol == 2 ? "FAMC " : "FAMS ") + gezin + "\n";
    if (rol == 2) {
      tekst += "0 " + gezin + " FAM\n1 HUSB @I" + std::to_string(i - 2) + "@\n1 WIFE @I" + std::to_string(i - 1) +
               "@\n1 CHIL @I" + std::to_string(i) + "@\n1 MARR\n2 DATE 1850\n";
    }
  }
  return tekst + "0 TRLR\n";
}

// A record file's name, whatever the letter case of its extension.
bool isRecordbestand(const std::string& pad) {
  std::string ext = pad.substr(pad.size() < 4 ? 0 : pad.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* record : {".PRS", ".RLT", ".OPM", ".PLT"}) {
    if (ext == record) return true;
  }
  return false;
}

// PROEF's own files and the central place file.
const std::vector<std::string> kMetCentraal = {kProef[0], kProef[1], kProef[2], kCentraal};

// The question of an opening about the notes it cannot use, each with why;
// Enter answers No.
Melding vraag(const std::vector<std::pair<std::string, std::string>>& notities, const std::string& set = "PROEF") {
  std::string tekst;
  for (const auto& [notitie, reden] : notities) {
    tekst += "De importnotitie " + files::SystemPath(notitie) + " kan niet worden gebruikt: " + reden + "\r";
  }
  return {
      tekst +
          "Een import die niet is afgemaakt, kan nog in de bestanden staan; ze zijn niet veranderd.\rBestandenset " +
          set + " openen zoals hij is?",
      forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2};
}

// What an opening that cannot look at a note tells.
std::string nietGelezen(const std::string& notitie, int fout) {
  return "De importnotitie " + files::SystemPath(notitie) + " kon niet worden gelezen (" + files::Description(fout) +
         ")\rDe bestandenset PROEF is niet geopend: bij het volgende openen wordt het opnieuw geprobeerd";
}

class OnvoltooideImport : public testsupport::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    zetActief("PROEF");
    fs::create_directories(dir / "DATA/PROEF/TEKST");
    fs::create_directories(dir / "DATA/ANDER/TEKST");
    dir.write("KLEIN.GED", gedcom(6, 1000));
    dir.write("IN.GED", gedcom(60, 1));
  }

  void zetActief(const std::string& set, const std::string& data = "DATA") {
    dir.write("MORIVANT.INI", "[Systeem]\r\nSet=" + set + "\r\nData=" + data + "\r\nTempdir=TEMP\r\n\r\n[Sets]\r\n" +
                                  "Set1=PROEF,Proefset\r\nSet2=ANDER,Een andere\r\n");
  }

  // PROEF and ANDER without a place file of their own, on the central one.
  static void opHetCentralePlaatsbestand() {
    for (const char* plt : {"PROEF.PLT", "ANDER.PLT"}) {
      files::faults::FailOnFile(plt, Op::Open, files::kPermissionDenied);
    }
  }

  // The program started: the recorded set is opened on the way.
  void start() {
    files::CloseAll();
    HM() = Hoofdmodule{};
    forms::UnloadAll();
    Main();
  }

  std::vector<std::string> lees(const std::vector<std::string>& namen) const {
    std::vector<std::string> inhoud;
    for (const std::string& naam : namen) inhoud.push_back(dir.read(naam));
    return inhoud;
  }

  // The import as the user starts it, for a user who acknowledges every
  // message.
  std::vector<std::string> importeer(const std::string& naam) {
    testsupport::Bevestiger gebruiker;
    forms::SetBackend(&gebruiker);
    ImpGedcom& venster = forms::get<ImpGedcom>();
    venster.Bestandsnaam.SetText(dir / naam);
    venster.OKButton.SetEnabled(true);
    venster.OKButton.Press();
    forms::SetBackend(&backend);
    return gebruiker.meldingen;
  }

  // The set as it is started on, with what a small import put in it.
  void vul() {
    start();
    ASSERT_EQ(importeer("KLEIN.GED"), std::vector<std::string>{"Importeren voltooid"});
    files::CloseAll();
  }

  // The set's files with the whole import of IN.GED in them, as a backup
  // made after it holds them.
  std::vector<std::string> metImport() {
    start();
    EXPECT_EQ(importeer("IN.GED"), std::vector<std::string>{"Importeren voltooid"});
    files::CloseAll();
    return lees(kProef);
  }

  // The record-file writes of an undisturbed import of IN.GED, as this
  // program makes them: in which pass, and whether the person file's
  // administration record (the first written at the end) is on the disk.
  struct Schrijven {
    int pass;
    bool admin;
  };
  std::vector<Schrijven> schrijfwerk(const std::vector<std::string>& namen) {
    const std::vector<std::string> voor = lees(namen);
    start();
    std::vector<Schrijven> werk;
    files::faults::Watch([&](Op op, const std::string& pad) {
      if (op == Op::Write && isRecordbestand(pad)) werk.push_back({pass(), adminGeschreven(namen[0], voor[0])});
    });
    EXPECT_EQ(importeer("IN.GED"), std::vector<std::string>{"Importeren voltooid"});
    files::faults::Watch(nullptr);
    files::CloseAll();
    for (size_t i = 0; i < namen.size(); ++i) dir.write(namen[i], voor[i]);
    return werk;
  }

  // The points to kill the import at: in the middle of each pass, and
  // once the person file's administration record is written.
  static std::vector<std::pair<std::string, size_t>> punten(const std::vector<Schrijven>& werk) {
    std::vector<std::pair<std::string, size_t>> p;
    for (int pass = 1; pass <= 3; ++pass) {
      std::vector<size_t> in;
      for (size_t i = 0; i < werk.size(); ++i) {
        if (werk[i].pass == pass && !werk[i].admin) in.push_back(i);
      }
      if (!in.empty()) p.emplace_back("pass " + std::to_string(pass), in[in.size() / 2]);
    }
    for (size_t i = 0; i < werk.size(); ++i) {
      if (werk[i].admin) {
        p.emplace_back("the administration records", i);
        break;
      }
    }
    return p;
  }

  // Another program, started on the recorded set, imports IN.GED and is
  // killed at its `bij`-th record-file write.
  void importeerEnDood(size_t bij) {
    size_t n = 0;
    importeerEnDood(
        [&](Op op, const std::string& pad) { return op == Op::Write && isRecordbestand(pad) && n++ == bij; });
  }

  // The same, killed at the first file operation `hier` names.
  void importeerEnDood(const std::function<bool(Op, const std::string&)>& hier) {
    files::CloseAll();
    const pid_t kind = ::fork();
    if (kind == 0) {
      start();
      files::faults::Watch([&](Op op, const std::string& pad) {
        if (hier(op, pad)) ::kill(::getpid(), SIGKILL);
      });
      importeer("IN.GED");
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the import was not killed: " << status;
  }

  int pass() {
    ImpGedcom& venster = forms::get<ImpGedcom>();
    return 1 + venster.Pass1box.Value() + venster.Pass2box.Value();
  }

  bool adminGeschreven(const std::string& personen, const std::string& voor) const {
    return dir.read(personen).substr(0, 128) != voor.substr(0, 128);
  }

  // An opening that tells one thing.
  void startMetMelding() {
    backend.AnswerMessage(forms::vbOK);
    start();
  }

  // An opening that asks the user whether to open the set as it is (the
  // question `gevraagd`), answered with `antwoord`. It must not wait on
  // anything.
  void startMetVraag(const Melding& gevraagd, int antwoord, const std::string& set = "PROEF") {
    backend.AnswerMessage(antwoord);
    ::alarm(30);
    start();
    ::alarm(0);
    EXPECT_EQ(meldingen(), std::vector<Melding>{gevraagd});
    EXPECT_EQ(HM().ActieveSetNaam, antwoord == forms::vbYes ? set : kGeenSetActief);
  }

  // A note for the set's person file as it is now, as anyone can write one
  // (its check sum is no secret): its name, its identity, a length of one
  // record and its administration record. Or the same for another record
  // file, of its record length.
  records::ImportNotitie handNotitie(const std::string& naam = "PROEF.PRS", const std::string& bestand = kProef[0],
                                     long lengte = 128) const {
    struct stat st {};
    EXPECT_EQ(::stat((dir / bestand).c_str(), &st), 0);
    const std::string admin = dir.read(bestand).substr(0, static_cast<size_t>(lengte));
    return {"PROEF", 1, "", {{naam, lengte, std::nullopt, st.st_ino, {{0, admin, ""}}}}};
  }
};

TEST_F(OnvoltooideImport, AnImportKilledAnywhereIsTakenOutWhenTheSetOpensAgain) {
  vul();
  const std::vector<std::string> voor = lees(kProef);
  const auto waar = punten(schrijfwerk(kProef));
  ASSERT_EQ(waar.size(), 4u);
  for (const auto& [wat, bij] : waar) {
    SCOPED_TRACE("killed in " + wat);
    importeerEnDood(bij);
    ASSERT_TRUE(fs::exists(dir / kNotitie));
    ASSERT_NE(lees(kProef), voor) << "the kill came before anything was written";

    startMetMelding();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{kUitgehaald, forms::vbExclamation}}));
    EXPECT_EQ(HM().ActieveSetNaam, "PROEF");
    EXPECT_EQ(lees(kProef), voor);
    EXPECT_FALSE(fs::exists(dir / kNotitie));

    start();
    EXPECT_TRUE(meldingen().empty()) << "a second opening";
    EXPECT_EQ(HM().ActieveSetNaam, "PROEF");
    EXPECT_EQ(lees(kProef), voor);
  }
}

// Two sets without a place file of their own share the central one. The
// import into PROEF is killed once its places are in the central file; it
// is taken out whole, of PROEF's own files and of the central one, by the
// first of the two sets that is opened, also where the extensions of
// PROEF's files are in lower case (as another program may name them): the
// opening of ANDER finds them as the opening of PROEF does. A place that
// ANDER adds after that stays.
TEST_F(OnvoltooideImport, AnImportOnTheCentralPlaceFileIsTakenOutWholeByTheFirstSetThatOpensIt) {
  opHetCentralePlaatsbestand();
  vul();
  const std::string centraalVoor = dir.read(kCentraal);
  for (bool kleineLetters : {false, true}) {
    SCOPED_TRACE(kleineLetters ? "extensions in lower case" : "extensions as made");
    std::vector<std::string> eigen(kProef.begin(), kProef.end() - 1);
    for (std::string& naam : eigen) {
      if (!kleineLetters) continue;
      std::string klein = naam;
      for (size_t i = klein.size() - 3; i < klein.size(); ++i) klein[i] = static_cast<char>(std::tolower(klein[i]));
      fs::rename(dir / naam, dir / klein);
      naam = klein;
    }
    const std::vector<std::string> voor = lees(eigen);
    std::vector<std::string> metCentraal = eigen;
    metCentraal.push_back(kCentraal);
    zetActief("PROEF");
    const auto waar = punten(schrijfwerk(metCentraal));
    ASSERT_EQ(waar.back().first, "the administration records");

    for (bool anderEerst : {true, false}) {
      SCOPED_TRACE(anderEerst ? "ANDER opened first" : "PROEF opened first");
      importeerEnDood(waar.back().second);
      ASSERT_TRUE(fs::exists(dir / kCentraleNotitie));
      ASSERT_NE(dir.read(kCentraal), centraalVoor) << "no place of the import in the central file";
      zetActief(anderEerst ? "ANDER" : "PROEF");
      startMetMelding();
      EXPECT_EQ(meldingen(), (std::vector<Melding>{{kUitgehaald, forms::vbExclamation}}));
      ASSERT_EQ(HM().ActieveSetNaam, anderEerst ? "ANDER" : "PROEF");
      EXPECT_EQ(lees(eigen), voor);
      EXPECT_EQ(dir.read(kCentraal), centraalVoor);
      EXPECT_FALSE(fs::exists(dir / kNotitie));
      EXPECT_FALSE(fs::exists(dir / kCentraleNotitie));
      for (int nr = 5; nr <= files::kMaxFileNumber; ++nr) EXPECT_FALSE(files::IsOpen(nr)) << "PROEF's files closed";
      PlaatsMV77 plaats;
      const int16_t nr = static_cast<int16_t>(plaats.AantalRecords() + 1);
      ASSERT_TRUE(plaats.Nieuw(nr));
      plaats.Zet("Plaatsnaam", "Nieuwe plaats");
      ASSERT_TRUE(plaats.Schrijf(nr));
      const std::string centraalNa = dir.read(kCentraal);

      zetActief(anderEerst ? "PROEF" : "ANDER");
      start();
      EXPECT_TRUE(meldingen().empty()) << "the other set's opening";
      EXPECT_EQ(lees(eigen), voor);
      EXPECT_EQ(dir.read(kCentraal), centraalNa) << "what was added since is kept";
      files::CloseAll();
      dir.write(kCentraal, centraalVoor);
    }
  }
}

// The import into PROEF, on the central place file, is killed once its
// places are in that file. ANDER opens the central file while PROEF's files
// are in use in another program, and the user takes the import as in
// there. PROEF's next opening takes the import out of its own files, and
// says which, and that the places stay in the central file.
TEST_F(OnvoltooideImport, ATakeOutWithoutTheCentralPlaceFileSaysThatItsPlacesStay) {
  opHetCentralePlaatsbestand();
  const std::vector<std::string> eigen(kProef.begin(), kProef.end() - 1);
  vul();
  const std::vector<std::string> voor = lees(eigen);
  const auto waar = punten(schrijfwerk(kMetCentraal));
  importeerEnDood(waar.back().second);
  const std::string centraal = dir.read(kCentraal);
  {
    testsupport::AnderProgramma ander([] {
      files::LockResult slot = files::LockResult::Unsupported;
      files::OpenRandomLocked(1, kProef[0], 128, slot);
      return std::string(slot == files::LockResult::Locked ? "op slot" : "niet op slot");
    });
    ASSERT_EQ(ander.Verslag(), "op slot");
    zetActief("ANDER");
    startMetVraag(
        vraag({{kCentraleNotitie, "de importnotitie " + files::SystemPath(kNotitie) +
                                      ", waar ze bij hoort, kan niet worden gebruikt: " + files::SystemPath(kProef[0]) +
                                      " is in gebruik in een ander programma"}},
              "ANDER"),
        forms::vbYes, "ANDER");
  }
  EXPECT_FALSE(fs::exists(dir / kCentraleNotitie));

  zetActief("PROEF");
  startMetMelding();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{uitgehaaldZonderPlaatsen(
                                       "PROEF", "PROEF.PRS, PROEF.RLT en PROEF.OPM zijn zoals ze voor de import waren"),
                                   forms::vbExclamation}}));
  EXPECT_EQ(HM().ActieveSetNaam, "PROEF");
  EXPECT_EQ(lees(eigen), voor);
  EXPECT_EQ(dir.read(kCentraal), centraal);
  EXPECT_FALSE(fs::exists(dir / kNotitie));
}

// Only the central place file's note names another, the note of the set
// whose import it belongs to, and only that of a set in its own folder,
// the data folder. A note beside a set's files that names another set's
// note (from its folder or in full), a central note that names one of a
// set in another data folder, and one that names none, do not fit: the
// user is asked, and whatever the answer, the set named, whose note of the
// same key fits its files, stays as it is, and so do the set's own files
// and the central one.
TEST_F(OnvoltooideImport, OnlyTheCentralNoteNamesASetsNoteOfItsOwnDataFolder) {
  opHetCentralePlaatsbestand();
  vul();
  zetActief("ANDER");
  vul();
  fs::create_directories(dir / "ELDERS");
  fs::copy(dir / "DATA/ANDER", dir / "ELDERS/ANDER", fs::copy_options::recursive);
  std::vector<std::string> namen = kMetCentraal;
  for (const std::string map : {"DATA/ANDER/", "ELDERS/ANDER/"}) {
    records::ImportNotitie notitie = handNotitie("ANDER.PRS", map + "ANDER.PRS");
    notitie.set = "ANDER";
    ASSERT_TRUE(records::SchrijfNotitie(map + "ANDER.IMP", notitie).ok());
    for (const char* ext : {".PRS", ".RLT", ".OPM"}) namen.push_back(map + "ANDER" + ext);
  }
  const std::vector<std::string> voor = lees(namen);

  const std::string setMap = files::FolderOf(files::SystemPath(kNotitie));
  const std::string dataMap = files::FolderOf(files::SystemPath(kCentraleNotitie));
  const std::string anderVolledig = files::SystemPath("DATA/ANDER/ANDER.IMP");
  const std::string nietCentraal =
      " als de importnotitie waar ze bij hoort, wat alleen die van het centrale "
      "plaatsbestand doet";
  const struct {
    const char* wat;
    const char* notitie;
    std::string eigenaar, reden;
  } gevallen[] = {
      {"the set's note naming another set's from its folder", kNotitie, "../ANDER/ANDER.IMP",
       "ze noemt " + setMap + "/../ANDER/ANDER.IMP" + nietCentraal},
      {"the set's note naming another set's in full", kNotitie, anderVolledig,
       "ze noemt " + anderVolledig + nietCentraal},
      {"the central note naming a set of another data folder", kCentraleNotitie, "../ELDERS/ANDER/ANDER.IMP",
       "ze noemt " + dataMap +
           "/../ELDERS/ANDER/ANDER.IMP als de importnotitie waar ze bij hoort, maar dat is geen importnotitie van een "
           "bestandenset in haar map"},
      {"the central note naming none", kCentraleNotitie, "", "ze noemt geen importnotitie waar ze bij hoort"},
  };
  zetActief("PROEF");
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    records::ImportNotitie notitie = g.notitie == kNotitie ? handNotitie() : handNotitie("PLAATS.PLT", kCentraal, 27);
    notitie.eigenaar = g.eigenaar;
    ASSERT_TRUE(records::SchrijfNotitie(g.notitie, notitie).ok());
    startMetVraag(vraag({{g.notitie, g.reden}}), forms::vbNo);
    EXPECT_EQ(lees(namen), voor);
    EXPECT_TRUE(fs::exists(dir / g.notitie));

    startMetVraag(vraag({{g.notitie, g.reden}}), forms::vbYes);
    files::CloseAll();
    EXPECT_EQ(lees(namen), voor);
    EXPECT_FALSE(fs::exists(dir / g.notitie));
    for (const char* ander : {"DATA/ANDER/ANDER.IMP", "ELDERS/ANDER/ANDER.IMP"}) {
      EXPECT_TRUE(fs::exists(dir / ander)) << ander;
    }
  }
}

// The import into a set on the central place file is killed at its very
// end, once every record is written and only its notes are left to remove;
// then the set's person file is put back as a copy of itself, the same
// bytes in a new file, as a backup is put back. The set's note no longer
// fits its files: nothing of the import is acted on, whichever set opens
// the central file, and the central file keeps every place its persons
// name, whatever the user answers; the question says what is so.
TEST_F(OnvoltooideImport, TheCentralPlaceFileIsNeverCutWhileTheSetsNoteDoesNotFit) {
  opHetCentralePlaatsbestand();
  vul();
  const std::string prs = files::SystemPath(kProef[0]);
  const std::string past = prs + " is niet meer het bestand waarvoor ze is geschreven";
  const struct {
    const char* set;
    Melding gevraagd;
  } gevallen[] = {
      {"PROEF", vraag({{kNotitie, past}})},
      {"ANDER", vraag({{kCentraleNotitie, "de importnotitie " + files::SystemPath(kNotitie) +
                                              ", waar ze bij hoort, kan niet worden gebruikt: " + past}},
                      "ANDER")},
  };
  const std::vector<std::string> begin = lees(kMetCentraal);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.set) + " opened");
    zetActief("PROEF");
    int verwijderd = 0;
    importeerEnDood([&](Op op, const std::string& pad) {
      // The note written, written again at the end, then removed.
      return op == Op::Write && pad.ends_with("/PROEF.IMP") && ++verwijderd == 3;
    });
    const std::vector<std::string> heel = lees(kMetCentraal);
    ASSERT_GT(heel[3].size(), begin[3].size());
    ASSERT_NE(heel[0].substr(0, 128), begin[0].substr(0, 128)) << "the administration records are written";
    dir.write(kProef[0] + ".KOPIE", heel[0]);
    fs::rename(dir / (kProef[0] + ".KOPIE"), dir / kProef[0]);

    zetActief(g.set);
    startMetVraag(g.gevraagd, forms::vbNo, g.set);
    EXPECT_EQ(lees(kMetCentraal), heel);
    EXPECT_TRUE(fs::exists(dir / kNotitie));
    EXPECT_TRUE(fs::exists(dir / kCentraleNotitie));

    startMetVraag(g.gevraagd, forms::vbYes, g.set);
    EXPECT_EQ(lees(kMetCentraal), heel) << "the import is taken as in";
    EXPECT_FALSE(fs::exists(dir / kCentraleNotitie));
    EXPECT_EQ(fs::exists(dir / kNotitie), std::string(g.set) == "ANDER") << "the set's note is its own to judge";
    files::CloseAll();
    fs::remove(dir / kNotitie);
    for (size_t i = 0; i < kMetCentraal.size(); ++i) dir.write(kMetCentraal[i], begin[i]);
  }
}

// A note that does not read whole is not acted on: a byte changed, or far
// longer than an import writes (a sparse file of gigabytes, of which no
// more is read than a whole note can hold). The user chooses between a set
// that stays closed, note and files as they are, and the set opened as it
// is, the note gone.
TEST_F(OnvoltooideImport, ANoteThatCannotBeReadIsNotActedOn) {
  vul();
  const std::vector<std::string> begin = lees(kProef);
  const auto waar = punten(schrijfwerk(kProef));
  const struct {
    const char* hoe;
    std::function<void()> doe;
  } gevallen[] = {{"a byte changed",
                   [&] {
                     std::string notitie = dir.read(kNotitie);
                     notitie[notitie.size() / 2] ^= 1;
                     dir.write(kNotitie, notitie);
                   }},
                  {"gigabytes long", [&] { fs::resize_file(dir / kNotitie, std::uintmax_t{5} << 30); }}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.hoe);
    files::CloseAll();
    for (size_t i = 0; i < kProef.size(); ++i) dir.write(kProef[i], begin[i]);
    importeerEnDood(waar.front().second);
    g.doe();
    const std::uintmax_t lengte = fs::file_size(dir / kNotitie);
    const std::vector<std::string> half = lees(kProef);

    rusage voor{}, na{};
    ::getrusage(RUSAGE_SELF, &voor);
    startMetVraag(vraag({{kNotitie, "ze is onleesbaar"}}), forms::vbNo);
    ::getrusage(RUSAGE_SELF, &na);
    EXPECT_LT(na.ru_maxrss - voor.ru_maxrss, 256 * 1024) << "kilobytes of memory taken";
    for (int nr = 1; nr <= 4; ++nr) EXPECT_FALSE(files::IsOpen(nr)) << nr;
    EXPECT_EQ(lees(kProef), half);
    EXPECT_EQ(fs::file_size(dir / kNotitie), lengte);

    startMetVraag(vraag({{kNotitie, "ze is onleesbaar"}}), forms::vbYes);
    EXPECT_EQ(lees(kProef), half);
    EXPECT_FALSE(fs::exists(dir / kNotitie));
  }
}

// A note whose bytes lie outside the length it gives for their file, even
// where the sum of their place and size runs past the largest number, is
// not acted on.
TEST_F(OnvoltooideImport, ANoteWhosePiecesLieOutsideItsFileIsNotActedOn) {
  vul();
  const std::vector<std::string> voor = lees(kProef);
  for (const size_t positie : {size_t{128}, SIZE_MAX - 1}) {
    SCOPED_TRACE(positie);
    records::ImportNotitie notitie = handNotitie();
    notitie.bestanden[0].stukken.push_back({positie, "ab", ""});
    ASSERT_TRUE(records::SchrijfNotitie(kNotitie, notitie).ok());
    startMetVraag(vraag({{kNotitie, "ze past niet bij " + files::SystemPath(kProef[0])}}), forms::vbNo);
    EXPECT_EQ(lees(kProef), voor);
  }
}

// After a kill the set's files are replaced by a newer copy, the set with
// the whole import in it, as a backup or another machine holds it: written
// over the files in place (the administration records are not those of the
// note) or put in their place as new files (they are other files). The note
// does not fit them: the opening asks, No keeps the set closed, and Yes
// opens it as it is; the newer copy stays byte for byte.
TEST_F(OnvoltooideImport, ANoteIsNotActedOnOnceTheFilesAreNoLongerThoseItWasWrittenFor) {
  vul();
  const std::vector<std::string> voor = lees(kProef);
  const auto waar = punten(schrijfwerk(kProef));
  const std::vector<std::string> nieuwer = metImport();
  const std::string prs = files::SystemPath(kProef[0]);
  const struct {
    const char* hoe;
    bool nieuwBestand;
    std::string reden;
  } gevallen[] = {{"written over in place", false, prs + " is buiten de import om veranderd"},
                  {"put in place as new files", true, prs + " is niet meer het bestand waarvoor ze is geschreven"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.hoe);
    for (size_t i = 0; i < kProef.size(); ++i) dir.write(kProef[i], voor[i]);
    importeerEnDood(waar.front().second);
    const std::string notitie = dir.read(kNotitie);
    for (size_t i = 0; i < kProef.size(); ++i) {
      const std::string naam = g.nieuwBestand ? kProef[i] + ".KOPIE" : kProef[i];
      dir.write(naam, nieuwer[i]);
      if (g.nieuwBestand) fs::rename(dir / naam, dir / kProef[i]);
    }

    startMetVraag(vraag({{kNotitie, g.reden}}), forms::vbNo);
    for (int nr = 1; nr <= 4; ++nr) EXPECT_FALSE(files::IsOpen(nr)) << nr;
    EXPECT_EQ(lees(kProef), nieuwer);
    EXPECT_EQ(dir.read(kNotitie), notitie);

    startMetVraag(vraag({{kNotitie, g.reden}}), forms::vbYes);
    EXPECT_EQ(lees(kProef), nieuwer);
    EXPECT_FALSE(fs::exists(dir / kNotitie));
  }
}

// A note that cannot be looked at (a loop of links under its name, a device
// error) keeps the set closed with the reason, and with it the central
// place file's note, which names it: nothing is cut, nothing removed. Once
// the note can be read again, the opening takes the import out.
TEST_F(OnvoltooideImport, ANoteThatCannotBeLookedAtKeepsTheSetClosed) {
  opHetCentralePlaatsbestand();
  vul();
  const std::vector<std::string> voor = lees(kMetCentraal);
  const auto waar = punten(schrijfwerk(kMetCentraal));
  importeerEnDood(waar[1].second);
  const std::vector<std::string> half = lees(kMetCentraal);
  const std::string bewaard = std::string(kNotitie) + ".BEWAARD";
  const struct {
    const char* hoe;
    int fout;
    std::function<void()> doe, herstel;
  } gevallen[] = {
      {"a loop of links", files::kPathFileAccessError,
       [&] {
         fs::rename(dir / kNotitie, dir / bewaard);
         fs::create_symlink("PROEF.IMP", dir / kNotitie);
       },
       [&] {
         fs::remove(dir / kNotitie);
         fs::rename(dir / bewaard, dir / kNotitie);
       }},
      {"a device error", files::kDeviceIoError,
       [] { files::faults::FailOnFile("PROEF.IMP", Op::Read, files::kDeviceIoError); },
       [] {
         files::faults::Clear();
         opHetCentralePlaatsbestand();
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.hoe);
    g.doe();
    backend.AnswerMessage(forms::vbOK);
    start();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{nietGelezen(kNotitie, g.fout), forms::vbCritical}}));
    EXPECT_EQ(HM().ActieveSetNaam, kGeenSetActief);
    for (int nr = 1; nr <= 4; ++nr) EXPECT_FALSE(files::IsOpen(nr)) << nr;
    EXPECT_EQ(lees(kMetCentraal), half);
    EXPECT_TRUE(fs::exists(dir / kCentraleNotitie));
    g.herstel();
  }
  startMetMelding();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kUitgehaald, forms::vbExclamation}}));
  EXPECT_EQ(lees(kMetCentraal), voor);
}

// A link under a scratch name the notes are written under (the set's, and
// the central place file's for a set on it) leaves the file it points to
// as it was, and the import runs. What a kill while a note is written
// leaves under such a name goes at the next opening, which takes out what
// the notes tell of.
TEST_F(OnvoltooideImport, TheNotesScratchFilesAreNeverWrittenThrough) {
  opHetCentralePlaatsbestand();
  vul();
  const std::vector<std::string> kladnamen = {"DATA/PROEF/PROEF.IMP.TMP", "DATA/PLAATS.IMP.TMP"};
  fs::create_directories(dir / "BUITEN");
  for (size_t i = 0; i < kladnamen.size(); ++i) {
    dir.write("BUITEN/" + std::to_string(i), "van een ander");
    fs::create_symlink(dir / ("BUITEN/" + std::to_string(i)), dir / kladnamen[i]);
  }
  start();
  EXPECT_EQ(importeer("KLEIN.GED"), std::vector<std::string>{"Importeren voltooid"});
  files::CloseAll();
  for (size_t i = 0; i < kladnamen.size(); ++i) {
    EXPECT_EQ(dir.read("BUITEN/" + std::to_string(i)), "van een ander") << kladnamen[i];
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / kladnamen[i]))) << kladnamen[i];
  }

  const std::vector<std::string> voor = lees(kMetCentraal);
  // Killed at the n-th write of the scratch file: its text at the start
  // (1), its bytes put on the disk (2), its text again at the end (3).
  const struct {
    const char* klad;
    int keer;
    std::vector<Melding> gemeld;
  } gevallen[] = {
      {"PLAATS.IMP.TMP", 1, {}}, {"PROEF.IMP.TMP", 1, {}}, {"PROEF.IMP.TMP", 3, {{kUitgehaald, forms::vbExclamation}}}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.klad) + " killed at write " + std::to_string(g.keer));
    int n = 0;
    importeerEnDood(
        [&](Op op, const std::string& pad) { return op == Op::Write && pad.ends_with(g.klad) && ++n == g.keer; });
    ASSERT_TRUE(fs::exists(dir / kladnamen[std::string(g.klad) == "PLAATS.IMP.TMP" ? 1 : 0]));
    for (size_t i = 0; i < g.gemeld.size(); ++i) backend.AnswerMessage(forms::vbOK);
    start();
    EXPECT_EQ(meldingen(), g.gemeld);
    EXPECT_EQ(HM().ActieveSetNaam, "PROEF");
    EXPECT_EQ(lees(kMetCentraal), voor);
    for (const char* naam : {kNotitie, kCentraleNotitie}) EXPECT_FALSE(fs::exists(dir / naam)) << naam;
    for (const std::string& naam : kladnamen) EXPECT_FALSE(fs::exists(dir / naam)) << naam;
  }
}

// Notes that do not fit the files are never acted on, and nothing waits on
// them: a note written by hand naming a file of another folder, a note
// whose file was replaced by a link since, a note that is a pipe, a central
// note that is a pipe or whose set's note is one. The user is asked why;
// No leaves everything as it was. A note by hand that does fit is acted on,
// through a link that was there when it was written.
TEST_F(OnvoltooideImport, NotesThatDoNotFitTheFilesAreNotActedOn) {
  opHetCentralePlaatsbestand();
  vul();
  fs::create_directories(dir / "BUITEN");
  const std::string buiten = "BUITEN/PROEF.PRS";
  fs::rename(dir / kProef[0], dir / buiten);
  fs::create_symlink(dir / buiten, dir / kProef[0]);
  ASSERT_TRUE(records::SchrijfNotitie(kNotitie, handNotitie()).ok());
  startMetMelding();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{uitgehaaldZonderPlaatsen("PROEF", kPersonenTerug), forms::vbExclamation}}));
  EXPECT_EQ(dir.read(buiten).size(), 128u) << "the note by hand was not acted on";
  files::CloseAll();

  const std::vector<std::string> voor = lees(kMetCentraal);
  const std::string anderBuiten = "BUITEN/ANDER.PRS";
  const auto pijp = [this](const char* naam) { ASSERT_EQ(::mkfifo((dir / naam).c_str(), 0644), 0); };
  const std::string pijpStaat = "ze is geen gewoon bestand maar een pipe en blijft staan";
  const struct {
    const char* wat;
    const char* notitie;  // the note asked about
    Melding gevraagd;
    std::function<void()> doe, herstel;
  } gevallen[] = {
      {"a file of another folder", kNotitie,
       vraag({{kNotitie, "ze noemt /elsewhere/DATA/PROEF/PROEF.PRS, dat niet naast haar ligt"}}),
       [&] { ASSERT_TRUE(records::SchrijfNotitie(kNotitie, handNotitie("/elsewhere/DATA/PROEF/PROEF.PRS")).ok()); },
       [&] { fs::remove(dir / kNotitie); }},
      {"a link placed since", kNotitie,
       vraag({{kNotitie, files::SystemPath(kProef[0]) + " is niet meer het bestand waarvoor ze is geschreven"}}),
       [&] {
         ASSERT_TRUE(records::SchrijfNotitie(kNotitie, handNotitie()).ok());
         dir.write(anderBuiten, voor[0]);
         fs::remove(dir / kProef[0]);
         fs::create_symlink(dir / anderBuiten, dir / kProef[0]);
       },
       [&] {
         EXPECT_EQ(dir.read(anderBuiten), voor[0]);
         fs::remove(dir / kNotitie);
         fs::remove(dir / kProef[0]);
         fs::create_symlink(dir / buiten, dir / kProef[0]);
       }},
      {"a note that is a pipe", kNotitie, vraag({{kNotitie, pijpStaat}}), [&] { pijp(kNotitie); },
       [&] { fs::remove(dir / kNotitie); }},
      {"a central note that is a pipe", kCentraleNotitie, vraag({{kCentraleNotitie, pijpStaat}}),
       [&] { pijp(kCentraleNotitie); }, [&] { fs::remove(dir / kCentraleNotitie); }},
      {"a central note whose set's note is a pipe", kCentraleNotitie,
       vraag({{kNotitie, pijpStaat},
              {kCentraleNotitie, "de importnotitie " + files::SystemPath(kNotitie) +
                                     ", waar ze bij hoort, is geen gewoon bestand maar een pipe"}}),
       [&] {
         struct stat st {};
         ASSERT_EQ(::stat((dir / kCentraal).c_str(), &st), 0);
         const std::string admin = dir.read(kCentraal).substr(0, 27);
         ASSERT_TRUE(
             records::SchrijfNotitie(
                 kCentraleNotitie,
                 {"PROEF", 1, "PROEF/PROEF.IMP", {{"PLAATS.PLT", 27, std::nullopt, st.st_ino, {{0, admin, ""}}}}})
                 .ok());
         pijp(kNotitie);
       },
       [&] {
         fs::remove(dir / kCentraleNotitie);
         fs::remove(dir / kNotitie);
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    g.doe();
    const auto notitie = fs::symlink_status(dir / g.notitie).type();
    startMetVraag(g.gevraagd, forms::vbNo);
    EXPECT_EQ(lees(kMetCentraal), voor);
    EXPECT_EQ(fs::symlink_status(dir / g.notitie).type(), notitie) << "the note stays";
    g.herstel();
  }
}

// The files get new numbers and nothing else changes, as on a FAT volume
// mounted again after a crash: the note still fits them, and the import is
// taken out. A newer copy put in place is still told, by its
// administration records. (On a file system that keeps its numbers, a copy
// of the same bytes is another file: above.)
TEST_F(OnvoltooideImport, WhereNumbersDoNotOutlastARemountTheNoteFitsByWhatDoes) {
  vul();
  const std::vector<std::string> voor = lees(kProef);
  const auto waar = punten(schrijfwerk(kProef));
  const std::vector<std::string> nieuwer = metImport();
  const struct {
    const char* hoe;
    bool nieuwer;
    std::vector<Melding> gemeld;
  } gevallen[] = {
      {"the same bytes", false, {{kUitgehaald, forms::vbExclamation}}},
      {"a newer copy", true, {vraag({{kNotitie, files::SystemPath(kProef[0]) + " is buiten de import om veranderd"}})}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.hoe);
    for (size_t i = 0; i < kProef.size(); ++i) dir.write(kProef[i], voor[i]);
    importeerEnDood(waar[1].second);
    const std::vector<std::string> half = lees(kProef);
    for (size_t i = 0; i < kProef.size(); ++i) {
      dir.write(kProef[i] + ".KOPIE", g.nieuwer ? nieuwer[i] : half[i]);
      fs::rename(dir / (kProef[i] + ".KOPIE"), dir / kProef[i]);
    }
    files::faults::LoseNumbersOnRemount();
    backend.AnswerMessage(g.nieuwer ? forms::vbNo : forms::vbOK);
    start();
    files::faults::Clear();
    EXPECT_EQ(meldingen(), g.gemeld);
    EXPECT_EQ(lees(kProef), g.nieuwer ? nieuwer : voor);
    EXPECT_EQ(fs::exists(dir / kNotitie), g.nieuwer);
  }
}

// What stands where a note would be and is no file of the program's own (a
// folder) is named and left: Yes opens the set as it is, at every opening.
// A folder under the name the note is first written under refuses the
// import, named. A set's name from a note is shown without its control
// characters, and a note that gives none tells of the set being opened.
TEST_F(OnvoltooideImport, WhatStandsWhereANoteWouldBeIsNamed) {
  vul();
  const std::vector<std::string> voor = lees(kProef);
  fs::create_directory(dir / kNotitie);
  for (int keer = 1; keer <= 2; ++keer) {
    SCOPED_TRACE(keer);
    startMetVraag(vraag({{kNotitie, "ze is geen gewoon bestand maar een map en blijft staan"}}), forms::vbYes);
    EXPECT_TRUE(fs::is_directory(dir / kNotitie));
    EXPECT_EQ(lees(kProef), voor);
  }
  fs::remove(dir / kNotitie);

  const std::string klad = std::string(kNotitie) + ".TMP";
  fs::create_directory(dir / klad);
  start();
  const std::vector<std::string> gemeld = importeer("KLEIN.GED");
  ASSERT_FALSE(gemeld.empty());
  EXPECT_TRUE(gemeld.front().starts_with(
      "Het importeren kon niet beginnen: de importnotitie kon niet worden geschreven: " + files::SystemPath(klad) +
      " (" + files::Description(files::kPathFileAccessError) + ")"))
      << gemeld.front();
  files::CloseAll();
  EXPECT_EQ(lees(kProef), voor);
  fs::remove(dir / klad);

  const std::pair<std::string, std::string> namen[] = {{std::string("PRO\rEF\0X", 8), "PRO<CR>EF<NUL>X"},
                                                       {"", "PROEF"}};
  for (const auto& [naam, getoond] : namen) {
    SCOPED_TRACE(getoond);
    records::ImportNotitie notitie = handNotitie();
    notitie.set = naam;
    ASSERT_TRUE(records::SchrijfNotitie(kNotitie, notitie).ok());
    startMetMelding();
    EXPECT_EQ(meldingen(),
              (std::vector<Melding>{{uitgehaaldZonderPlaatsen(getoond, kPersonenTerug), forms::vbExclamation}}));
  }
}

// The central place file's note names the set's note from its own folder:
// after the data folder was renamed (and the settings name it), the first
// opening still finds it and takes the import out of the central file too.
TEST_F(OnvoltooideImport, TheCentralNoteStillActsAfterTheDataFolderWasRenamed) {
  opHetCentralePlaatsbestand();
  vul();
  const std::vector<std::string> voor = lees(kMetCentraal);
  const auto waar = punten(schrijfwerk(kMetCentraal));
  for (const auto& [wat, bij] : {waar[2], waar[3]}) {
    SCOPED_TRACE("killed in " + wat);
    zetActief("PROEF");
    importeerEnDood(bij);
    ASSERT_NE(lees(kMetCentraal)[3], voor[3]) << "no place of the import in the central file";
    fs::rename(dir / "DATA", dir / "ELDERS");
    zetActief("PROEF", "ELDERS");
    startMetMelding();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{kUitgehaald, forms::vbExclamation}}));
    files::CloseAll();
    for (const char* naam : {"ELDERS/PLAATS.IMP", "ELDERS/PROEF/PROEF.IMP"})
      EXPECT_FALSE(fs::exists(dir / naam)) << naam;
    fs::rename(dir / "ELDERS", dir / "DATA");
    EXPECT_EQ(lees(kMetCentraal), voor);
  }
}

// The record files are put on the disk before the note gives their lengths:
// after a power cut none is shorter than its note says.
TEST_F(OnvoltooideImport, TheFilesAreOnTheDiskBeforeTheNoteIsWritten) {
  vul();
  start();
  std::vector<std::string> voorDeNotitie;
  bool notitie = false;
  files::faults::Watch([&](Op op, const std::string& pad) {
    notitie = notitie || pad.ends_with("PROEF.IMP.TMP");
    if (!notitie && op == Op::Write && isRecordbestand(pad)) voorDeNotitie.push_back(files::NameOf(pad));
  });
  EXPECT_EQ(importeer("KLEIN.GED"), std::vector<std::string>{"Importeren voltooid"});
  files::faults::Watch(nullptr);
  EXPECT_EQ(voorDeNotitie, (std::vector<std::string>{"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}));
}

// A take-out that fails half-way keeps the set closed and the note, and
// says so; the next opening finishes it.
TEST_F(OnvoltooideImport, ATakeOutThatFailsIsTriedAgainAtTheNextOpening) {
  vul();
  const std::vector<std::string> voor = lees(kProef);
  const auto waar = punten(schrijfwerk(kProef));
  importeerEnDood(waar[1].second);

  files::faults::FailOnFile("PROEF.RLT", Op::Truncate, files::kDeviceIoError);
  startMetMelding();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Een import in de bestandenset PROEF is niet afgemaakt en kon er niet uit worden "
                                   "gehaald: " +
                                       files::SystemPath(kProef[1]) + " (" + files::Description(files::kDeviceIoError) +
                                       ")\rDe bestandenset PROEF is niet geopend: bij het volgende openen wordt het "
                                       "opnieuw geprobeerd",
                                   forms::vbCritical}}));
  files::faults::Clear();
  EXPECT_EQ(HM().ActieveSetNaam, kGeenSetActief);
  for (int nr = 1; nr <= 4; ++nr) EXPECT_FALSE(files::IsOpen(nr)) << nr;
  EXPECT_TRUE(fs::exists(dir / kNotitie));

  startMetMelding();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kUitgehaald, forms::vbExclamation}}));
  EXPECT_EQ(lees(kProef), voor);
  EXPECT_FALSE(fs::exists(dir / kNotitie));
}

// A set deleted with its files takes the note of its unfinished import
// along, so its directory goes too and a new set of the name starts clean;
// a set only taken off the list keeps its files and the note that mends them.
TEST_F(OnvoltooideImport, ASetDeletedWithItsFilesTakesItsNoteAlong) {
  vul();
  const auto waar = punten(schrijfwerk(kProef));
  importeerEnDood(waar.front().second);
  ASSERT_TRUE(fs::exists(dir / kNotitie));
  zetActief("ANDER");
  start();
  ASSERT_EQ(HM().ActieveSetNaam, "ANDER");

  backend.Queue(
      {ChooseMenu("VerwijderSet"), Pick("SetPicklist", "PROEF,Proefset"), Click("DeleteNeeLabel"), Click("OKButton")});
  backend.Run();
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
  EXPECT_TRUE(fs::exists(dir / kNotitie));

  zetActief("ANDER");
  start();
  backend.Queue({ChooseMenu("VerwijderSet"), Pick("SetPicklist", "PROEF,Proefset"), Click("OKButton"),
                 headless::Answer(forms::vbYes)});
  backend.Run();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Bestandenset PROEF en al zijn bestanden vernietigen?",
                                                forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2}}));
  EXPECT_FALSE(fs::exists(dir / "DATA/PROEF"));
}

}  // namespace
