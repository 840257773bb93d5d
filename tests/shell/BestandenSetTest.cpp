// Data sets on disk: the names a set may have, record files opened or
// created as a whole or not at all, directories made or reported, and a
// deletion that never leaves the set's own directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/forms/Forms.h"
#include "platform/headless/Steps.h"
#include "shell/BestandenSet.h"
#include "shell/Main.h"
#include "shell/MenuWindow.h"
#include "shell/NieuweSet.h"
#include "shell/VerwijderSetForm.h"
#include "support/ShellFixture.h"

namespace {

namespace fs = std::filesystem;
using headless::Answer;
using headless::ChooseMenu;
using headless::Click;
using headless::Key;
using headless::Pick;
using headless::Type;
using testsupport::Melding;

TEST(SetNaam, ANameThatCouldLeaveTheDataDirectoryIsRefused) {
  const struct {
    const char* naam;
    bool geldig;
  } gevallen[] = {
      {"TEST", true}, {"A.B", true},  {"-X_1", true},   {"\xC9\xC9N", true}, {"", false},      {"/", false},
      {"A/B", false}, {"\\", false},  {"..\\X", false}, {"..", false},       {"A..B", false},  {".X", false},
      {".", false},   {"A:B", false}, {"C:", false},    {"A\tB", false},     {"A\x01", false}, {"A\x7F", false},
  };
  for (const auto& geval : gevallen) EXPECT_EQ(GeldigeSetNaam(geval.naam), geval.geldig) << geval.naam;
}

// The letters a name loses on its way through the settings file, each once.
TEST(SetNaam, LettersThatCodePage437CannotHoldAreNamed) {
  const struct {
    const char* naam;
    const char* verloren;
  } gevallen[] = {
      {"TEST-1", ""},
      {"CAF\xC9", ""},
      {"\xDC"
       "BER",
       ""},
      {"STRA\xDF"
       "E",
       ""},
      {"\x80URO", "\x80"},
      {"\x9FS\x9F", "\x9F"},
      {"\x8A"
       "A",
       "\x8A"},
      {"\xC0\xC9", "\xC0"},
      {"A^B|C|", "^|"},
  };
  for (const auto& geval : gevallen) EXPECT_EQ(TekensBuitenDos(geval.naam), geval.verloren) << geval.naam;
}

// The question asked before a set's files are destroyed; No is the button
// Enter presses.
Melding vernietigen(const std::string& set) {
  return {"Bestandenset " + set + " en al zijn bestanden vernietigen?",
          forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2};
}

class Sets : public testsupport::ShellTest {
 protected:
  // A settings file with the data directory DATA in the program directory,
  // the sets listed and the active set recorded.
  void instellingen(const std::vector<std::string>& sets, const std::string& actief = "") {
    std::string ini = "[Systeem]\r\nSet=" + actief + "\r\nData=DATA\r\nTempdir=TEMP\r\n\r\n[Sets]\r\n";
    for (size_t i = 0; i < sets.size(); ++i) ini += "Set" + std::to_string(i + 1) + "=" + sets[i] + "\r\n";
    dir.write("MORIVANT.INI", ini);
  }
  void map(const std::string& pad) { fs::create_directories(dir / pad); }

  // Starts the program and plays the steps in its main window.
  void speel(std::vector<headless::Step> stappen) {
    Main();
    backend.Queue(std::move(stappen));
    backend.Run();
  }

  MenuWindow& hoofd() { return forms::get<MenuWindow>(); }
  static bool geenBestandOpen() {
    for (int nr = 1; nr <= 4; ++nr) {
      if (files::IsOpen(nr)) return false;
    }
    return true;
  }
};

TEST_F(Sets, AnOpenThatFailsHalfWayClosesAllFourFiles) {
  instellingen({"OUD,Vorige", "KAPOT,Stuk"}, "OUD");
  map("DATA/OUD");
  map("DATA/KAPOT/KAPOT.OPM");  // a directory where the remark file belongs
  speel({ChooseMenu("OpenSet"), Pick("SetPicklist", "KAPOT,Stuk"), Click("OKButton"), Answer(forms::vbOK)});

  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het openen van het Opmerkingenbestand "
                                                "(DATA/KAPOT/KAPOT.OPM, 75 Fout bij toegang tot pad/bestand)",
                                                16}}));
  EXPECT_TRUE(geenBestandOpen());
  EXPECT_EQ(HM().ActieveSetNaam, kGeenSetActief);
  EXPECT_EQ(hoofd().Statusbalk.Text(), "Actieve bestandenset: <geen bestandenset actief>");
  EXPECT_FALSE(hoofd().MenuInvoer.Enabled());
  EXPECT_FALSE(hoofd().ZetIni.Enabled());
  EXPECT_TRUE(hoofd().OpenSet.Enabled());
  EXPECT_TRUE(iniHeeftRegel("Set=OUD"));
}

TEST_F(Sets, ACreationWhoseAdministrationRecordFailsClosesAllFourFilesAndRecordsNothing) {
  instellingen({"OUD,Vorige"}, "OUD");
  map("DATA/OUD");
  files::faults::FailOnFile("NIEUW.OPM", files::faults::Op::Write, files::kDiskFull);
  speel({ChooseMenu("MaakSet"), Type("SetNaam", "nieuw"), Click("OKButton"), Answer(forms::vbOK)});

  ASSERT_EQ(meldingen().size(), 1u);  // the record class's own message
  EXPECT_FALSE(forms::isLoaded<NieuweSet>());
  EXPECT_TRUE(geenBestandOpen());
  EXPECT_EQ(HM().ActieveSetNaam, kGeenSetActief);
  EXPECT_EQ(hoofd().Statusbalk.Text(), "Actieve bestandenset: <geen bestandenset actief>,");
  EXPECT_FALSE(hoofd().OpenSet.Enabled());
  EXPECT_TRUE(iniHeeftRegel("Set=OUD"));
  EXPECT_FALSE(iniHeeftRegel("Set2=NIEUW,"));
}

TEST_F(Sets, OnlyAnExistingDirectoryPassesSilentlyWhenTheSetIsMade) {
  const struct {
    const char* wat;
    const char* bestand;  // a file where a directory belongs
    const char* faalMap;  // a directory whose making fails
    const char* melding;
  } gevallen[] = {
      {"a file in the set directory's place", "DATA/NIEUW", "",
       "Fout bij het maken van de directory DATA/NIEUW\r(75 Fout bij toegang tot pad/bestand)"},
      {"a file in the data directory's place", "DATA", "",
       "Fout bij het maken van de directory DATA\r(75 Fout bij toegang tot pad/bestand)"},
      {"the text directory refused", "", "NIEUW/TEKST",
       "Fout bij het maken van de directory DATA/NIEUW/TEKST\r(70 Toegang geweigerd)"},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    HM() = Hoofdmodule{};
    fs::remove_all(dir / "DATA");
    instellingen({});
    map("DATA");
    if (*geval.bestand) {
      fs::remove_all(dir / geval.bestand);
      dir.write(geval.bestand, "");
    }
    if (*geval.faalMap) files::faults::FailOnFile(geval.faalMap, files::faults::Op::Write, files::kPermissionDenied);
    speel({ChooseMenu("MaakSet"), Type("SetNaam", "nieuw"), Click("OKButton"), Answer(forms::vbOK)});

    EXPECT_EQ(meldingen(), (std::vector<Melding>{{geval.melding, 16}}));
    EXPECT_TRUE(geenBestandOpen());
    EXPECT_FALSE(fs::exists(dir / "DATA/NIEUW/NIEUW.PRS"));
    EXPECT_EQ(hoofd().Statusbalk.Text(), "Actieve bestandenset: <geen bestandenset actief>,");
    EXPECT_FALSE(iniHeeftRegel("Set1=NIEUW,"));
    files::faults::Clear();
    forms::UnloadAll();
  }
}

// The central place file stands in only for a set that has no place file of
// its own and cannot get one; a file of its own that cannot be opened holds
// the set's places and fails the opening as the other three files do: so
// does one longer than its record numbers reach, which is not read (a
// sparse file of 8 GiB takes no time), and anything but a plain file, which
// is not waited on.
TEST_F(Sets, OnlyASetWithoutAPlaceFileOfItsOwnUsesTheCentralPlaceFile) {
  std::string eigen(27, ' ');
  eigen[0] = 3;
  std::string centraal(27, ' ');
  centraal[0] = 5;
  const std::string pad = "DATA/EIGEN/EIGEN.PLT";
  constexpr long kVol = 32767L * 27;
  enum class Eigen { Geen, Bestand, Map, Vol, VoorbijVol, Nul, Pijp };
  const struct {
    const char* wat;
    Eigen eigen;  // what the set's place file is
    int fout;     // injected on every open of it; 0: none
    const char* melding;
    long lengte;  // of the place file opened; 0: the set is not opened
  } gevallen[] = {
      {"no file of its own, one is made", Eigen::Geen, 0, "", 27},
      {"no file of its own, none can be made", Eigen::Geen, files::kPermissionDenied, "", 27},
      {"its own refused", Eigen::Bestand, files::kPermissionDenied, "70 Toegang geweigerd", 0},
      {"its own with a device error", Eigen::Bestand, files::kDeviceIoError, "57 I/O-fout in apparaat", 0},
      {"a directory in its place", Eigen::Map, 0, "75 Fout bij toegang tot pad/bestand", 0},
      {"its own with every record number in use", Eigen::Vol, 0, "", kVol},
      {"its own far past its last record number", Eigen::VoorbijVol, 0, "321 Ongeldige bestandsindeling", 0},
      {"a link to a device that never ends", Eigen::Nul, 0, "75 Fout bij toegang tot pad/bestand", 0},
      {"a pipe in its place", Eigen::Pijp, 0, "75 Fout bij toegang tot pad/bestand", 0},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    HM() = Hoofdmodule{};
    forms::UnloadAll();
    files::CloseAll();
    fs::remove_all(dir / "DATA");
    instellingen({"EIGEN,Met centraal plaatsbestand"}, "EIGEN");
    map("DATA/EIGEN");
    dir.write("DATA/PLAATS.PLT", centraal);
    switch (geval.eigen) {
      case Eigen::Geen: break;
      case Eigen::Bestand: dir.write(pad, eigen); break;
      case Eigen::Map: map(pad); break;
      case Eigen::Vol:
      case Eigen::VoorbijVol:
        dir.write(pad, eigen);
        fs::resize_file(dir / pad, geval.eigen == Eigen::Vol ? kVol : 8LL << 30);
        break;
      case Eigen::Nul: fs::create_symlink("/dev/zero", dir / pad); break;
      case Eigen::Pijp: ASSERT_EQ(::mkfifo((dir / pad).c_str(), 0644), 0); break;
    }
    if (geval.fout != 0) files::faults::FailOnFile(pad, files::faults::Op::Open, geval.fout);
    if (*geval.melding) backend.AnswerMessage(forms::vbOK);
    speel({});
    files::faults::Clear();

    std::vector<Melding> verwacht;
    if (*geval.melding)
      verwacht.push_back({"Fout bij het openen van het Plaatsbestand (" + pad + ", " + geval.melding + ")", 16});
    EXPECT_EQ(meldingen(), verwacht);
    EXPECT_EQ(HM().ActieveSetNaam, geval.lengte != 0 ? "EIGEN" : kGeenSetActief);
    EXPECT_EQ(files::Lof(4), geval.lengte);
    if (geval.lengte == 0) {
      EXPECT_TRUE(geenBestandOpen());
    }
    EXPECT_EQ(dir.read("DATA/PLAATS.PLT"), centraal);
    if (geval.eigen == Eigen::Bestand) {
      EXPECT_EQ(dir.read(pad), eigen);
    }
    EXPECT_EQ(fs::exists(dir / pad), geval.eigen != Eigen::Geen || geval.fout == 0);
  }
}

TEST_F(Sets, DeletingNeverFollowsALinkOutOfTheDataDirectory) {
  instellingen({"LINK,Gekoppeld", "TEKSTLNK,Tekst gekoppeld"});
  map("BUITEN/TEKST");
  dir.write("BUITEN/LINK.PRS", "blijft");
  dir.write("BUITEN/TEKST/LOG.TXT", "blijft");
  map("DATA");
  fs::create_directory_symlink(dir / "BUITEN", dir / "DATA/LINK");
  map("DATA/TEKSTLNK");
  for (const char* bestand : {"PRS", "RLT", "OPM", "PLT"})
    dir.write(std::string("DATA/TEKSTLNK/TEKSTLNK.") + bestand, "");
  fs::create_directory_symlink(dir / "BUITEN/TEKST", dir / "DATA/TEKSTLNK/TEKST");

  // The linked set directory is refused; the set with a linked text
  // directory loses its own files, and the link and the directory holding
  // it stay, each reported.
  speel({ChooseMenu("VerwijderSet"), Pick("SetPicklist", "LINK,Gekoppeld"), Click("OKButton"), Answer(forms::vbOK),
         Click("CancelButton"), ChooseMenu("VerwijderSet"), Pick("SetPicklist", "TEKSTLNK,Tekst gekoppeld"),
         Click("OKButton"), Answer(forms::vbYes), Answer(forms::vbOK), Answer(forms::vbOK)});

  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 4u);
  EXPECT_EQ(getoond[0], (Melding{"De directory van de bestandenset is een koppeling naar een andere plaats en wordt "
                                 "niet verwijderd (DATA/LINK).",
                                 48}));
  EXPECT_EQ(getoond[1], vernietigen("TEKSTLNK"));
  EXPECT_EQ(getoond.back(), (Melding{"Verwijderen van de data-directory voor bestandenset is niet gelukt "
                                     "(DATA/TEKSTLNK).\r\n Verwijder de directory zelf via de Windows Verkenner.",
                                     48}));
  EXPECT_EQ(dir.read("BUITEN/LINK.PRS"), "blijft");
  EXPECT_EQ(dir.read("BUITEN/TEKST/LOG.TXT"), "blijft");
  EXPECT_TRUE(fs::is_symlink(dir / "DATA/LINK"));
  EXPECT_FALSE(fs::exists(dir / "DATA/TEKSTLNK/TEKSTLNK.PRS"));
}

TEST_F(Sets, DeletingReportsWhatItCouldNotRemoveAndGoesOn) {
  instellingen({"VERBORG,Verborgen bestand"}, "VERBORG");
  map("DATA/VERBORG/TEKST");
  dir.write("DATA/VERBORG/TEKST/.verborgen", "");
  dir.write("DATA/VERBORG/TEKST/GEDCOM.LOG", "log");
  speel({});
  files::Close(4);
  fs::remove(dir / "DATA/VERBORG/VERBORG.PLT");  // as a set on the central place file
  backend.Queue({ChooseMenu("VerwijderSet"), Click("OKButton"), Answer(forms::vbYes), Answer(forms::vbOK),
                 Answer(forms::vbOK), Answer(forms::vbOK), Answer(forms::vbOK)});
  backend.Run();

  auto verwijderen = [](const std::string& wat, const std::string& pad) {
    return Melding{"Verwijderen van de " + wat + " voor bestandenset is niet gelukt (" + pad +
                       ").\r\n Verwijder de directory zelf via de Windows Verkenner.",
                   48};
  };
  EXPECT_EQ(
      meldingen(),
      (std::vector<Melding>{
          vernietigen("VERBORG"),
          {"Verwijderen gaat nog even niet uit van het gebruik van een centraal plaatsbestand.", 48},
          {"Fout bij het verwijderen van het Plaatsbestand (DATA/VERBORG/VERBORG.PLT, 53 Bestand niet gevonden)", 16},
          verwijderen("TEKST-directory", "DATA/VERBORG/TEKST"),
          verwijderen("data-directory", "DATA/VERBORG"),
      }));
  EXPECT_FALSE(fs::exists(dir / "DATA/VERBORG/VERBORG.PRS"));
  EXPECT_FALSE(fs::exists(dir / "DATA/VERBORG/TEKST/GEDCOM.LOG"));
  EXPECT_TRUE(fs::exists(dir / "DATA/VERBORG/TEKST/.verborgen"));
  EXPECT_EQ(hoofd().Statusbalk.Text(), "Actieve bestandenset: <geen bestandenset actief>");
}

// A directory that is not there is removed already: the INDEX directory,
// which nothing makes, and a text directory a set never got. Only a
// directory that stays is reported.
TEST_F(Sets, DeletingReportsADirectoryOnlyWhenItStays) {
  const auto verwijderen = [](const std::string& wat, const std::string& pad) {
    return Melding{"Verwijderen van de " + wat + " voor bestandenset is niet gelukt (" + pad +
                       ").\r\n Verwijder de directory zelf via de Windows Verkenner.",
                   48};
  };
  const Melding dataMap = verwijderen("data-directory", "DATA/WEG");
  const Melding indexMap = verwijderen("INDEX-directory", "DATA/WEG/INDEX");
  const struct {
    const char* wat;
    std::vector<std::string> mappen;  // under the set directory
    const char* geweigerd;            // a directory whose removal is refused
    std::vector<Melding> meldingen;
  } gevallen[] = {
      {"a set made here, without INDEX", {"TEKST"}, "", {}},
      {"neither TEKST nor INDEX", {}, "", {}},
      {"an INDEX holding a directory", {"TEKST", "INDEX/SUB"}, "", {indexMap, dataMap}},
      {"an INDEX whose removal is refused", {"TEKST", "INDEX"}, "WEG/INDEX", {indexMap, dataMap}},
      {"a TEKST whose removal is refused",
       {"TEKST"},
       "WEG/TEKST",
       {verwijderen("TEKST-directory", "DATA/WEG/TEKST"), dataMap}},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    HM() = Hoofdmodule{};
    forms::UnloadAll();
    fs::remove_all(dir / "DATA");
    instellingen({"WEG,Weg ermee"}, "WEG");
    map("DATA/WEG");
    for (const std::string& sub : geval.mappen) map("DATA/WEG/" + sub);
    if (*geval.geweigerd)
      files::faults::FailOnFile(geval.geweigerd, files::faults::Op::Write, files::kPermissionDenied);
    std::vector<headless::Step> stappen = {ChooseMenu("VerwijderSet"), Click("OKButton"), Answer(forms::vbYes)};
    for (size_t i = 0; i < geval.meldingen.size(); ++i) stappen.push_back(Answer(forms::vbOK));
    speel(stappen);
    files::faults::Clear();

    std::vector<Melding> verwacht = {vernietigen("WEG")};
    verwacht.insert(verwacht.end(), geval.meldingen.begin(), geval.meldingen.end());
    EXPECT_EQ(meldingen(), verwacht);
    EXPECT_EQ(fs::exists(dir / "DATA/WEG"), !geval.meldingen.empty());
    EXPECT_FALSE(fs::exists(dir / "DATA/WEG/WEG.PRS"));
    EXPECT_FALSE(iniHeeftRegel("Set1=WEG,Weg ermee"));
  }
}

// Everything under the program directory: each file with its bytes, each
// directory with "<map>".
std::map<std::string, std::string> boom(const testsupport::TempDir& dir) {
  std::map<std::string, std::string> inhoud;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    std::string pad = fs::relative(entry.path(), dir.path()).string();
    inhoud[pad] = entry.is_directory() ? "<map>" : dir.read(pad);
  }
  return inhoud;
}

// The dialog opens on the open set with its files to be destroyed, so one
// key would destroy them: the user is asked once, by the set's name, No
// being the answer Enter gives. No leaves the files, the directories, the
// list of sets, the settings file and the open set as they were, and the
// dialog up; Yes destroys as asked.
TEST_F(Sets, DestroyingTheFilesIsAskedOnceAndNoLeavesEverythingAsItWas) {
  instellingen({"EEN,Eerste", "TWEE,Tweede"}, "EEN");
  map("DATA/EEN/TEKST");
  dir.write("DATA/EEN/TEKST/GEDCOM.LOG", "log");
  map("DATA/TWEE");
  speel({});
  ASSERT_EQ(HM().ActieveSetNaam, "EEN");
  const auto voor = boom(dir);
  ASSERT_TRUE(voor.contains("DATA/EEN/EEN.PRS"));
  const std::string status = hoofd().Statusbalk.Text();
  const headless::Step okMetAlt = Key('O', forms::vbAltMask);

  bool dialoogOpen = false;
  backend.Queue({ChooseMenu("VerwijderSet"), okMetAlt, Answer(forms::vbNo),
                 headless::Check("the dialog after No", [&] { dialoogOpen = forms::isLoaded<VerwijderSetForm>(); }),
                 Click("CancelButton")});
  backend.Run();
  EXPECT_EQ(meldingen(), std::vector<Melding>{vernietigen("EEN")});
  EXPECT_TRUE(dialoogOpen);
  EXPECT_EQ(boom(dir), voor);
  EXPECT_EQ(HM().ActieveSetNaam, "EEN");
  for (int nr = 1; nr <= 4; ++nr) EXPECT_TRUE(files::IsOpen(nr)) << nr;
  EXPECT_EQ(hoofd().Statusbalk.Text(), status);
  EXPECT_TRUE(hoofd().MenuInvoer.Enabled());

  backend.Queue({ChooseMenu("VerwijderSet"), okMetAlt, Answer(forms::vbYes)});
  backend.Run();
  EXPECT_EQ(meldingen(), std::vector<Melding>{vernietigen("EEN")});
  EXPECT_FALSE(fs::exists(dir / "DATA/EEN"));
  EXPECT_TRUE(fs::exists(dir / "DATA/TWEE"));
  EXPECT_TRUE(geenBestandOpen());
  EXPECT_EQ(HM().ActieveSetNaam, kGeenSetActief);
  EXPECT_TRUE(iniHeeftRegel("Set1=TWEE,Tweede"));
  EXPECT_FALSE(iniHeeftRegel("Set2=EEN,Eerste"));
}

TEST_F(Sets, NinetyNineListedSetsAreListedWithoutAskingForAHundredth) {
  std::vector<std::string> sets;
  for (int i = 1; i <= 99; ++i) sets.push_back("S" + std::to_string(i) + ",");
  instellingen(sets);
  map("DATA/S1");
  int aantal = 0;
  std::string laatste;
  speel({ChooseMenu("VerwijderSet"),
         headless::Check("the list",
                         [&] {
                           auto& lijst = dynamic_cast<forms::ComboBox&>(headless::Find("SetPicklist"));
                           aantal = lijst.ListCount();
                           laatste = lijst.List(aantal - 1);
                         }),
         Click("CancelButton")});

  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(aantal, 100);
  EXPECT_EQ(laatste, "S99");
}

}  // namespace
