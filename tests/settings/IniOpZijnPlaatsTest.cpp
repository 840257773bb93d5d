// The settings file in a program folder that takes no new file, where it and
// the lock's file are the user's own (an installed program folder): it is
// written in place, a copy of what it is to hold kept in the lock's file
// first. A writer killed at any step of its rewrite leaves the settings
// whole, or whole again at the next start, which says so; a reader at any
// of those steps takes the old settings or the new ones, never the defaults
// of an empty or unfinished file. Where no copy can be kept, nothing is
// written, and the user is told.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/Checksum.h"
#include "platform/files/NamedLock.h"
#include "support/IniFixture.h"
#include "support/Vervangen.h"

namespace {

namespace fs = std::filesystem;
using files::faults::Op;
using testsupport::Melding;

// Longer than the file a rewrite writes (it ends in notes the program does
// not keep), so that the rewrite's new bytes over it are not yet the whole
// file until it is cut to their length.
const std::string kOud = [] {
  std::string oud =
      "[Gebruiker]\r\nNaam=Jansen\r\n\r\n[Sets]\r\nSet1=EEN,Eerste\r\nSet2=TWEE,Tweede\r\n\r\n[Notities]\r\n";
  for (int i = 1; i <= 100; ++i) oud += "Notitie" + std::to_string(i) + "=" + std::string(60, 'x') + "\r\n";
  return oud;
}();
// The user's name and the sets listed, before and after a set is added.
const std::string kOudGelezen = "Jansen EEN TWEE";
const std::string kNieuwGelezen = "Jansen EEN TWEE DRIE";
const Melding kTeruggezet = {
    "Het opslaan van het IniBestand (MORIVANT.INI) is afgebroken; het is teruggezet uit MV77_INI.LCK", 64};

class IniOpZijnPlaats : public testsupport::IniTest {
 protected:
  // A program folder that takes no new file, with the user's settings file
  // and lock's file in it.
  static void maakMap(const std::string& map) {
    fs::create_directory(map);
    std::ofstream(map + "/MORIVANT.INI", std::ios::binary) << kOud;
    std::ofstream(map + "/" + kIniSlot);
    ::chmod(map.c_str(), 0555);
  }

  // Reads the settings in map as a start does: the user's name and the
  // sets listed.
  std::string start(const std::string& map) {
    files::SetProgramDir(map);
    HM() = Hoofdmodule{};
    ini.IniLees();
    std::string gelezen = HM().GebruikerNaam;
    for (int16_t i = 1; i <= ini.AantalBestandenSets(); ++i) gelezen += " " + ini.bestandenset(i);
    return gelezen;
  }

  // Whether a text is a whole settings file, as a rewrite writes it.
  static bool heel(const std::string& tekst) {
    return tekst.starts_with("[Morivant]\r\n") && tekst.ends_with("\r\n[ZOEK]\r\nResultaat=\r\n");
  }

  // A child process that runs werk and hands back what it says, one byte
  // or a line, through the pipe it is given.
  static pid_t kind(int& uit, const std::function<void(int)>& werk) {
    int pijp[2];
    if (::pipe(pijp) != 0) ADD_FAILURE() << "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pijp[0]);
      werk(pijp[1]);
      ::_exit(0);
    }
    ::close(pijp[1]);
    uit = pijp[0];
    return pid;
  }

  static std::string leesAlles(int fd) {
    std::string tekst;
    char c;
    while (::read(fd, &c, 1) == 1) tekst += c;
    ::close(fd);
    return tekst;
  }
};

// Each writer adds a set and rewrites the file in a folder of its own, and
// is stopped at one step of it (each write, putting on the disk and cutting
// of the file or of the copy), as many steps as a rewrite has: the writers
// past the last finish. A reader runs at each stopped step; then each
// writer is killed, and the next start in its folder reads the settings.
TEST_F(IniOpZijnPlaats, AWriterKilledAtAnyStepLeavesTheSettingsWholeAndEverySetListed) {
  constexpr int kStappen = 12;
  testsupport::AlsGewoneGebruiker(dir.path(), [&] {
    struct Schrijver {
      std::string naam;  // of its folder
      std::string map;
      pid_t pid;
      int uit;
      bool gestopt = false;
    };
    std::vector<Schrijver> schrijvers;
    // Whatever fails, no writer stays stopped.
    struct Opruimen {
      std::vector<Schrijver>& schrijvers;
      ~Opruimen() {
        for (const Schrijver& s : schrijvers) {
          if (s.pid < 0) continue;
          ::kill(s.pid, SIGKILL);
          ::waitpid(s.pid, nullptr, 0);
        }
      }
    } opruimen{schrijvers};
    for (int stap = 1; stap <= kStappen; ++stap) {
      const std::string naam = "P" + std::to_string(stap);
      const std::string map = dir / naam;
      maakMap(map);
      ASSERT_EQ(start(map), kOudGelezen);
      int uit = -1;
      const pid_t pid = kind(uit, [&, stap](int melder) {
        int n = 0;
        files::faults::Watch([&](Op op, const std::string& pad) {
          const bool vanDeInstellingen = pad.ends_with("/MORIVANT.INI") || pad.ends_with("/MV77_INI.LCK");
          if ((op == Op::Write || op == Op::Truncate) && vanDeInstellingen && ++n == stap) {
            if (::write(melder, "g", 1) != 1) ::_exit(2);
            for (;;) ::pause();
          }
        });
        ini.IniZet("Sets", "Set3", "DRIE,Derde");
        const bool beeindigd = eindigt([&] { ini.IniSchrijf(); });
        const char* verslag = !beeindigd && backend.Messages().empty() ? "k" : "f";
        if (::write(melder, verslag, 1) != 1) ::_exit(2);
      });
      schrijvers.push_back({naam, map, pid, uit});
    }
    int voltooid = 0;
    for (Schrijver& s : schrijvers) {
      SCOPED_TRACE(s.map);
      char c = 0;
      ASSERT_EQ(::read(s.uit, &c, 1), 1);
      ::close(s.uit);
      s.gestopt = c == 'g';
      if (!s.gestopt) {
        EXPECT_EQ(c, 'k') << "the rewrite failed or said something";
        ++voltooid;
      }
    }
    ASSERT_GT(voltooid, 0) << "a rewrite in place has more steps than the test stops it at";

    // The readers, all at once: each waits for the writer at most as long
    // as a rewrite waits for the lock.
    struct Lezer {
      std::string map;
      pid_t pid;
      int uit;
    };
    std::vector<Lezer> lezers;
    for (const Schrijver& s : schrijvers) {
      if (!s.gestopt) continue;
      int uit = -1;
      const pid_t pid = kind(uit, [&](int melder) {
        backend.ClearRecords();
        std::string verslag;
        try {
          verslag = start(s.map);
        } catch (const std::exception& e) {
          verslag = e.what();
        }
        for (const Melding& m : meldingen()) verslag += " | " + m.first;
        if (::write(melder, verslag.data(), verslag.size()) < 0) ::_exit(2);
      });
      lezers.push_back({s.map, pid, uit});
    }
    for (const Lezer& lezer : lezers) {
      const std::string gelezen = leesAlles(lezer.uit);
      EXPECT_TRUE(gelezen == kOudGelezen || gelezen == kNieuwGelezen) << lezer.map << ": " << gelezen;
      ::waitpid(lezer.pid, nullptr, 0);
    }

    int teruggezet = 0;
    for (Schrijver& s : schrijvers) {
      SCOPED_TRACE(s.map);
      if (s.gestopt) ::kill(s.pid, SIGKILL);
      ::waitpid(s.pid, nullptr, 0);
      s.pid = -1;
      const bool kopie = fs::file_size(s.map + "/MV77_INI.LCK") > 0;
      if (kopie) backend.AnswerMessage(forms::vbOK);
      const std::string gelezen = start(s.map);
      const std::string bestand = dir.read(s.naam + "/MORIVANT.INI");
      if (kopie) {
        ++teruggezet;
        EXPECT_EQ(meldingen(), std::vector<Melding>{kTeruggezet});
        EXPECT_EQ(gelezen, kNieuwGelezen);
      } else {
        EXPECT_EQ(meldingen(), std::vector<Melding>{});
        EXPECT_TRUE(gelezen == kOudGelezen || gelezen == kNieuwGelezen) << gelezen;
      }
      EXPECT_TRUE(bestand == kOud || heel(bestand)) << bestand;
      EXPECT_EQ(fs::file_size(s.map + "/MV77_INI.LCK"), 0u);
      EXPECT_EQ(testsupport::KladBestanden(s.map), std::vector<std::string>{});
    }
    EXPECT_GT(teruggezet, 0);
  });
}

// What the start finds in the lock's file. A whole copy (its writer killed
// while the file may be unfinished) is put back, and the start says so; one
// that cannot be put back is read, the start says why, and the run writes
// nothing. One cut short (a crash while it was kept, before the file was
// touched) is dropped, and the file is read as it is, without a word; so is
// one in the form an earlier version kept it in (its length and check sum
// on a line before it).
TEST_F(IniOpZijnPlaats, TheStartPutsBackAWholeCopyAndDropsATornOne) {
  lees(kOud);
  ini.IniZet("Sets", "Set3", "DRIE,Derde");
  ini.IniSchrijf();
  const std::string nieuw = dir.read("MORIVANT.INI");
  const std::string onvolledig = nieuw + kOud.substr(nieuw.size());
  enum class Kopie { Heel, Kapot, Eerder };
  const struct {
    const char* wat;
    Kopie kopie;
    bool terugzetten;     // the file may be written
    std::string bestand;  // before the start
    std::string gelezen;
    std::vector<Melding> meldingen;
    std::string naStart;  // the file
  } gevallen[] = {
      {"whole", Kopie::Heel, true, onvolledig, kNieuwGelezen, {kTeruggezet}, nieuw},
      {"whole, and the file cannot be written",
       Kopie::Heel,
       false,
       onvolledig,
       kNieuwGelezen,
       {{"Het opslaan van het IniBestand (MORIVANT.INI) is afgebroken; het kon niet worden teruggezet uit "
         "MV77_INI.LCK\rToegang geweigerd\rGewijzigde instellingen worden niet opgeslagen",
         16}},
       onvolledig},
      {"torn", Kopie::Kapot, true, kOud, kOudGelezen, {}, kOud},
      {"whole, in the form of an earlier version",
       Kopie::Eerder,
       true,
       onvolledig,
       kNieuwGelezen,
       {kTeruggezet},
       nieuw},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    dir.write("MORIVANT.INI", geval.bestand);
    {
      files::NamedLock slot(dir / kIniSlot, std::chrono::milliseconds(0));
      ASSERT_TRUE(slot.KeepCopy(nieuw).ok());
    }
    if (geval.kopie == Kopie::Kapot) fs::resize_file(dir / kIniSlot, fs::file_size(dir / kIniSlot) - 1);
    if (geval.kopie == Kopie::Eerder) {
      char som[17];
      *std::to_chars(som, som + 16, files::Checksum(nieuw), 16).ptr = '\0';
      dir.write(kIniSlot, "copy " + std::to_string(nieuw.size()) + " " + som + "\n" + nieuw);
    }
    if (!geval.terugzetten) {
      files::faults::FailOnFile("MORIVANT.INI.*.TMP", Op::Open, files::kPermissionDenied);
    }
    for (size_t i = 0; i < geval.meldingen.size(); ++i) backend.AnswerMessage(forms::vbOK);
    EXPECT_EQ(start(dir.path()), geval.gelezen);
    EXPECT_EQ(meldingen(), geval.meldingen);
    EXPECT_EQ(dir.read("MORIVANT.INI"), geval.naStart);
    // Not put back, the copy stays for the next start, and this run writes
    // nothing over the file.
    EXPECT_EQ(fs::file_size(dir / kIniSlot) > 0, !geval.terugzetten);
    ini.IniSchrijf();
    files::faults::Clear();
    if (!geval.terugzetten) {
      EXPECT_EQ(dir.read("MORIVANT.INI"), onvolledig);
    }
    fs::resize_file(dir / kIniSlot, 0);
  }
}

// Where no copy can be kept (the lock's file is not the user's to write, or
// the copy does not reach the disk), the file is not written in place at
// all; the user is told the settings were not saved, and that is all: the
// next start finds no copy to put back. The change is written once a copy
// can be kept.
TEST_F(IniOpZijnPlaats, WhereNoCopyCanBeKeptNothingIsWrittenAndTheUserIsTold) {
  const struct {
    const char* map;
    std::function<void(const std::string& slot)> maak;
    std::string oorzaak;
  } gevallen[] = {
      {"EIGEN", [](const std::string& slot) { ::chmod(slot.c_str(), 0444); }, "Toegang geweigerd"},
      {"SCHIJF",
       [](const std::string&) {
         // The copy is written; putting it on the disk, the next write of
         // the lock's file, fails.
         files::faults::BeforeOnFile(kIniSlot, Op::Write,
                                     [] { files::faults::FailNth(Op::Write, 2, files::kDeviceIoError); });
       },
       "I/O-fout in apparaat"},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.oorzaak);
    testsupport::AlsGewoneGebruiker(dir.path(), [&] {
      const std::string map = dir / geval.map;
      maakMap(map);
      const std::string slot = map + "/" + kIniSlot;
      ASSERT_EQ(start(map), kOudGelezen);
      ini.IniZet("Sets", "Set3", "DRIE,Derde");
      geval.maak(slot);
      backend.AnswerMessage(forms::vbOK);
      EXPECT_FALSE(eindigt([&] { ini.IniSchrijf(); }));
      files::faults::Clear();
      EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het schrijven van het IniBestand (MV77_INI.LCK)\r" +
                                                        geval.oorzaak + "\rDe instellingen zijn niet opgeslagen",
                                                    16}}));
      EXPECT_EQ(dir.read(std::string(geval.map) + "/MORIVANT.INI"), kOud);
      EXPECT_EQ(fs::file_size(slot), 0u);

      EXPECT_EQ(start(map), kOudGelezen);
      EXPECT_EQ(meldingen(), std::vector<Melding>{});
      ::chmod(slot.c_str(), 0644);
      ini.IniZet("Sets", "Set3", "DRIE,Derde");
      ini.IniSchrijf();
      EXPECT_EQ(meldingen(), std::vector<Melding>{});
      EXPECT_EQ(start(map), kNieuwGelezen);
    });
  }
}

}  // namespace
