#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "support/IniFixture.h"

namespace {

using IniLees = testsupport::IniTest;

const std::string kOpenFout = "Fout bij het openen van het IniBestand (MORIVANT.INI)\r";
// The end of the question where a file that is there cannot be read.
const std::string kBlijft =
    "\rHet IniBestand blijft ongewijzigd; gewijzigde instellingen worden niet opgeslagen\r"
    "Druk op OK om met de standaardinstellingen te starten\rDruk op Annuleren om te stoppen";

TEST_F(IniLees, CreatesTheFileFromTheDefaultsAndReadsItBack) {
  // A fixed program directory, so that the default paths are known.
  files::SetProgramDir("/mv77");
  ASSERT_TRUE(files::ChDir(dir.path()).ok());
  dir.write("MV77_INI.BAK", "vorige instellingen\r\n");
  backend.AnswerMessage(forms::vbOK);

  ini.IniLees();

  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, kOpenFout +
                                            "Bestand niet gevonden\r"
                                            "Druk op OK om een nieuw IniBestand te maken\r"
                                            "Druk op Annuleren om te stoppen");
  EXPECT_EQ(backend.Messages()[0].style, 49);
  EXPECT_EQ(dir.read("MORIVANT.INI"), golden("MORIVANT_NIEUW.INI"));
  EXPECT_EQ(dir.read("MV77_INI.BAK"), "vorige instellingen\r\n");
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});

  // The defaults went through the file, so the read floors apply to them.
  EXPECT_EQ(HM().MainX, 100);
  EXPECT_EQ(HM().MainY, 100);
  EXPECT_EQ(HM().Tekstbr, 80);
  EXPECT_EQ(HM().TekstReg, 60);
  EXPECT_EQ(HM().DatumForm, "-");
  EXPECT_EQ(HM().EditorNaam, "MVEDIT");
  EXPECT_EQ(HM().DataDirNaam, "/mv77/DATA");
  EXPECT_EQ(HM().ProgDirNaam, "/mv77");
  EXPECT_EQ(HM().TempDirNaam, "/mv77/TEMP");
}

TEST_F(IniLees, CancelEndsTheProgramWithoutAFile) {
  backend.AnswerMessage(forms::vbCancel);
  EXPECT_TRUE(eindigt([&] { ini.IniLees(); }));
  EXPECT_EQ(backend.Messages().size(), 1u);
  EXPECT_FALSE(files::Exists("MORIVANT.INI"));
}

TEST_F(IniLees, ASecondFailureToOpenEndsTheProgram) {
  // The first open looks for the lock's file, which a reader does not make;
  // the second finds no settings file; the third opens the rewrite's lock;
  // the fourth finds no file either, the rewrite's look at the list of
  // sets; the fifth and sixth make the new file (where it goes, then the
  // file itself); the seventh opens the lock for the second reading, and
  // the eighth, of the file just made, is refused.
  files::faults::FailNth(files::faults::Op::Open, 8, files::kPermissionDenied);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbIgnore);
  EXPECT_TRUE(eindigt([&] { ini.IniLees(); }));
  ASSERT_EQ(backend.Messages().size(), 2u);
  EXPECT_EQ(backend.Messages()[0].style, 49);
  EXPECT_EQ(backend.Messages()[1].text, kOpenFout + "Toegang geweigerd");
  EXPECT_EQ(backend.Messages()[1].style, 18);
}

// Only a file that is not there may be replaced by the defaults. One that is
// there but cannot be opened or read now, or holds nothing (what a write cut
// short leaves), still holds the user's settings and sets, or did: the run
// starts on the defaults and no save in it writes over that file or, by the
// backup rotation, over the backup.
TEST_F(IniLees, OnlyAMissingFileIsMadeAfreshAndAnUnreadableOneIsNeverWrittenOver) {
  const std::string eigen = "[Gebruiker]\r\nNaam=Jansen\r\n\r\n[Sets]\r\nSet1=OUD,Vorige\r\n";
  const std::string vorige = "vorige instellingen\r\n";
  const std::string leesFout = "Fout bij het lezen van het IniBestand (MORIVANT.INI)\r";
  const struct {
    const char* wat;
    const char* inhoud;  // nullptr: no file
    files::faults::Op op;
    int fout;  // injected on every such operation on the file; 0: none
    std::string melding;
  } gevallen[] = {
      {"missing", nullptr, files::faults::Op::Open, 0,
       kOpenFout +
           "Bestand niet gevonden\rDruk op OK om een nieuw IniBestand te maken\rDruk op Annuleren om te stoppen"},
      {"refused", eigen.c_str(), files::faults::Op::Open, files::kPermissionDenied,
       kOpenFout + "Toegang geweigerd" + kBlijft},
      {"a device error", eigen.c_str(), files::faults::Op::Open, files::kDeviceIoError,
       kOpenFout + "I/O-fout in apparaat" + kBlijft},
      {"a read error", eigen.c_str(), files::faults::Op::Read, files::kDeviceIoError,
       leesFout + "I/O-fout in apparaat" + kBlijft},
      {"empty", "", files::faults::Op::Open, 0, leesFout + "Het bestand is leeg" + kBlijft},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    HM() = Hoofdmodule{};
    files::Kill("MORIVANT.INI");
    if (geval.inhoud != nullptr) dir.write("MORIVANT.INI", geval.inhoud);
    dir.write("MV77_INI.BAK", vorige);
    if (geval.fout != 0) files::faults::FailOnFile("MORIVANT.INI", geval.op, geval.fout);
    backend.AnswerMessage(forms::vbOK);

    ini.IniLees();
    ini.IniZet("Scherm", "MainX", "1200");
    ini.IniSchrijf();
    ini.IniSchrijf();
    files::faults::Clear();

    EXPECT_EQ(meldingen(), (std::vector<testsupport::Melding>{{geval.melding, 49}}));
    EXPECT_EQ(HM().GebruikerNaam, "");
    EXPECT_EQ(HM().SetRegels[1], "");
    EXPECT_EQ(HM().MainX, 1200);
    if (geval.inhoud != nullptr) {
      EXPECT_EQ(dir.read("MORIVANT.INI"), geval.inhoud);
      EXPECT_EQ(dir.read("MV77_INI.BAK"), vorige);
    } else {
      EXPECT_NE(dir.read("MORIVANT.INI").find("\r\nMainX=1200\r\n"), std::string::npos);
    }
    EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
  }

  // Cancel ends the program and leaves the file as it is.
  dir.write("MORIVANT.INI", eigen);
  files::faults::FailOnFile("MORIVANT.INI", files::faults::Op::Open, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbCancel);
  EXPECT_TRUE(eindigt([&] { ini.IniLees(); }));
  EXPECT_EQ(dir.read("MORIVANT.INI"), eigen);

  // Once it can be read, its settings are read and saved again.
  files::faults::Clear();
  ini.IniLees();
  EXPECT_EQ(HM().SetRegels[1], "OUD,Vorige");
  ini.IniSchrijf();
  EXPECT_NE(dir.read("MORIVANT.INI").find("\r\nSet1=OUD,Vorige\r\n"), std::string::npos);
  EXPECT_EQ(dir.read("MV77_INI.BAK"), eigen);
}

// A pipe or a device under the settings file's name is not read: it is
// refused at once, as a file that cannot be opened, without waiting on the
// pipe or filling memory from the device; the run starts on the defaults
// and writes nothing over it.
TEST_F(IniLees, APipeOrADeviceUnderItsNameIsRefusedAtOnce) {
  namespace fs = std::filesystem;
  const std::string pad = dir / "MORIVANT.INI";
  const struct {
    const char* wat;
    std::function<void()> maak;
    fs::file_type blijft;
  } gevallen[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(pad.c_str(), 0644), 0); }, fs::file_type::fifo},
      {"a device", [&] { fs::create_symlink("/dev/zero", pad); }, fs::file_type::symlink},
  };
  rusage voor{};
  ::getrusage(RUSAGE_SELF, &voor);
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    HM() = Hoofdmodule{};
    fs::remove(pad);
    geval.maak();
    backend.AnswerMessage(forms::vbOK);
    ::alarm(10);
    ini.IniLees();
    ini.IniZet("Scherm", "MainX", "1200");
    ini.IniSchrijf();
    ::alarm(0);
    EXPECT_EQ(meldingen(),
              (std::vector<testsupport::Melding>{{kOpenFout + "Fout bij toegang tot pad/bestand" + kBlijft, 49}}));
    EXPECT_EQ(HM().MainX, 1200);
    EXPECT_EQ(fs::symlink_status(pad).type(), geval.blijft);
    EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
  }
  rusage na{};
  ::getrusage(RUSAGE_SELF, &na);
  EXPECT_LT(na.ru_maxrss - voor.ru_maxrss, 64 * 1024) << "kB";
}

// A MORIVANT.INI that is a link to a file not made yet (the settings to be
// kept in a folder the user backs up) is a file still to be made: the start
// offers to make it, and it is made where the link leads, its lock beside
// it; the sets made in the session are listed at the next start.
TEST_F(IniLees, ALinkToAFileNotMadeYetIsMadeWhereItLeads) {
  std::filesystem::create_directory(dir / "BEWAARD");
  std::filesystem::create_symlink("BEWAARD/MORIVANT.INI", dir / "MORIVANT.INI");
  backend.AnswerMessage(forms::vbOK);
  ini.IniLees();
  EXPECT_EQ(meldingen(), (std::vector<testsupport::Melding>{
                             {kOpenFout + "Bestand niet gevonden\rDruk op OK om een nieuw IniBestand te maken\r"
                                          "Druk op Annuleren om te stoppen",
                              49}}));
  ini.IniZet("Sets", "Set1", "NIEUW,In deze sessie");
  ini.IniSchrijf();

  HM() = Hoofdmodule{};
  ini.IniLees();
  EXPECT_EQ(meldingen(), std::vector<testsupport::Melding>{});
  EXPECT_EQ(ini.bestandenset(1), "NIEUW");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "MORIVANT.INI"));
  EXPECT_NE(dir.read("BEWAARD/MORIVANT.INI").find("\r\nSet1=NIEUW,In deze sessie\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "BEWAARD/MV77_INI.LCK"));
  EXPECT_FALSE(std::filesystem::exists(dir / "MV77_INI.LCK"));
}

TEST_F(IniLees, ReadsLinesByTheirRules) {
  struct Case {
    const char* inhoud;
    const char* sectie;
    const char* sleutel;
    const char* verwacht;
  } cases[] = {
      {"[Gebruiker]\r\nLidnr=7", "Gebruiker", "Lidnr", "7"},
      // Spaces around everything, and a value holding "=".
      {"  [ Gebruiker ]  \r\n  Lidnr  =  a = b  \r\n", "Gebruiker", "Lidnr", "a = b"},
      {"[Gebruiker]\r\nLidnr=\t7\t", "Gebruiker", "Lidnr", "\t7\t"},
      {"[Gebruiker]\nLidnr=1\rLidnr=2\r\n", "Gebruiker", "Lidnr", "2"},
      // Lines that name no known section or key.
      {"[Gebruiker\r\nLidnr=7", "Gebruiker", "Lidnr", ""},
      {"[gebruiker]\r\nLidnr=7", "Gebruiker", "Lidnr", ""},
      {"Lidnr=7\r\n[Gebruiker]\r\n", "Gebruiker", "Lidnr", ""},
      {"[Gebruiker]\r\nLidnr 7\r\n=7\r\n\r\nlidnr=7", "Gebruiker", "Lidnr", ""},
      {"[Gebruiker]\r\n[\r\nLidnr=7", "Gebruiker", "Lidnr", "7"},
      {"[Gebruiker]\r\n[]\r\nLidnr=7", "Gebruiker", "Lidnr", ""},
      // Indexed keys: the number after the prefix, in range.
      {"[Sets]\r\nSet0=A\r\nSet100=B\r\nSet=C\r\nSetX=D\r\nSet07=E", "Sets", "Set7", "E"},
      {"[Sets]\r\nSet0=A\r\nSet100=B\r\nSet=C\r\nSetX=D\r\nSet07=E", "Sets", "Set1", ""},
      {"[Sets]\r\nSet99=Z", "Sets", "Set99", "Z"},
      {"[Namenfile]\r\nGez21=x\r\nGez20=y", "Namenfile", "Gez20", "y"},
      {"[Funktietoetsen]\r\nF13=x\r\nF012=y", "Funktietoetsen", "F12", "y"},
      {"[Shell]\r\nProg11=x\r\nProg99999=z\r\nProg10=y", "Shell", "Prog10", "y"},
      // Older keys and alternative names.
      {"[Genealogie]\r\nToonTrouw=0\r\nHuwData=2", "Genealogie", "HuwData", "2"},
      {"[Genealogie]\r\nHuwData=2\r\nToonTrouw=0", "Genealogie", "HuwData", "0"},
      {"[Gebruiker]\r\nE-mail=a@b\r\n[INTERNET]\r\nEmail=c@d", "INTERNET", "Email", "c@d"},
      {"[INTERNET]\r\nEmail=c@d\r\n[Gebruiker]\r\nE-mail=a@b", "INTERNET", "Email", "c@d"},
      {"[Gebruiker]\r\nE-mail=a@b", "INTERNET", "Email", "a@b"},
      {"[Gebruiker]\r\nEmail=a@b", "INTERNET", "Email", ""},
      {"[Systeem]\r\nEdit=", "Systeem", "Editor", "MVEDIT"},
      {"[Systeem]\r\nEdit=VI", "Systeem", "Editor", "VI"},
      {"[Systeem]\r\nEditor=VI", "Systeem", "Editor", "MVEDIT"},
      {"[KWST]\r\nOokNummers=N\r\n[KWBLD]\r\nOokNummers=J", "KWST", "OokNummers", "J"},
      {"[KWBLD]\r\nOokNummers=J\r\n[KWST]\r\nOokNummers=N", "KWBLD", "OokNummers", "N"},
      {"[ZOEK]\r\nResultaat=x", "ZOEK", "Resultaat", ""},
      // Code page 437 only for the keys stored in it.
      {"[Gebruiker]\r\nNaam=M\x81ller", "Gebruiker", "Naam", "M\xfcller"},
      {"[Gebruiker]\r\nLand=M\x81ller", "Gebruiker", "Land", "M\x81ller"},
      {"[Namenfile]\r\nGez3=RKR\x94mer", "Namenfile", "Gez3", "RKR\xf6mer"},
      // The date separator.
      {"[Genealogie]\r\nHoofdletters=J", "Genealogie", "DatumForm", "0"},
      {"[Genealogie]\r\nDatumForm=0", "Genealogie", "DatumForm", "0"},
      {"[Genealogie]\r\nDatumForm=1", "Genealogie", "DatumForm", "1"},
      {"[Genealogie]\r\nDatumForm=2", "Genealogie", "DatumForm", "1"},
      {"[Genealogie]\r\nDatumForm=x", "Genealogie", "DatumForm", "0"},
      // Numbers and their floors; a number that does not fit leaves the
      // variable as it was, and the floor still applies.
      {"[Scherm]\r\nMainX=10", "Scherm", "MainX", "50"},
      {"[Scherm]\r\nMainX=40000", "Scherm", "MainX", "40000"},
      {"[Scherm]\r\nMainX=40001", "Scherm", "MainX", "50"},
      {"[Scherm]\r\nMainX=99999999999", "Scherm", "MainX", "100"},
      {"[Scherm]\r\nMainY=40001", "Scherm", "MainY", "100"},
      {"[Scherm]\r\nMainY= 150.5", "Scherm", "MainY", "150"},
      {"[Scherm]\r\nMainY=151.5 twips", "Scherm", "MainY", "152"},
      {"[Scherm]\r\nKleur=1", "Scherm", "MainY", "50"},
      {"[Printer]\r\nTekstbr=5", "Printer", "Tekstbr", "80"},
      {"[Printer]\r\nTekstbr=abc", "Printer", "Tekstbr", "80"},
      {"[Printer]\r\nTekstbr=132", "Printer", "Tekstbr", "132"},
      {"[Printer]\r\nTekstbr=40000", "Printer", "Tekstbr", "80"},
      {"[Printer]\r\nMarge=1", "Printer", "Tekstbr", "80"},
      {"[Printer]\r\nTekstReg=0", "Printer", "TekstReg", "60"},
      {"[Printer]\r\nTekstReg=99999", "Printer", "TekstReg", "60"},
      {"[Printer]\r\nMarge=1", "Printer", "TekstReg", "0"},
      {"[Printer]\r\nMarge=-7", "Printer", "Marge", "-7"},
      {"[Printer]\r\nBovMar=3.5", "Printer", "BovMar", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inhoud);
    HM() = Hoofdmodule{};
    lees(c.inhoud);
    EXPECT_EQ(ini.IniWaarde(c.sectie, c.sleutel), c.verwacht) << c.sectie << "/" << c.sleutel;
  }
  EXPECT_TRUE(backend.Messages().empty());
}

TEST_F(IniLees, ReadsBackTheOptionsThatOnlyTheHtmlDialogsSet) {
  lees("[GEN]\r\nOokPWRHome=J\r\nOokEmail=J\r\n[GENB]\r\nOokPWRHome=J\r\nOokHomePage=J\r\n");
  EXPECT_EQ(HM().IniGenOokPWRHome, "J");
  EXPECT_EQ(HM().IniGenOokEmail, "J");
  EXPECT_EQ(HM().IniGenbOokPWRHome, "J");
  EXPECT_EQ(HM().IniGenbOokHomePage, "J");
  EXPECT_EQ(HM().IniKwstOokPWRHome, "N");
}

TEST_F(IniLees, StartsEveryListEmpty) {
  HM().SetRegels[4] = "OUD";
  HM().ShellProgs[10] = "oud";
  lees("[Sets]\r\nSet1=NIEUW\r\n");
  EXPECT_EQ(HM().SetRegels[1], "NIEUW");
  EXPECT_EQ(HM().SetRegels[4], "");
  EXPECT_EQ(HM().ShellProgs[10], "");
}

}  // namespace
