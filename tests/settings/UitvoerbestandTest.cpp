// The check of a file the user names for output: the program's own files are
// refused under every spelling and through every kind of link; any other
// file passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "settings/Uitvoerbestand.h"
#include "support/IniFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Melding;

class Uitvoer : public testsupport::IniTest {
 protected:
  void SetUp() override {
    IniTest::SetUp();
    lees("[Systeem]\r\nData=DATA\r\n");
    for (const char* map : {"DATA/TEST/TEKST", "DATA/TWEE", "ELDERS"}) fs::create_directories(dir / map);
    for (const char* bestand : {"DATA/TEST/TEST.PRS", "DATA/TWEE/TWEE.RLT", "DATA/PLAATS.PLT", "MV77_INI.BAK",
                                "DATA/TEST/TEKST/RAPPORT.TXT", "TOON.TXT", "ELDERS/TEST.PRS"}) {
      dir.write(bestand, "inhoud");
    }
    fs::create_symlink("../TEST.PRS", dir / "DATA/TEST/TEKST/LINK.TXT");
    fs::create_symlink("../../../MV77_INI.LCK", dir / "DATA/TEST/TEKST/NOG_NIET.TXT");
    fs::create_directory_symlink(dir / "DATA/TEST", dir / "ELDERS/SET");
    fs::create_hard_link(dir / "DATA/TWEE/TWEE.RLT", dir / "ELDERS/HARD.TXT");
  }
};

TEST_F(Uitvoer, TheProgramsOwnFilesAreRefusedUnderEveryNameAndOthersPass) {
  const struct {
    std::string pad;
    bool eigen;
  } gevallen[] = {
      {"MORIVANT.INI", true},
      {dir / "MORIVANT.INI", true},
      {"DATA/TEST/TEKST/../../../morivant.ini", true},
      {"Mv77_Ini.Bak", true},
      {"MV77_INI.LCK", true},                  // replaced, it would let two rewrites run at once
      {"DATA/TEST/TEKST/../TEST.PRS", true},   // the open set's person file
      {"data/twee/twee.rlt", true},            // another set's, in other letters
      {"DATA/TEST/NIEUW.OPM", true},           // a record file that does not exist yet
      {"DATA/PLAATS.PLT", true},               // the central place file
      {"DATA/TEST/TEKST/LINK.TXT", true},      // a link to a record file
      {"DATA/TEST/TEKST/NOG_NIET.TXT", true},  // a link to the lock's file, not made yet
      {"ELDERS/SET/TEST.PLT", true},           // a linked directory into a set
      {"ELDERS/HARD.TXT", true},               // a second name of a record file
      {"TOON.TXT", true},                      // added by the caller
      {"toon.txt", true},
      {"DATA/TEST/TEKST/RAPPORT.TXT", false},
      {"DATA/TEST/TEKST/NIEUW.TXT", false},
      {"DATA/TEST/TEKST/TEST.PRS.TXT", false},
      {"ELDERS/TEST.PRS", false},  // a record file's name, but outside the data directory
      {"MORIVANT.INI.TXT", false},
  };
  for (const auto& geval : gevallen) {
    EXPECT_EQ(IsEigenBestand(geval.pad, {"TOON.TXT"}), geval.eigen) << geval.pad;
  }
  // Without the caller's addition, the file shown is an ordinary file.
  EXPECT_FALSE(IsEigenBestand("TOON.TXT"));
}

TEST_F(Uitvoer, ARefusalIsShownWithTheNameAsChosen) {
  backend.AnswerMessage(forms::vbOK);
  EXPECT_FALSE(UitvoerToegestaan("data/test/test.prs"));
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Het bestand test.prs is een bestand van het programma zelf en "
                                                "wordt niet overschreven.\rKies een andere naam.",
                                                48}}));
  EXPECT_TRUE(UitvoerToegestaan("DATA/TEST/TEKST/KOPIE.TXT", {"TOON.TXT"}));
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
