#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/runtime/Number.h"
#include "support/AnderProgramma.h"
#include "support/IniFixture.h"

namespace {

namespace fs = std::filesystem;
using IniSchrijf = testsupport::IniTest;
using files::faults::Op;

TEST_F(IniSchrijf, ARoundTripKeepsEveryKey) {
  const std::string alle = golden("MORIVANT_ALLE.INI");
  lees(alle);
  EXPECT_EQ(HM().GebruikerNaam, "M\xfcller");
  EXPECT_EQ(HM().GebruikerLand, "Belgi\xeb");
  EXPECT_EQ(HM().SetRegels[99], "LAATST");
  EXPECT_EQ(HM().FToetsTeksten[8], "\xf1o");
  EXPECT_EQ(HM().DatumForm, ".");
  EXPECT_EQ(HM().MainY, 40000);
  EXPECT_EQ(HM().Marge, -3);

  // Written in the same order with the same bytes, any number of times.
  for (int keer = 1; keer <= 2; ++keer) {
    ini.IniSchrijf();
    EXPECT_EQ(dir.read("MORIVANT.INI"), alle) << keer;
    EXPECT_EQ(dir.read("MV77_INI.BAK"), alle) << keer;
    HM() = Hoofdmodule{};
    ini.IniLees();
  }
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
  EXPECT_TRUE(backend.Messages().empty());
}

TEST_F(IniSchrijf, StoresTheUserTextsInCodePage437) {
  struct Case {
    const char* sectie;
    const char* sleutel;
    const char* waarde;
    const char* regel;  // as the file holds it
  } cases[] = {
      {"Gebruiker", "Voornaam", "Jos\xe9", "Voornaam=Jos\x82"},
      {"Gebruiker", "Naam", "M\xfcller", "Naam=M\x81ller"},
      {"Gebruiker", "Adres",
       "Stra\xdf"
       "e 1",
       "Adres=Stra\xe1"
       "e 1"},
      {"Gebruiker", "Plaats", "K\xf6ln", "Plaats=K\x94ln"},
      {"Namenfile", "Voor1", "\xe4n", "Voor1=\x84n"},
      {"Namenfile", "Voor2",
       "\xe7"
       "a",
       "Voor2=\x87"
       "a"},
      {"Namenfile", "Gez20", "ZZ\xe9", "Gez20=ZZ\x82"},
      {"Funktietoetsen", "F1", "\x80 5", "F1=C= 5"},
      {"Sets", "Set1", "FAM,Familie \xe9\xfc", "Set1=FAM,Familie \x82\x81"},
      // Every other value is written as it is held.
      {"Gebruiker", "Land", "Belgi\xeb", "Land=Belgi\xeb"},
      {"INTERNET", "EmailLabel", "\xe9", "EmailLabel=\xe9"},
      {"TRX", "Data", "/d\xe9", "Data=/d\xe9"},
  };
  lees(testsupport::kGeenInstellingen);
  for (const auto& c : cases) ini.IniZet(c.sectie, c.sleutel, c.waarde);
  ini.IniSchrijf();
  const std::string bestand = dir.read("MORIVANT.INI");
  for (const auto& c : cases) {
    EXPECT_NE(bestand.find(std::string("\r\n") + c.regel + "\r\n"), std::string::npos) << c.regel;
  }

  HM() = Hoofdmodule{};
  ini.IniLees();
  for (const auto& c : cases) {
    // The euro sign has no code page 437 character; its stand-in is read back.
    std::string verwacht = std::string(c.sleutel) == "F1" ? "C= 5" : c.waarde;
    EXPECT_EQ(ini.IniWaarde(c.sectie, c.sleutel), verwacht) << c.sleutel;
  }
}

TEST_F(IniSchrijf, WritesOnlyFilledListEntriesAndNeverTheOlderKeys) {
  lees("[Gebruiker]\r\nE-mail=a@b\r\n[Genealogie]\r\nToonTrouw=0\r\n[ZOEK]\r\nResultaat=x\r\n");
  HM().GezRegels[7] = "RKRooms";
  HM().ShellProgs[3] = "edit";
  ini.IniSchrijf();
  const std::string bestand = dir.read("MORIVANT.INI");
  EXPECT_NE(bestand.find("\r\n[Namenfile]\r\nVoor1="), std::string::npos);
  EXPECT_NE(bestand.find("dem\r\nGez7=RKRooms\r\n\r\n[Funktietoetsen]\r\n\r\n[Genealogie]"), std::string::npos);
  EXPECT_NE(bestand.find("[Shell]\r\nProg3=edit\r\n\r\n[Einde]"), std::string::npos);
  EXPECT_NE(bestand.find("Geslacht=\r\nEmail=a@b\r\n\r\n[INTERNET]\r\nEmail=a@b\r\n"), std::string::npos);
  EXPECT_NE(bestand.find("HuwData=0\r\n"), std::string::npos);
  EXPECT_EQ(bestand.find("E-mail"), std::string::npos);
  EXPECT_EQ(bestand.find("ToonTrouw"), std::string::npos);
  EXPECT_EQ(bestand.find("Editor"), std::string::npos);
  EXPECT_TRUE(bestand.ends_with("[ZOEK]\r\nResultaat=\r\n"));
}

TEST_F(IniSchrijf, KeepsThePreviousFileAsBackup) {
  dir.write("MV77_INI.BAK", "oudste");
  lees("[Gebruiker]\r\nLidnr=1\r\n");
  ini.IniZet("Gebruiker", "Lidnr", "2");
  ini.IniSchrijf();
  EXPECT_EQ(dir.read("MV77_INI.BAK"), "[Gebruiker]\r\nLidnr=1\r\n");
  EXPECT_NE(dir.read("MORIVANT.INI").find("\r\nLidnr=2\r\n"), std::string::npos);
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
}

// The settings hold the user's name and address: a file kept private stays
// private when it is written anew, and its backup too, whatever the older
// backup it replaces allowed.
TEST_F(IniSchrijf, APrivateSettingsFileStaysPrivate) {
  dir.write("MV77_INI.BAK", "oudste");
  ::chmod((dir / "MV77_INI.BAK").c_str(), 0644);
  lees("[Gebruiker]\r\nLidnr=1\r\n");
  ::chmod((dir / "MORIVANT.INI").c_str(), 0600);
  ini.IniSchrijf();
  struct stat st {};
  ASSERT_EQ(::stat((dir / "MORIVANT.INI").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_NE(dir.read("MORIVANT.INI").find("\r\nLidnr=1\r\n"), std::string::npos);
  // So does its backup.
  ASSERT_EQ(::stat((dir / "MV77_INI.BAK").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The settings file kept elsewhere through a link (in a folder the user backs
// up): a rewrite replaces the file the link names, which keeps its
// permission bits, and the link stays; a rewrite that fails leaves link and
// file as they were. Nothing of the rewrite stays in either folder.
TEST_F(IniSchrijf, ALinkedSettingsFileIsWrittenThroughAndKeepsItsProtection) {
  const std::string oud = "[Gebruiker]\r\nLidnr=1\r\n";
  const fs::path link = dir / "MORIVANT.INI";
  const std::string bewaard = dir / "BEWAARD/MORIVANT.INI";
  fs::create_directories(dir / "BEWAARD");
  const struct {
    const char* wat;
    const char* faalt;  // the name whose writes fail
    bool nieuw;
  } gevallen[] = {
      {"written", nullptr, true},
      {"the new file's lines failing", "MORIVANT.INI.*.TMP", false},
      {"the new file taking its place failing", "MORIVANT.INI", false},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    fs::remove(link);
    dir.write("BEWAARD/MORIVANT.INI", oud);
    ASSERT_EQ(::chmod(bewaard.c_str(), 0640), 0);
    fs::create_symlink("BEWAARD/MORIVANT.INI", link);
    HM() = Hoofdmodule{};
    ini.IniLees();
    ini.IniZet("Gebruiker", "Lidnr", "2");
    backend.ClearRecords();

    if (geval.faalt) {
      files::faults::FailOnFile(geval.faalt, Op::Write, files::kDiskFull);
      backend.AnswerMessage(forms::vbOK);
    }
    EXPECT_EQ(eindigt([&] { ini.IniSchrijf(); }), !geval.nieuw);
    files::faults::Clear();

    std::vector<testsupport::Melding> verwacht;
    if (!geval.nieuw) verwacht.push_back({"Fatale fout (Schijf vol)", 16});
    EXPECT_EQ(meldingen(), verwacht);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "BEWAARD/MORIVANT.INI");
    if (geval.nieuw) {
      EXPECT_NE(dir.read("BEWAARD/MORIVANT.INI").find("\r\nLidnr=2\r\n"), std::string::npos);
      EXPECT_EQ(dir.read("MV77_INI.BAK"), oud);
    } else {
      EXPECT_EQ(dir.read("BEWAARD/MORIVANT.INI"), oud);
    }
    struct stat st {};
    ASSERT_EQ(::stat(bewaard.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
    EXPECT_EQ(testsupport::KladBestanden(dir / "BEWAARD"), std::vector<std::string>{});
  }
}

// Every write of a rewrite fails in turn: the new file's bytes, the copy
// of the old file and its taking the backup's name (the name, then the
// copy's bytes put on the disk), the new file taking the settings file's
// name (likewise). The settings file names a whole file all along:
// the old settings after a failure, which is reported as what it is; a
// backup that cannot be made leaves the older backup and is no failure of
// the rewrite. One write more than those fails nothing.
TEST_F(IniSchrijf, AFailedRewriteLeavesTheFilesAsTheyWere) {
  const std::string oud = "[Gebruiker]\r\nLidnr=1\r\n";
  const struct {
    int laatste;  // the last write of the step
    bool fataal;
    bool nieuw;  // the settings file holds the new settings
    const char* backup;
  } stappen[] = {
      {1, true, false, "oudste"},
      {4, false, true, "oudste"},
      {6, true, false, "[Gebruiker]\r\nLidnr=1\r\n"},
      {7, false, true, "[Gebruiker]\r\nLidnr=1\r\n"},
  };
  int n = 1;
  for (const auto& stap : stappen) {
    for (; n <= stap.laatste; ++n) {
      SCOPED_TRACE(n);
      dir.write("MORIVANT.INI", oud);
      dir.write("MV77_INI.BAK", "oudste");
      HM() = Hoofdmodule{};
      ini.IniLees();
      ini.IniZet("Gebruiker", "Lidnr", "2");
      backend.ClearRecords();

      files::faults::FailNth(Op::Write, n, files::kDiskFull);
      if (stap.fataal) backend.AnswerMessage(forms::vbOK);
      EXPECT_EQ(eindigt([&] { ini.IniSchrijf(); }), stap.fataal);
      files::faults::Clear();

      std::vector<testsupport::Melding> verwacht;
      if (stap.fataal) verwacht.push_back({"Fatale fout (Schijf vol)", 16});
      EXPECT_EQ(meldingen(), verwacht);
      if (stap.nieuw) {
        EXPECT_NE(dir.read("MORIVANT.INI").find("\r\nLidnr=2\r\n"), std::string::npos);
      } else {
        EXPECT_EQ(dir.read("MORIVANT.INI"), oud);
      }
      EXPECT_EQ(dir.read("MV77_INI.BAK"), stap.backup);
      EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
    }
  }
}

// As in a folder the user may not write, or with a write-protected settings
// file, refused as any output's target is (root may write any file): the
// question, then the end, whose message names the cause the system gave;
// the file stays as it was.
TEST_F(IniSchrijf, ANewFileThatCannotBeOpenedEndsTheProgram) {
  const std::string oud = "[Gebruiker]\r\nLidnr=1\r\n";
  const std::string vraag = "Fout bij het openen van het IniBestand (MORIVANT.INI)\rToegang geweigerd";
  const struct {
    const char* wat;
    std::function<void()> weiger;
  } oorzaken[] = {
      {"the new file refused",
       [] { files::faults::FailOnFile("MORIVANT.INI.*.TMP", Op::Open, files::kPermissionDenied); }},
      {"MORIVANT.INI write-protected", [this] { ::chmod((dir / "MORIVANT.INI").c_str(), 0444); }},
  };
  for (const auto& oorzaak : oorzaken) {
    if (std::string(oorzaak.wat) == "MORIVANT.INI write-protected" && ::geteuid() == 0) continue;
    for (int antwoord : {forms::vbCancel, forms::vbOK}) {
      SCOPED_TRACE(std::string(oorzaak.wat) + ", " + std::to_string(antwoord));
      ::chmod((dir / "MORIVANT.INI").c_str(), 0644);
      lees(oud);
      backend.ClearRecords();
      oorzaak.weiger();
      backend.AnswerMessage(antwoord);
      if (antwoord == forms::vbOK) backend.AnswerMessage(forms::vbOK);
      EXPECT_TRUE(eindigt([&] { ini.IniSchrijf(); }));
      files::faults::Clear();

      ASSERT_EQ(backend.Messages().size(), antwoord == forms::vbOK ? 2u : 1u);
      EXPECT_EQ(backend.Messages()[0].text, vraag);
      EXPECT_EQ(backend.Messages()[0].style, 17);
      if (antwoord == forms::vbOK) {
        // The cause the system gave, not that of a write to a file never made.
        EXPECT_EQ(backend.Messages()[1].text, "Fatale fout (Toegang geweigerd)");
        EXPECT_EQ(backend.Messages()[1].style, 16);
      }
      EXPECT_EQ(dir.read("MORIVANT.INI"), oud);
      EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
    }
  }
}

// The file cannot be read when it is to be rewritten, or holds nothing (a
// write cut short): the list of sets it holds now is not known, so it is
// not written over. The changes stay for the next rewrite that can read it.
TEST_F(IniSchrijf, AFileThatCannotBeReadWhenItIsRewrittenStaysAsItIs) {
  const std::string oud = "[Sets]\r\nSet1=A,\r\n";
  const struct {
    const char* wat;
    std::function<void(const testsupport::TempDir&)> maak;
    std::string inhoud;  // of the file while it cannot be read
    const char* oorzaak;
  } gevallen[] = {
      {"cannot be opened",
       [](const testsupport::TempDir&) { files::faults::FailOnFile("MORIVANT.INI", Op::Open, files::kDeviceIoError); },
       oud, "I/O-fout in apparaat"},
      {"a read error",
       [](const testsupport::TempDir&) { files::faults::FailOnFile("MORIVANT.INI", Op::Read, files::kDeviceIoError); },
       oud, "I/O-fout in apparaat"},
      {"empty", [](const testsupport::TempDir& d) { d.write("MORIVANT.INI", ""); }, "", "Het bestand is leeg"},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    lees(oud);
    ini.IniZet("Sets", "Set2", "B,");
    geval.maak(dir);
    backend.AnswerMessage(forms::vbOK);
    ini.IniSchrijf();
    files::faults::Clear();
    EXPECT_EQ(
        meldingen(),
        (std::vector<testsupport::Melding>{{std::string("Fout bij het lezen van het IniBestand (MORIVANT.INI)\r") +
                                                geval.oorzaak + "\rDe instellingen zijn niet opgeslagen",
                                            16}}));
    EXPECT_EQ(dir.read("MORIVANT.INI"), geval.inhoud);
    EXPECT_EQ(kladbestanden(), std::vector<std::string>{});

    dir.write("MORIVANT.INI", oud);
    ini.IniSchrijf();
    EXPECT_NE(dir.read("MORIVANT.INI").find("\r\n[Sets]\r\nSet1=A,\r\nSet2=B,\r\n"), std::string::npos);
  }
}

// Two copies of the program in one folder add sets at the same moments, each
// rewriting the file after every one: every set is listed once at the end.
TEST_F(IniSchrijf, TwoProgramsWritingAtOnceKeepEachOthersSets) {
  constexpr int kElk = 40;
  lees("[Systeem]\r\nData=DATA\r\n");
  auto voegToe = [](std::string naam) {
    return [naam] {
      IniClass ini;
      for (int i = 1; i <= kElk; ++i) {
        ini.IniZet("Sets", "Set" + rt::CStr(ini.AantalBestandenSets() + 1), naam + std::to_string(i) + ",");
        ini.IniSchrijf();
      }
      return std::string("klaar");
    };
  };
  testsupport::AnderProgramma a(voegToe("A"));
  testsupport::AnderProgramma b(voegToe("B"));
  EXPECT_EQ(a.Verslag(), "klaar");
  EXPECT_EQ(b.Verslag(), "klaar");
  a.Stop();
  b.Stop();

  HM() = Hoofdmodule{};
  ini.IniLees();
  std::set<std::string> namen;
  for (int16_t i = 1; i <= ini.AantalBestandenSets(); ++i) namen.insert(ini.bestandenset(i));
  EXPECT_EQ(ini.AantalBestandenSets(), 2 * kElk);
  EXPECT_EQ(namen.size(), 2u * kElk);
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
}

}  // namespace
