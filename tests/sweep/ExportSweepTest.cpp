// The GEDCOM export, the ASCII export and the four record dumps, each run
// onto files the user already has, once for every open, read and write of
// the file layer with that one failing. Whatever fails, the files the user
// had are either as they were or all replaced by this run's; a run that
// replaced them with less than an undisturbed run writes says how many
// records it left out; the user is told of every failure; no run says
// "Exporteren voltooid" unless it wrote what an undisturbed run writes; and
// nothing is left beside the files but an earlier file the user is told of.
// A log that is shown, or left after a run that failed, is that run's.
// The same once more with the disk gone from each read or write on: a few
// messages, not one a record. The files the user had keep their
// permissions, a link stays a link, and a file of the user's beside them
// with a name like a staged one is left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "exchange/ExpSelectie.h"
#include "platform/files/Faults.h"
#include "platform/runtime/Clock.h"
#include "settings/IniClass.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/ProefSetFixture.h"
#include "support/Vervangen.h"
#include "sweep/Exports.h"
#include "sweep/Uitkomsten.h"

namespace {

using files::faults::Op;
using sweep::Export;
using sweep::Exports;

const std::string kVoltooid = "Exporteren voltooid";
const std::string kOnvolledig = "Exporteren onvolledig: ";
// The log of an earlier run that went well.
const std::string kEerderLog = "Start export (20261201080000)\r\nExporteren voltooid\r\n";

class ExportSweep : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    dir.write("MORIVANT.INI", "[Systeem]\r\nData=" + dir.path() + "/DATA\r\nSet=PROEF\r\n");
    IniClass().IniLees();
    std::filesystem::create_directories(IniClass().TekstDir());
    rt::FixClock({2026, 12, 14, 9, 5, 7});
  }
  void TearDown() override {
    rt::UseSystemClock();
    WisSelectie();
    ProefSetTest::TearDown();
  }

  std::vector<std::string> lees(const Export& e) const {
    std::vector<std::string> inhoud;
    for (const std::string& doel : e.doelen) inhoud.push_back(dir.read(doel));
    return inhoud;
  }
  std::string logPad(const Export& e) const { return IniClass().TekstDir() + "/" + e.log; }
};

TEST_F(ExportSweep, EarlierFilesStayOrAreReplacedWholeAndTheUserIsTold) {
  std::vector<std::string> fout;
  std::map<std::string, int> uitkomsten;  // how the failing runs ended, per export and kind of failure
  int punten = 0;
  // The user's own: the first output a link to a file in a folder of its
  // own, every output readable by its owner and group only, and a file
  // beside each with a name like a staged one.
  const std::string echt = dir / "ECHT";
  const auto echtPad = [&](const std::string& doel) { return echt + "/" + doel; };
  const auto rechten =
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
  for (const Export& e : Exports()) {
    std::vector<std::string> eerder;
    for (const std::string& doel : e.doelen) eerder.push_back("eerder " + doel + "\r\n");
    forms::CommandButton* start = nullptr;
    const auto zetTerug = [&] {
      forms::UnloadAll();
      WisSelectie();
      std::filesystem::remove_all(echt);
      std::filesystem::create_directory(echt);
      for (size_t i = 0; i < e.doelen.size(); ++i) {
        const std::string& doel = e.doelen[i];
        std::filesystem::remove(dir / doel);
        const std::string bestand = i == 0 ? echtPad(doel) : dir / doel;
        std::ofstream(bestand, std::ios::binary) << eerder[i];
        std::filesystem::permissions(bestand, rechten);
        if (i == 0) std::filesystem::create_symlink(bestand, dir / doel);
        dir.write(doel + ".TMP", "eigen");
      }
      for (const std::string& naam : testsupport::Achtergelaten(dir.path())) std::filesystem::remove(dir / naam);
      dir.write("DATA/PROEF/TEKST/" + std::string(e.log), kEerderLog);
      HM().TekstFile.clear();
      start = &e.bereid(dir.path());
    };

    // The run without failures.
    zetTerug();
    testsupport::Bevestiger ongestoord;
    forms::SetBackend(&ongestoord);
    start->Press();
    forms::SetBackend(&backend);
    ASSERT_EQ(ongestoord.meldingen, std::vector<std::string>{kVoltooid}) << e.naam;
    const std::vector<std::string> bedoeld = lees(e);
    const std::string bedoeldLog = dir.read("DATA/PROEF/TEKST/" + std::string(e.log));
    ASSERT_NE(bedoeld, eerder) << e.naam;

    for (const bool weg : {false, true}) {
      for (Op op : {Op::Open, Op::Read, Op::Write}) {
        testsupport::ElkeFout(
            op, backend, zetTerug, [&] { start->Press(); },
            [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
              ++punten;
              const std::string waar =
                  std::string(e.naam) + ", " + wat + (weg ? " and every one after it" : "") + " failing: ";
              const std::vector<std::string> nu = lees(e);
              const std::string log = dir.read("DATA/PROEF/TEKST/" + std::string(e.log));
              const auto& meldingen = gebruiker.meldingen;
              const bool voltooid = std::count(meldingen.begin(), meldingen.end(), kVoltooid) > 0;
              const bool onvolledig = std::any_of(meldingen.begin(), meldingen.end(),
                                                  [](const std::string& m) { return m.starts_with(kOnvolledig); });
              // Where even putting the earlier files back failed, the user is
              // told which file holds what and where each earlier one is.
              std::string gezegd;
              for (const std::string& m : meldingen) gezegd += m + "\r";
              const bool nietTerug = gezegd.find("Al vervangen door deze export:") != std::string::npos;
              size_t gebleven = 0;
              for (size_t i = 0; i < nu.size(); ++i) gebleven += nu[i] == eerder[i];
              if (gebleven != 0 && gebleven != nu.size() && !nietTerug) {
                fout.push_back(waar + "some files replaced, others not");
              }
              if (gebleven == 0 && nu != bedoeld && !onvolledig) {
                fout.push_back(waar + "the files were replaced by less than a whole run writes, without saying so");
              }
              if (voltooid && (nu != bedoeld || log != bedoeldLog)) {
                fout.push_back(waar + "\"Exporteren voltooid\" after a run that wrote other files or another log");
              }
              if (!voltooid && meldingen.empty()) fout.push_back(waar + "the user was not told");
              // A log shown or left tells of this run. Where the disk is
              // gone, the earlier log may stay; it is not shown.
              if (log == kEerderLog && HM().TekstFile == logPad(e)) {
                fout.push_back(waar + "the earlier run's log was shown as this one's");
              }
              if (!weg && !voltooid && log == kEerderLog) {
                fout.push_back(waar + "the earlier run's log, which ends \"Exporteren voltooid\", is left");
              }
              // A failure told before "Exporteren voltooid" is one the run met.
              if (voltooid && meldingen.front() != kVoltooid) {
                fout.push_back(waar + "\"Exporteren voltooid\" after a failure: " + meldingen.front());
              }
              if (gebleven == nu.size() && std::none_of(meldingen.begin(), meldingen.end(), [](const std::string& m) {
                    return m != kVoltooid && !m.starts_with(kOnvolledig);
                  })) {
                fout.push_back(waar + "the files were not replaced and no failure was reported");
              }
              // A disk that is gone is told a few times, not once a record.
              if (meldingen.size() > 4) {
                fout.push_back(waar + std::to_string(meldingen.size()) + " messages, the first: " + meldingen.front());
              }
              for (size_t i = 0; i < e.doelen.size(); ++i) {
                const std::string& doel = e.doelen[i];
                const std::string bestand = i == 0 ? echtPad(doel) : dir / doel;
                if (i == 0 && !std::filesystem::is_symlink(dir / doel)) fout.push_back(waar + doel + " is no link");
                if ((std::filesystem::status(bestand).permissions() & std::filesystem::perms::all) != rechten) {
                  fout.push_back(waar + doel + " lost its permissions");
                }
                if (dir.read(doel + ".TMP") != "eigen") fout.push_back(waar + "the user's " + doel + ".TMP changed");
              }
              for (const std::string& map : {dir.path(), echt}) {
                for (const std::string& naam : testsupport::Achtergelaten(map)) {
                  if (gezegd.find(map + "/" + naam) == std::string::npos) fout.push_back(waar + naam + " left behind");
                }
              }
              std::string uitkomst = gebleven == nu.size() ? "earlier files kept, failure reported"
                                     : voltooid            ? "done, the read failing after it (the viewer's)"
                                     : onvolledig          ? "replaced, records missing said"
                                     : nu == bedoeld       ? "replaced whole, log failure reported"
                                     : nietTerug           ? "not all put back, said which file holds what"
                                                           : "other";
              ++uitkomsten[std::string(e.naam) + (weg ? " disk gone, " : " ") + testsupport::Naam(op) + ": " +
                           uitkomst];
            },
            weg);
      }
    }
  }
  sweep::SluitAf("swept " + std::to_string(punten) + " failing reads and writes", uitkomsten, fout);
}

}  // namespace
