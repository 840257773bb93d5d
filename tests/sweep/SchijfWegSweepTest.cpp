// The runs that go through a whole set (the four file checks, the GEDCOM
// and ASCII exports, the four record dumps, the person and relation cards,
// the four selections, the surname count, a page of the place list, the
// repairs' counts of the four files, the place-code replacement and the
// GEDCOM import) with the disk gone from each file operation on:
// from there every open, read and write fails. Whatever the point, the user
// sees at most a few messages, not one a record; nothing is lost (the set's
// files stay byte for byte what they were where the run only reads, every
// record the set held is as it was or as an undisturbed run leaves it where
// the run writes, and a file the user had is either the earlier one or the
// whole one an undisturbed run writes); a run that met an error never ends with a plain "voltooid" or
// "opgeslagen"; and a check report shown after a read error says how many
// records it could not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/ToonPlaatsen.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ImpGedcom.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Clock.h"
#include "reports/lists/PrsKrtn.h"
#include "reports/lists/RptFamilies.h"
#include "reports/lists/SelectOpm.h"
#include "reports/lists/SelectPlts.h"
#include "reports/lists/SelectPrs.h"
#include "reports/lists/SelectRel.h"
#include "reports/lists/RelKrtn.h"
#include "repair/ControleOpm.h"
#include "repair/ControlePlts.h"
#include "repair/ControlePrs.h"
#include "repair/ControleRel.h"
#include "repair/CorrOpmAdm.h"
#include "repair/CorrPltsAdm.h"
#include "repair/CorrPltsAlg.h"
#include "repair/CorrPrsAdm.h"
#include "repair/CorrRelAdm.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/ProefSetFixture.h"
#include "sweep/Exports.h"
#include "sweep/ImportSet.h"
#include "sweep/RecordBytes.h"
#include "sweep/Uitkomsten.h"

namespace {

// More than this many messages in one run is a message a record.
constexpr size_t kMeesteMeldingen = 5;

const char* const kSetBestanden[] = {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"};
constexpr size_t kRecordLengte[] = {128, 64, 96, 27};

const char* const kGedcom =
    "0 HEAD\n1 CHAR ANSI\n"
    "0 @I1@ INDI\n1 NAME Jan /Hoorn/\n1 BIRT\n2 DATE 1850\n2 PLAC Edam\n1 NOTE een notitie\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Marie /Zijl/\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1875\n"
    "0 TRLR\n";

// One run over the set.
struct Werk {
  using Start = std::function<void()>;
  std::string naam;
  std::vector<std::string> uitvoer;  // the user's files it replaces, in the program directory
  // Opens the window as the user leaves it before starting; answers what
  // starts the run.
  std::function<Start(const std::string& dir)> bereid;
  bool leestAlleen = true;  // whether the set's files stay as they are
  bool controle = false;    // a check, whose report must tell its read errors
};

Werk::Start Druk(forms::CommandButton& knop) {
  return [&knop] { knop.Press(); };
}

// The window's start button, pressed after kies has filled the window in.
template <class Venster>
Werk Knop(const char* naam, void (*kies)(Venster&) = nullptr, bool controle = false) {
  return {naam,
          {},
          [kies](const std::string&) {
            Venster& venster = forms::get<Venster>();
            if (kies) kies(venster);
            return Druk(venster.OKButton);
          },
          true,
          controle};
}

// A window that does its work when it is shown.
template <class Venster>
Werk Toon(const char* naam) {
  return {
      naam, {}, [](const std::string&) -> Werk::Start { return [] { forms::get<Venster>().Show(forms::vbModal); }; }};
}

std::vector<Werk> AlleWerk() {
  std::vector<Werk> werk = {
      Knop<ControlePrs>("person check", nullptr, true), Knop<ControleRel>("relation check", nullptr, true),
      Knop<ControlePlts>("place check", nullptr, true), Knop<ControleOpm>("remark check", nullptr, true)};
  for (const sweep::Export& e : sweep::Exports()) {
    werk.push_back({e.naam, e.doelen, [&e](const std::string& dir) { return Druk(e.bereid(dir)); }});
  }
  werk.push_back(Knop<PrsKrtn>("person cards"));
  werk.push_back(Knop<RelKrtn>("relation cards"));
  // The selections and the surname count, each with criteria that every
  // record is compared with.
  werk.push_back(Knop<SelectPrs>("person selection", [](SelectPrs& v) { v.AchterNm.SetText("Jansen"); }));
  werk.push_back(Knop<SelectRel>("relation selection", [](SelectRel& v) { v.AchterNm.SetText("Jansen"); }));
  werk.push_back(Knop<SelectOpm>("remark selection", [](SelectOpm& v) { v.ZoekTekst.SetText("hoeve"); }));
  werk.push_back(Knop<SelectPlts>("place selection", [](SelectPlts& v) { v.PltsNr.SetCaption("2"); }));
  werk.push_back(Knop<RptFamilies>("surname count", [](RptFamilies& v) { v.MinimumAantal.SetText("1"); }));
  werk.push_back(Toon<ToonPlaatsen>("place list page"));
  // The repairs' counts of each file, shown before anything is written.
  werk.push_back(Toon<CorrPrsAdm>("person file count"));
  werk.push_back(Toon<CorrRelAdm>("relation file count"));
  werk.push_back(Toon<CorrPltsAdm>("place file count"));
  werk.push_back(Toon<CorrOpmAdm>("remark file count"));
  // The place code of place 2 replaced by 3 in every person and relation.
  Werk vervang = Knop<CorrPltsAlg>("place code replacement", [](CorrPltsAlg& v) {
    v.PlaatsNrOud.SetText("2");
    v.PlaatsNrNieuw.SetText("3");
  });
  vervang.leestAlleen = false;
  werk.push_back(vervang);
  werk.push_back({"GEDCOM import",
                  {},
                  [](const std::string& dir) {
                    ImpGedcom& venster = forms::get<ImpGedcom>();
                    venster.Bestandsnaam.SetText(dir + "/IN.GED");
                    venster.OKButton.SetEnabled(true);
                    return Druk(venster.OKButton);
                  },
                  false});
  return werk;
}

// A message that tells a run went well and nothing else.
bool Geslaagd(const std::string& melding) {
  const std::string eerste = melding.substr(0, melding.find('\r'));
  return eerste.ends_with("voltooid") || eerste.ends_with("opgeslagen") || eerste.ends_with("opgeslagen.");
}

// A record that could not be read, as the record classes tell it (the
// viewer's "de tekst" is the report itself).
bool RecordLeesfout(const std::string& melding) {
  return melding.starts_with("Fout bij het lezen van ") && !melding.starts_with("Fout bij het lezen van de tekst");
}

// Every record the set held in use is as it was or as the undisturbed run
// left it: the import only adds records, and takes a free remark record (one
// without a category) for a new line; the replacement rewrites whole records.
void GeenRecordVerloren(const std::vector<std::string>& voor, const std::vector<std::string>& bedoeld,
                        const std::vector<std::string>& na, const std::string& waar, std::vector<std::string>& fout) {
  for (size_t b = 0; b < voor.size(); ++b) {
    const size_t lengte = kRecordLengte[b];
    for (int nr = 2; nr <= sweep::aantalRecords(voor[b], lengte); ++nr) {
      const std::string oud = sweep::record(voor[b], lengte, nr);
      const bool vrij = std::string(kSetBestanden[b]) == "PROEF.OPM" && sweep::getal(oud, 0) == 0;
      const std::string nu = sweep::record(na[b], lengte, nr);
      if (!vrij && nu != oud && nu != sweep::record(bedoeld[b], lengte, nr)) {
        fout.push_back(waar + kSetBestanden[b] + " record " + std::to_string(nr) +
                       " is neither as it was nor as intended");
      }
    }
  }
}

class SchijfWegSweep : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    sweep::MaakImportMap(dir, kGedcom);
    rt::FixClock({2026, 12, 14, 9, 5, 7});
  }
  void TearDown() override {
    rt::UseSystemClock();
    WisSelectie();
    ProefSetTest::TearDown();
  }

  std::vector<std::string> set() const {
    std::vector<std::string> bestanden;
    for (const char* naam : kSetBestanden) bestanden.push_back(dir.read(naam));
    return bestanden;
  }
  std::vector<std::string> uitvoer(const Werk& w) const {
    std::vector<std::string> inhoud;
    for (const std::string& naam : w.uitvoer) inhoud.push_back(dir.read(naam));
    return inhoud;
  }
};

TEST_F(SchijfWegSweep, AFewMessagesNothingLostAndNoPlainSuccessAfterAnError) {
  const std::vector<std::string> begin = set();
  std::vector<std::string> fout;
  std::map<std::string, int> uitkomsten;
  int punten = 0;
  for (const Werk& w : AlleWerk()) {
    std::vector<std::string> eerder;
    for (const std::string& naam : w.uitvoer) eerder.push_back("eerder " + naam + "\r\n");
    Werk::Start start;
    const auto zetTerug = [&] {
      forms::UnloadAll();
      WisSelectie();
      files::CloseAll();
      proef::BouwProefSet();
      HM().TekstFile.clear();
      for (size_t i = 0; i < w.uitvoer.size(); ++i) dir.write(w.uitvoer[i], eerder[i]);
      start = w.bereid(dir.path());
    };

    // The run without failures.
    zetTerug();
    ASSERT_EQ(set(), begin) << "the set is built again as it was";
    testsupport::Bevestiger ongestoord;
    forms::SetBackend(&ongestoord);
    start();
    forms::SetBackend(&backend);
    ASSERT_TRUE(std::none_of(ongestoord.meldingen.begin(), ongestoord.meldingen.end(),
                             [](const std::string& m) { return !Geslaagd(m); }))
        << w.naam << ": " << ongestoord.meldingen.front();
    const std::vector<std::string> bedoeld = uitvoer(w);
    const std::vector<std::string> bedoeldeSet = set();

    testsupport::ElkeSchijfWeg(
        backend, zetTerug, [&] { start(); },
        [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
          ++punten;
          const std::string waar = w.naam + ", the disk gone from " + wat + ": ";
          const auto& meldingen = gebruiker.meldingen;
          const std::vector<std::string> nu = uitvoer(w);
          const std::vector<std::string> nuSet = set();
          if (meldingen.size() > kMeesteMeldingen) {
            fout.push_back(waar + std::to_string(meldingen.size()) + " messages, the first: " + meldingen.front());
          }
          for (size_t i = 0; i < nu.size(); ++i) {
            if (nu[i] != eerder[i] && nu[i] != bedoeld[i]) {
              fout.push_back(waar + w.uitvoer[i] + " is neither the earlier file nor a whole one");
            }
          }
          if (w.leestAlleen && nuSet != begin) fout.push_back(waar + "the set's files changed");
          if (!w.leestAlleen) GeenRecordVerloren(begin, bedoeldeSet, nuSet, waar, fout);
          const auto geslaagd = std::find_if(meldingen.begin(), meldingen.end(), Geslaagd);
          if (geslaagd != meldingen.end() && (geslaagd != meldingen.begin() || nu != bedoeld || nuSet != bedoeldeSet)) {
            fout.push_back(waar + "\"" + *geslaagd + "\" after " +
                           (geslaagd != meldingen.begin() ? "the failure \"" + meldingen.front() + "\""
                                                          : "a run that wrote less"));
          }
          const bool leesfout = std::any_of(meldingen.begin(), meldingen.end(), RecordLeesfout);
          const bool getoond = !HM().TekstFile.empty();
          if (w.controle && leesfout && getoond &&
              dir.read(HM().TekstFile).find("Aantal records met leesfout: ") == std::string::npos) {
            fout.push_back(waar + "a report after a read error that does not say so");
          }
          ++uitkomsten[w.naam + ": " + std::to_string(meldingen.size()) + " message(s)" +
                       (geslaagd != meldingen.end() ? ", told done"
                        : getoond                   ? ", report or log shown"
                                                    : "")];
        });
  }
  sweep::SluitAf("swept " + std::to_string(punten) + " points with the disk gone", uitkomsten, fout);
}

}  // namespace
