// The rewrite of the settings file among copies of the program in one
// folder: it is written only under its lock, and its files are made anew.
// A rewrite that does not get the lock writes nothing, says so, and leaves
// its changes to a later one; no program ends over it and no reader ever
// meets a file that is not whole. Nothing under the names the rewrite
// uses (a link, a file a crash left) is written through.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/NamedLock.h"
#include "platform/runtime/Number.h"
#include "support/AnderProgramma.h"
#include "support/IniFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using files::faults::Op;
using testsupport::AnderProgramma;
using testsupport::Melding;

class IniSchrijfSlot : public testsupport::IniTest {
 protected:
  // The sets the file lists, read afresh.
  std::vector<std::string> sets() {
    HM() = Hoofdmodule{};
    ini.IniLees();
    std::vector<std::string> namen;
    for (int16_t i = 1; i <= ini.AantalBestandenSets(); ++i) namen.push_back(ini.bestandenset(i));
    return namen;
  }

  // A set added and the file rewritten, in a program of its own: whether
  // that program ended, and what it showed.
  std::function<std::string()> voegToe(const std::string& naam) {
    return [this, naam] {
      backend.ClearRecords();
      // Enough for a question and the message after it.
      backend.AnswerMessage(forms::vbOK);
      backend.AnswerMessage(forms::vbOK);
      ini.IniZet("Sets", "Set" + rt::CStr(ini.AantalBestandenSets() + 1), naam + ",");
      std::string verslag = eindigt([&] { ini.IniSchrijf(); }) ? "beeindigd" : "door";
      for (const Melding& m : meldingen()) verslag += " | " + m.first + " (" + std::to_string(m.second) + ")";
      return verslag;
    };
  }

  // Whether a text is a whole settings file, as a rewrite writes it.
  static bool heel(const std::string& tekst) {
    return tekst.starts_with("[Morivant]\r\n") && tekst.find("\r\n\r\n[ZOEK]\r\n") != std::string::npos &&
           tekst.ends_with("Resultaat=\r\n");
  }
};

// A third program stops in the middle of its rewrite, its new file written
// and not yet in place, and stays stopped all through the wait of two others
// that each add a set: neither writes, neither ends, each says so; the file
// stays as it was, whole, and so does the stopped program's new file. Once
// it goes on, its rewrite ends well, and a later rewrite of each of the
// others writes its set.
TEST_F(IniSchrijfSlot, ARewriteWithoutTheLockWritesNothingAndALaterOneWritesItsChange) {
  lees("[Systeem]\r\nData=DATA\r\n\r\n[Sets]\r\nSet1=OUD,\r\n");
  ini.IniSchrijf();
  const std::string voor = dir.read("MORIVANT.INI");
  ASSERT_TRUE(heel(voor));

  const std::string gestopt = dir / "GESTOPT";
  const std::string verder = dir / "VERDER";
  files::faults::BeforeOnFile(kIniBestand, Op::Write, [&] {
    std::ofstream{gestopt};
    while (!fs::exists(verder)) std::this_thread::sleep_for(5ms);
  });
  AnderProgramma houder(voegToe("H"));
  files::faults::Clear();
  while (!fs::exists(gestopt)) std::this_thread::sleep_for(5ms);
  const std::vector<std::string> klaargezet = kladbestanden();
  ASSERT_EQ(klaargezet.size(), 1u);
  ASSERT_TRUE(klaargezet[0].starts_with("MORIVANT.INI."));
  const std::string half = dir.read(klaargezet[0]);

  auto later = [this] { ini.IniSchrijf(); };
  AnderProgramma a(voegToe("A"), later);
  AnderProgramma b(voegToe("B"), later);
  std::atomic<bool> klaar = false;
  std::atomic<int> gelezen = 0;
  std::atomic<int> anders = 0;
  std::thread lezer([&] {
    while (!klaar) {
      ++gelezen;
      if (dir.read("MORIVANT.INI") != voor) ++anders;
      std::this_thread::sleep_for(20ms);
    }
  });
  const std::string verwacht =
      "door | Het IniBestand (MORIVANT.INI) is in gebruik in een ander programma\rDe instellingen zijn niet "
      "opgeslagen (16)";
  EXPECT_EQ(a.Verslag(), verwacht);
  EXPECT_EQ(b.Verslag(), verwacht);
  klaar = true;
  lezer.join();
  EXPECT_GT(gelezen, 100);
  EXPECT_EQ(anders, 0);
  EXPECT_EQ(kladbestanden(), klaargezet);
  EXPECT_EQ(dir.read(klaargezet[0]), half);

  std::ofstream{verder};
  EXPECT_EQ(houder.Verslag(), "door");
  a.Stop();
  b.Stop();
  const std::vector<std::string> namen = sets();
  EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()), (std::set<std::string>{"OUD", "H", "A", "B"}));
  EXPECT_EQ(namen.size(), 4u);
  EXPECT_TRUE(heel(dir.read("MV77_INI.BAK")));
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
}

// Two program folders whose MORIVANT.INI lead to one file (kept in a third
// folder) rewrite it under one lock, the one beside that file: while a
// program in the one is stopped inside its rewrite, one in the other writes
// nothing and says so, and no set either adds is lost.
TEST_F(IniSchrijfSlot, TwoProgramFoldersLinkedToOneFileTakeOneLock) {
  for (const char* map : {"GEDEELD", "P1", "P2"}) fs::create_directory(dir / map);
  dir.write("GEDEELD/MORIVANT.INI", "[Sets]\r\nSet1=OUD,\r\n");
  for (const char* map : {"P1", "P2"}) {
    fs::create_symlink("../GEDEELD/MORIVANT.INI", dir / (std::string(map) + "/MORIVANT.INI"));
  }
  files::SetProgramDir(dir / "P2");
  ini.IniLees();
  const Hoofdmodule tweede = HM();
  files::SetProgramDir(dir / "P1");
  HM() = Hoofdmodule{};
  ini.IniLees();

  // The first stops once it has read the list and written its new file.
  const std::string gestopt = dir / "GESTOPT";
  const std::string verder = dir / "VERDER";
  files::faults::BeforeOnFile(kIniBestand, Op::Write, [&] {
    std::ofstream{gestopt};
    while (!fs::exists(verder)) std::this_thread::sleep_for(5ms);
  });
  AnderProgramma een(voegToe("EEN"));
  files::faults::Clear();
  while (!fs::exists(gestopt)) std::this_thread::sleep_for(5ms);

  files::SetProgramDir(dir / "P2");
  HM() = tweede;
  AnderProgramma twee(voegToe("TWEE"), [this] { ini.IniSchrijf(); });
  EXPECT_EQ(twee.Verslag(),
            "door | Het IniBestand (MORIVANT.INI) is in gebruik in een ander programma\rDe instellingen zijn niet "
            "opgeslagen (16)");
  std::ofstream{verder};
  EXPECT_EQ(een.Verslag(), "door");
  twee.Stop();
  EXPECT_EQ(sets(), (std::vector<std::string>{"OUD", "EEN", "TWEE"}));
  EXPECT_TRUE(fs::exists(dir / "GEDEELD/MV77_INI.LCK"));
  EXPECT_FALSE(fs::exists(dir / "P1/MV77_INI.LCK"));
  EXPECT_FALSE(fs::exists(dir / "P2/MV77_INI.LCK"));
}

// The lock's file removed and made again while a program holds it, stopped
// inside its rewrite: another program takes the lock by the name and writes
// its set. The first, going on, no longer holds the lock: it writes nothing
// and says so, and its later rewrite writes its set beside the other's.
TEST_F(IniSchrijfSlot, ALockWhoseNameIsGivenAnotherFileIsNoLongerHeld) {
  lees("[Sets]\r\nSet1=OUD,\r\n");
  const std::string gestopt = dir / "GESTOPT";
  const std::string verder = dir / "VERDER";
  // Stopped once it has read the list, as it writes its new file.
  files::faults::BeforeOnFile("MORIVANT.INI.*.TMP", Op::Write, [&] {
    std::ofstream{gestopt};
    while (!fs::exists(verder)) std::this_thread::sleep_for(5ms);
  });
  AnderProgramma eerste(voegToe("EEN"), [this] { ini.IniSchrijf(); });
  files::faults::Clear();
  while (!fs::exists(gestopt)) std::this_thread::sleep_for(5ms);

  fs::remove(dir / kIniSlot);
  std::ofstream{dir / kIniSlot};
  ini.IniZet("Sets", "Set2", "TWEE,");
  ini.IniSchrijf();
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
  std::ofstream{verder};
  EXPECT_EQ(eerste.Verslag(),
            "door | Het IniBestand (MORIVANT.INI) is in gebruik in een ander programma\rDe instellingen zijn niet "
            "opgeslagen (16)");
  eerste.Stop();
  EXPECT_EQ(sets(), (std::vector<std::string>{"OUD", "TWEE", "EEN"}));
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
}

// What another program puts under the name the rewrite is about to make its
// file under (the new settings file, the copy that becomes the backup) the
// moment before it does: a link to a file elsewhere, a link to where no file
// is, a file. Each is left as it was, the file a link points to too (or is
// not made), and the rewrite goes on under another name.
TEST_F(IniSchrijfSlot, NothingUnderTheScratchNamesIsWrittenThrough) {
  const std::string oud = "[Gebruiker]\r\nLidnr=1\r\n";
  fs::create_directories(dir / "ELDERS");
  for (const char* stam : {"MORIVANT.INI.", "MV77_INI.BAK."}) {
    for (const char* wat : {"link", "link to no file", "file"}) {
      SCOPED_TRACE(std::string(stam) + ", " + wat);
      for (const std::string& naam : kladbestanden()) fs::remove(dir / naam);
      fs::remove(dir / "ELDERS/DOEL");
      const std::string wat_ = wat;
      lees(oud);
      ini.IniZet("Gebruiker", "Lidnr", "2");
      fs::path geplant;
      files::faults::Watch([&](Op op, const std::string& pad) {
        const fs::path naam = fs::path(pad).filename();
        if (op != Op::Open || !geplant.empty() || !naam.string().starts_with(stam) || naam.extension() != ".TMP") {
          return;
        }
        geplant = pad;
        if (wat_ == "file") {
          std::ofstream(geplant) << "van een ander";
        } else {
          if (wat_ == "link") dir.write("ELDERS/DOEL", "van een ander");
          fs::create_symlink(dir / "ELDERS/DOEL", geplant);
        }
      });
      ini.IniSchrijf();
      files::faults::Clear();
      ASSERT_FALSE(geplant.empty());
      EXPECT_EQ(meldingen(), std::vector<Melding>{});
      EXPECT_NE(dir.read("MORIVANT.INI").find("\r\nLidnr=2\r\n"), std::string::npos);
      EXPECT_EQ(dir.read("MV77_INI.BAK"), oud);
      EXPECT_EQ(kladbestanden(), std::vector<std::string>{geplant.filename().string()});
      if (wat_ == "link to no file") {
        EXPECT_TRUE(fs::is_symlink(geplant));
        EXPECT_FALSE(fs::exists(dir / "ELDERS/DOEL"));
      } else {
        EXPECT_EQ(dir.read(wat_ == "link" ? "ELDERS/DOEL" : geplant.filename().string()), "van een ander");
      }
    }
  }
}

// Under the lock's name: a link (to a file elsewhere, or to where none is),
// a folder, a pipe. No file is made or locked through it, nothing waits on
// the pipe, and the rewrite, which gets no lock, writes nothing and says why;
// once the name is free, the next rewrite writes the change.
TEST_F(IniSchrijfSlot, ALockNameThatIsNoPlainFileIsRefusedAndTheChangeWaits) {
  const std::string oud = "[Sets]\r\nSet1=A,\r\n";
  fs::create_directories(dir / "ELDERS");
  const std::string slot = dir / kIniSlot;
  const struct {
    const char* wat;
    std::function<void()> maak;
  } gevallen[] = {
      {"link",
       [&] {
         dir.write("ELDERS/SLOT", "van een ander");
         fs::create_symlink(dir / "ELDERS/SLOT", slot);
       }},
      {"link to no file", [&] { fs::create_symlink(dir / "ELDERS/SLOT", slot); }},
      {"folder", [&] { fs::create_directory(slot); }},
      {"pipe", [&] { ASSERT_EQ(::mkfifo(slot.c_str(), 0600), 0); }},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    fs::remove(slot);
    fs::remove(dir / "ELDERS/SLOT");
    geval.maak();
    lees(oud);
    ini.IniZet("Sets", "Set2", "B,");
    backend.AnswerMessage(forms::vbOK);
    EXPECT_FALSE(eindigt([&] { ini.IniSchrijf(); }));
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het openen van het IniBestand (MV77_INI.LCK)\r"
                                                  "Fout bij toegang tot pad/bestand\r"
                                                  "De instellingen zijn niet opgeslagen",
                                                  16}}));
    EXPECT_EQ(dir.read("MORIVANT.INI"), oud);
    if (std::string(geval.wat) == "link") {
      EXPECT_EQ(dir.read("ELDERS/SLOT"), "van een ander");
    } else {
      EXPECT_FALSE(fs::exists(dir / "ELDERS/SLOT"));
    }

    fs::remove(slot);
    ini.IniSchrijf();
    EXPECT_EQ(meldingen(), std::vector<Melding>{});
    EXPECT_NE(dir.read("MORIVANT.INI").find("\r\n[Sets]\r\nSet1=A,\r\nSet2=B,\r\n"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(slot)));
  }
}

// Where the file system offers no locks, rewrites go on without one, each
// program writing files of its own names: two programs adding sets at the
// same moments end normally, say nothing, and every read of the file meets
// a whole one; nothing of their scratch files stays.
TEST_F(IniSchrijfSlot, WithoutLocksRewritesAtOnceTearNothingAndEndNoProgram) {
  constexpr int kElk = 20;
  lees("[Systeem]\r\nData=DATA\r\n");
  ini.IniSchrijf();
  files::faults::FailOnFile(kIniSlot, Op::Lock, files::kDeviceIoError);
  auto voegToeElk = [this](const std::string& naam) {
    return [this, naam] {
      std::string verslag = "klaar";
      for (int i = 1; i <= kElk; ++i) {
        const std::string uitkomst = voegToe(naam + std::to_string(i))();
        if (uitkomst != "door") verslag = uitkomst;
      }
      return verslag;
    };
  };
  AnderProgramma a(voegToeElk("A"));
  AnderProgramma b(voegToeElk("B"));
  std::atomic<bool> klaar = false;
  std::atomic<int> gescheurd = 0;
  std::thread lezer([&] {
    while (!klaar) {
      if (!heel(dir.read("MORIVANT.INI"))) ++gescheurd;
      std::this_thread::sleep_for(1ms);
    }
  });
  EXPECT_EQ(a.Verslag(), "klaar");
  EXPECT_EQ(b.Verslag(), "klaar");
  a.Stop();
  b.Stop();
  klaar = true;
  lezer.join();
  files::faults::Clear();

  EXPECT_EQ(gescheurd, 0);
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
  const std::vector<std::string> namen = sets();
  EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()).size(), namen.size()) << "a set listed twice";
}

// Without locks, another copy can put its file in place at the very moment
// this one has found the settings file and is about to open it: the file is
// looked for again, and the rewrite ends well, whole and with its change.
TEST_F(IniSchrijfSlot, AFileReplacedTheMomentItIsFoundIsLookedForAgain) {
  lees("[Gebruiker]\r\nLidnr=1\r\n");
  ini.IniSchrijf();
  const std::string voor = dir.read("MORIVANT.INI");
  ini.IniZet("Gebruiker", "Lidnr", "2");
  files::faults::FailOnFile(kIniSlot, Op::Lock, files::kDeviceIoError);
  int geopend = 0;
  files::faults::Watch([&](Op op, const std::string& pad) {
    // The rewrite reads the list of sets, then finds the file it replaces.
    if (op != Op::Open || !pad.ends_with("/MORIVANT.INI") || ++geopend != 2) return;
    dir.write("ANDER.INI", voor);
    fs::rename(dir / "ANDER.INI", dir / "MORIVANT.INI");
  });
  const bool beeindigd = eindigt([&] { ini.IniSchrijf(); });
  files::faults::Clear();
  EXPECT_FALSE(beeindigd);
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
  const std::string na = dir.read("MORIVANT.INI");
  EXPECT_TRUE(heel(na));
  EXPECT_NE(na.find("\r\nLidnr=2\r\n"), std::string::npos);
  EXPECT_EQ(kladbestanden(), std::vector<std::string>{});
}

}  // namespace
