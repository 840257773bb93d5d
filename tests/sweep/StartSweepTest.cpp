// The start of the program (settings read, the temporary directory made,
// the recorded set opened), the opening of another set and Afsluiten, run
// once for every open, read and write of the file layer with that one
// failing, once with the disk gone from each of them on, and once for each
// file they touch with every open, read or write of that file failing.
// Whatever fails, nothing crashes; the user's settings (name and list of
// sets) stay in MORIVANT.INI or in a file a message names, and the backup
// is never replaced by anything but the user's settings; no record file
// changes; a set that is open has its own four files open, never the
// central place file in place of its own; and the user sees a few
// messages, not a flood.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/End.h"
#include "shell/BestandenSet.h"
#include "shell/Main.h"
#include "shell/MenuWindow.h"
#include "shell/OpenSetForm.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/IniFixture.h"
#include "support/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;
using files::faults::Op;

const std::string kInstellingen =
    "[Gebruiker]\r\nNaam=Jansen\r\n\r\n[Systeem]\r\nSet=PROEF\r\nSetOms=Proef\r\nData=DATA\r\nTempdir=TEMP\r\n\r\n"
    "[Sets]\r\nSet1=PROEF,Proef\r\nSet2=TWEE,Twee\r\n";
const std::string kVorige = "vorige instellingen\r\n";

// The record files of both sets and the central place file, each with a
// length of its own, so that the file open on a number tells which it is.
const std::map<std::string, std::string>& RecordBestanden() {
  static const std::map<std::string, std::string> bestanden = [] {
    std::map<std::string, std::string> b;
    const struct {
      const char* extensie;
      size_t lengte;
    } soorten[] = {{".PRS", 128}, {".RLT", 64}, {".OPM", 96}, {".PLT", 27}};
    for (const auto& [set, records] : {std::pair<std::string, size_t>{"PROEF", 2}, {"TWEE", 4}}) {
      for (const auto& soort : soorten) {
        b["DATA/" + set + "/" + set + soort.extensie] = std::string(soort.lengte * records, set[0]);
      }
    }
    b["DATA/PLAATS.PLT"] = std::string(27 * 3, 'C');
    return b;
  }();
  return bestanden;
}

// Whether a text still holds the user's name and both sets.
bool HoudtInstellingen(const std::string& tekst) {
  for (const char* regel : {"\r\nNaam=Jansen\r\n", "\r\nSet1=PROEF,Proef\r\n", "\r\nSet2=TWEE,Twee\r\n"}) {
    if (tekst.find(regel) == std::string::npos) return false;
  }
  return true;
}

class StartSweep : public testsupport::ProgramTest {
 protected:
  void zetTerug() {
    forms::UnloadAll();
    files::CloseAll();
    HM() = Hoofdmodule{};
    fs::remove_all(dir / "DATA");
    fs::remove_all(dir / "TEMP");
    for (const std::string& naam : testsupport::KladBestanden(dir.path())) fs::remove(dir / naam);
    dir.write("MORIVANT.INI", kInstellingen);
    dir.write("MV77_INI.BAK", kVorige);
    fs::create_directories(dir / "DATA/PROEF");
    fs::create_directories(dir / "DATA/TWEE");
    for (const auto& [pad, inhoud] : RecordBestanden()) dir.write(pad, inhoud);
  }

  // The start, the other set opened through its dialog, and Afsluiten; a
  // failure that ends the program ends the run there. What is open before
  // Afsluiten closes it all is kept.
  void stap() {
    geopend = {};
    geeindigd = false;
    try {
      Main();
      OpenSetForm& open = forms::get<OpenSetForm>();
      open.SetPicklist.SetText("TWEE,Twee");
      open.OKButton_Click();
      geopend.set = HM().ActieveSetNaam;
      for (int nr = 1; nr <= 4; ++nr) geopend.lengte[nr - 1] = files::IsOpen(nr) ? files::Lof(nr) : -1;
      forms::get<MenuWindow>().KeuzeAfsluiten.Click();
    } catch (const forms::ProgramEnd&) {
      geeindigd = true;
    }
  }

  // What a run left, checked; findings go to fout, the outcome is counted.
  // Where more than one operation fails, a temporary file of the settings
  // may not be removable either.
  void controleer(const std::string& waar, const testsupport::Bevestiger& gebruiker, bool eenFout) {
    ++punten;
    const auto& meldingen = gebruiker.meldingen;
    std::string gezegd;
    for (const std::string& m : meldingen) gezegd += m + "\r";

    // The user's settings: in MORIVANT.INI, or in a file a message names.
    if (!HoudtInstellingen(dir.read("MORIVANT.INI"))) {
      bool elders = false;
      for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string naam = entry.path().filename().string();
        if (gezegd.find(naam) != std::string::npos && HoudtInstellingen(dir.read(naam))) elders = true;
      }
      if (!elders) fout.push_back(waar + "the user's settings are gone from MORIVANT.INI");
    }
    const std::string backup = dir.read("MV77_INI.BAK");
    if (backup != kVorige && !HoudtInstellingen(backup)) fout.push_back(waar + "the backup lost the user's settings");
    if (gezegd.find("Druk op OK om een nieuw IniBestand te maken") != std::string::npos) {
      fout.push_back(waar + "offered to make a new settings file over the existing one");
    }
    if (eenFout) {
      for (const std::string& naam : testsupport::KladBestanden(dir.path()))
        fout.push_back(waar + naam + " left behind");
    }

    for (const auto& [pad, inhoud] : RecordBestanden()) {
      if (dir.read(pad) != inhoud) fout.push_back(waar + pad + " changed");
    }
    size_t inData = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "DATA")) inData += entry.is_regular_file();
    if (inData != RecordBestanden().size()) fout.push_back(waar + "files made in the data directory");

    // The files open on 1 to 4 belong to the open set, all four of them.
    std::string uitkomst;
    const std::string& set = geopend.set;
    if (set.empty()) {
      uitkomst = "ended before the second set was chosen";
    } else if (IsPlaatshouder(set)) {
      uitkomst = "no set open";
      for (int nr = 1; nr <= 4; ++nr) {
        if (geopend.lengte[nr - 1] != -1) fout.push_back(waar + "no set open, but file " + std::to_string(nr) + " is");
      }
    } else {
      uitkomst = "set " + set + " open";
      const char* extensies[] = {".PRS", ".RLT", ".OPM", ".PLT"};
      const auto centraal = static_cast<long>(RecordBestanden().at("DATA/PLAATS.PLT").size());
      for (int nr = 1; nr <= 4; ++nr) {
        const long lengte = geopend.lengte[nr - 1];
        const auto eigen =
            static_cast<long>(RecordBestanden().at("DATA/" + set + "/" + set + extensies[nr - 1]).size());
        if (lengte == -1) {
          fout.push_back(waar + "set " + set + " open without file " + std::to_string(nr));
        } else if (lengte != eigen) {
          fout.push_back(waar + "set " + set + " open on " +
                         (nr == 4 && lengte == centraal ? "the central place file" : "another file") + " as number " +
                         std::to_string(nr));
        }
      }
    }
    if (HM().IniOnvolledig) uitkomst += ", settings not saved in this run";
    if (!meldingen.empty() && meldingen.back().starts_with("Fatale fout")) uitkomst += ", ended on \"Fatale fout\"";
    if (meldingen.empty()) uitkomst += ", nothing said";
    if (meldingen.size() > 5) {
      fout.push_back(waar + std::to_string(meldingen.size()) + " messages, the first: " + meldingen.front());
    }
    ++uitkomsten[uitkomst];
  }

  // The outcomes, and the findings by kind with the first run that shows
  // each, so that one fault met at many points reads as one.
  void rapporteer() {
    std::cout << "swept " << punten << " failing opens, reads and writes\n";
    for (const auto& [uitkomst, aantal] : uitkomsten) std::cout << "  " << uitkomst << ": " << aantal << "\n";
    std::map<std::string, std::pair<int, std::string>> soorten;
    for (const std::string& f : fout) {
      const size_t dubbelepunt = f.find(": ");
      auto& [aantal, eerste] = soorten[f.substr(dubbelepunt + 2)];
      if (aantal++ == 0) eerste = f.substr(0, dubbelepunt);
    }
    std::string lijst;
    for (const auto& [soort, telling] : soorten) {
      lijst += soort + " (" + std::to_string(telling.first) + " runs, the first: " + telling.second + ")\n";
    }
    EXPECT_TRUE(fout.empty()) << fout.size() << " findings:\n" << lijst;
  }

  struct {
    std::string set;  // ActieveSetNaam; empty when the run ended before
    long lengte[4];   // of the files open on 1 to 4; -1 for none
  } geopend;
  bool geeindigd = false;
  std::vector<std::string> fout;
  std::map<std::string, int> uitkomsten;
  int punten = 0;
};

TEST_F(StartSweep, EveryOpenReadAndWriteFailingInTurnAndTheDiskGoneFromEachOn) {
  // The run without failures opens the second set and keeps the settings.
  zetTerug();
  testsupport::Bevestiger ongestoord;
  forms::SetBackend(&ongestoord);
  stap();
  forms::SetBackend(&backend);
  ASSERT_TRUE(geeindigd);
  ASSERT_TRUE(ongestoord.meldingen.empty()) << ongestoord.meldingen.front();
  ASSERT_TRUE(HoudtInstellingen(dir.read("MORIVANT.INI")));
  ASSERT_EQ(geopend.set, "TWEE");

  for (const bool weg : {false, true}) {
    for (Op op : {Op::Open, Op::Read, Op::Write}) {
      testsupport::ElkeFout(
          op, backend, [&] { zetTerug(); }, [&] { stap(); },
          [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
            controleer(wat + (weg ? " and every one after it" : "") + " failing: ", gebruiker, !weg);
          },
          weg);
    }
  }
  rapporteer();
}

TEST_F(StartSweep, EachFileFailingOnEveryOpenReadOrWrite) {
  const std::vector<std::string> namen = {"MORIVANT.INI", "MORIVANT.INI.*.TMP", "MV77_INI.BAK.*.TMP", "MV77_INI.BAK",
                                          "TEMP",         "PROEF.PRS",          "PROEF.RLT",          "PROEF.OPM",
                                          "PROEF.PLT",    "TWEE.PRS",           "TWEE.RLT",           "TWEE.OPM",
                                          "TWEE.PLT",     "PLAATS.PLT"};
  const struct {
    Op op;
    int nummer;
  } fouten[] = {{Op::Open, files::kPermissionDenied},
                {Op::Open, files::kDeviceIoError},
                {Op::Read, files::kDeviceIoError},
                {Op::Write, files::kDiskFull}};
  for (const std::string& naam : namen) {
    for (const auto& f : fouten) {
      zetTerug();
      testsupport::Bevestiger gebruiker;
      forms::SetBackend(&gebruiker);
      files::faults::FailOnFile(naam, f.op, f.nummer);
      stap();
      files::faults::Clear();
      forms::SetBackend(&backend);
      controleer(naam + " " + testsupport::Naam(f.op) + " failing with " + std::to_string(f.nummer) + ": ", gebruiker,
                 false);
    }
  }
  rapporteer();
}

}  // namespace
