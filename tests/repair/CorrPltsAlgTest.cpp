// Replacing a place code in every person and relation record: the fields
// holding the old code exactly are replaced, qualified codes and
// continuation records are left alone, unreadable records are passed over
// and named, and a failed write says the run is not complete.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "repair/CorrPltsAlg.h"
#include "repair/CorrPltsTemp.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;
using Velden = std::vector<std::pair<std::string, std::string>>;

// Appends a relation record at the next free number and fills the given fields. `RelNr` is pointed
// at the new record just before the write, which is given no number of its own. An `ASSERT`
// failure here only leaves this helper, so the caller carries on.
void Relatie(const Velden& velden) {
  RelatieMV77 relatie;
  // The number is the record count plus one. The trailing comments in `SetUp` show that the first
  // relation added this way gets number 2.
  auto nr = static_cast<int16_t>(relatie.AantalRecords() + 1);
  ASSERT_TRUE(relatie.Nieuw(nr));
  for (const auto& [veld, waarde] : velden) relatie.Zet(veld, waarde);
  HM().RelNr = nr;
  ASSERT_TRUE(relatie.Schrijf());
}

// The four place codes of one person, in the order `VanPersoon` fills them. There is no printer
// for this struct, so the tests compare whole values with `EXPECT_TRUE` and the `operator==`
// below.
struct Plaatsen {
  int16_t geb, doop, ovl, begr;
};

Plaatsen VanPersoon(int16_t nr) {
  PersoonMV77 p;
  // `EXPECT` rather than `ASSERT`, so a failed read is reported and the codes are still returned
  // for comparison.
  EXPECT_TRUE(p.Lees(nr));
  return {p.GebPlaatsNr(), p.DoopPlaatsNr(), p.OvlPlaatsNr(), p.BegrPlaatsNr()};
}

// Answers the three place codes of a relation in the order `Otr`, `WetHuw`, `KHuw`. It is a vector
// so that `EXPECT_EQ` can print a mismatch.
std::vector<int16_t> VanRelatie(int16_t nr) {
  RelatieMV77 r;
  EXPECT_TRUE(r.Lees(nr));
  return {r.OtrPlaatsNr(), r.WetHuwPlaatsNr(), r.KHuwPlaatsNr()};
}

bool operator==(const Plaatsen& a, const Plaatsen& b) {
  return a.geb == b.geb && a.doop == b.doop && a.ovl == b.ovl && a.begr == b.begr;
}

class CorrPltsAlgTest : public testsupport::ProgramTest {
 protected:
  // Builds the data every test starts from: an empty set, three places, four persons and two
  // relations. Their numbers follow from appending at count plus one.
  void SetUp() override {
    ProgramTest::SetUp();
    proef::OpenLegeSet();
    // The test texts show these become Leiden 2, Haarlem 3 and Hoorn 4.
    for (const char* naam : {"Leiden", "Haarlem", "Hoorn"}) {
      PlaatsMV77 plaats;
      auto nr = static_cast<int16_t>(plaats.AantalRecords() + 1);
      ASSERT_TRUE(plaats.Nieuw(nr));
      plaats.Zet("Plaatsnaam", naam);
      // Only Leiden starts with 'L', so it alone gets ZH. That matches the "Leiden(ZH,2)" and
      // "Hoorn(NH,4)" in the confirmation question.
      plaats.Zet("Provcode", naam[0] == 'L' ? "ZH" : "NH");
      ASSERT_TRUE(plaats.Schrijf(nr));
    }
    using proef::VoegPersoonToe;
    // Person 2 holds the old code in all four fields, so every one of them is expected to change.
    VoegPersoonToe({{"GebPlaats", "2"}, {"DoopPlaats", "2"}, {"OvlPlaats", "2"}, {"BegrPlaats", "2"}});  // 2
    // 10002 is a qualified form of code 2 and must stay. Only the death place here is an exact
    // match.
    VoegPersoonToe({{"GebPlaats", "10002"}, {"OvlPlaats", "2"}});                                        // 3
    // The `GebCorr` mark "Z" makes this birth place one that is left alone, although it holds code
    // 2 exactly.
    VoegPersoonToe({{"GebCorr", "Z"}, {"GebPlaats", "2"}});                                              // 4
    // Code 3 is not the old code, so this person is a control that must not change.
    VoegPersoonToe({{"GebPlaats", "3"}});                                                                // 5
    // The 20002 here is a qualified code and must be kept; only `OtrPlaats` matches.
    Relatie({{"OtrPlaats", "2"}, {"KHuwPlaats", "20002"}});                                              // 2
    Relatie({{"WHuwPlaats", "2"}});                                                                      // 3
  }
  void TearDown() override {
    // Fails the test if a queued step was never used, for example a dialog that did not appear.
    EXPECT_TRUE(backend.AllStepsDone());
    ProgramTest::TearDown();
  }

  // Old code 2 (Leiden), new code 4 (Hoorn), confirmed.
  static std::vector<Step> Vervang2Door4() {
    // The `Yes` answers the confirmation question (style 36) that comes after OK is clicked.
    return {Type("PlaatsNrOud", "2"), Type("PlaatsNrNieuw", "4"), Click("OKButton"), Answer(forms::vbYes)};
  }
};

TEST_F(CorrPltsAlgTest, ReplacesTheCodeWhereItStandsUnqualified) {
  std::vector<Step> stappen = Vervang2Door4();
  // This check runs while the progress window is up, after the replacement has finished.
  stappen.push_back(Check("the result", [] {
    auto& voortgang = forms::get<CorrPltsTemp>();
    EXPECT_EQ(voortgang.Caption(), "Vervang Plaatscode");
    // 7 is traced from `SetUp`: 4 fields of person 2, plus 1 of person 3, plus 1 of relation 2,
    // plus 1 of relation 3.
    EXPECT_EQ(voortgang.Vervangingen.Text(), "7");
    EXPECT_FALSE(voortgang.GeduldLabel.Visible());
    EXPECT_TRUE(voortgang.OKButton.Enabled());
  }));
  // Closes the progress window; `Show` below returns only after that.
  stappen.push_back(Click("OKButton"));
  backend.Queue(std::move(stappen));
  forms::get<CorrPltsAlg>().Show(forms::vbModal);

  // The confirmation is the only message. A successful run shows no further box.
  EXPECT_EQ(
      meldingen(),
      (std::vector<Melding>{{"Vervang Leiden(ZH,2) ==> Hoorn(NH,4) in alle Persoonsrecords en Relatierecords ?", 36}}));
  // The input dialog is unloaded, not just hidden, once the run is done.
  EXPECT_FALSE(forms::isLoaded<CorrPltsAlg>());
  EXPECT_TRUE(VanPersoon(2) == (Plaatsen{4, 4, 4, 4}));
  EXPECT_TRUE(VanPersoon(3) == (Plaatsen{10002, 0, 4, 0}));
  EXPECT_TRUE(VanPersoon(4) == (Plaatsen{2, 0, 0, 0}));
  EXPECT_TRUE(VanPersoon(5) == (Plaatsen{3, 0, 0, 0}));
  EXPECT_EQ(VanRelatie(2), (std::vector<int16_t>{4, 0, 20002}));
  EXPECT_EQ(VanRelatie(3), (std::vector<int16_t>{0, 4, 0}));
  // Only references change; the old place record itself keeps its name.
  EXPECT_EQ(PlaatsMV77().Naam(2), "Leiden");
}

TEST_F(CorrPltsAlgTest, MissingOrEqualCodesAreRefusedAfterTheConfirmation) {
  struct Case {
    const char* oud;
    const char* nieuw;
    const char* vraag;
    const char* melding;
  } cases[] = {
      {"", "", "Vervang (,) ==> (,) in alle Persoonsrecords en Relatierecords ?", "geen oude Plaatscode opgegeven"},
      {"2", "", "Vervang Leiden(ZH,2) ==> (,) in alle Persoonsrecords en Relatierecords ?",
       "geen nieuwe Plaatscode opgegeven"},
      {"3", "3", "Vervang Haarlem(NH,3) ==> Haarlem(NH,3) in alle Persoonsrecords en Relatierecords ?",
       "Oude en Nieuw Plaatscode zijn gelijk"},
  };
  for (const auto& c : cases) {
    std::vector<Step> stappen;
    // An empty code means the box is never typed in, rather than typed with nothing.
    if (*c.oud) stappen.push_back(Type("PlaatsNrOud", c.oud));
    if (*c.nieuw) stappen.push_back(Type("PlaatsNrNieuw", c.nieuw));
    // After the refusal (style 48) the dialog stays active, and Escape is what closes it for the
    // next case.
    stappen.insert(stappen.end(),
                   {Click("OKButton"), Answer(forms::vbYes), Answer(forms::vbOK),
                    Check("still open", [] { EXPECT_EQ(headless::ActiveWindow().Name(), "CorrPltsAlg"); }),
                    Key(forms::vbKeyEscape)});
    backend.Queue(std::move(stappen));
    forms::get<CorrPltsAlg>().Show(forms::vbModal);
    // Streaming the expected refusal into the failure names the case that failed.
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{c.vraag, 36}, {c.melding, 48}})) << c.melding;
  }
  // None of the three refused runs wrote anything, so person 2 still holds code 2 everywhere.
  EXPECT_TRUE(VanPersoon(2) == (Plaatsen{2, 2, 2, 2}));
}

// A record that cannot be read no longer ends the pass: the records after
// it are still looked at, and the ones passed over are named at the end.
TEST_F(CorrPltsAlgTest, AnUnreadableRecordIsPassedOverAndNamed) {
  // Person 6 comes after the damaged record, to show the pass goes on past it.
  proef::VoegPersoonToe({{"GebPlaats", "2"}});  // 6
  // A full-length record of zero bytes is written over record 5 of file 1, the person file. That
  // makes person 5 unreadable.
  std::string leeg(PersoonMV77::kLengte, '\0');
  ASSERT_TRUE(files::Put(1, 5, leeg.data()).ok());
  std::vector<Step> stappen = Vervang2Door4();
  // The extra OK answers the list of skipped records. The click then closes the progress window.
  stappen.insert(stappen.end(), {Answer(forms::vbOK), Click("OKButton")});
  backend.Queue(std::move(stappen));
  forms::get<CorrPltsAlg>().Show(forms::vbModal);
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[1],
            Melding("Deze records konden niet worden gelezen en zijn overgeslagen:\r\nPersoonsrecords: 5", 48));
  // The person after the unreadable one was still replaced, and so were the relations.
  EXPECT_EQ(VanPersoon(6).geb, 4);
  EXPECT_EQ(VanRelatie(3)[1], 4);
}

// A write failure in the relation file is shown as an error (style 16), followed by a message that
// the run is incomplete.
TEST_F(CorrPltsAlgTest, AFailedWriteSaysTheReplacementIsNotComplete) {
  std::vector<Step> stappen = {
      Type("PlaatsNrOud", "2"),
      Type("PlaatsNrNieuw", "4"),
      Check("the relation file fails", [] { files::faults::FailOnFile("PROEF.RLT", files::faults::Op::Write, 61); }),
      Click("OKButton"),
      Answer(forms::vbYes),
      Answer(forms::vbOK),
      Answer(forms::vbOK),
      Click("OKButton")};
  backend.Queue(std::move(stappen));
  forms::get<CorrPltsAlg>().Show(forms::vbModal);
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 3u);
  EXPECT_EQ(getoond[1].second, 16);
  EXPECT_EQ(getoond[2], Melding("De vervanging is niet volledig: niet alle records met de oude Plaatscode zijn "
                                "bijgewerkt",
                                16));
  // The fault is cleared before the read-back, so the checks below use the file normally.
  files::faults::Clear();
  // The person records were written before the failing relation write, so person 2 is fully
  // replaced.
  EXPECT_TRUE(VanPersoon(2) == (Plaatsen{4, 4, 4, 4}));
  // The failed relation write left relation 3 with the old code.
  EXPECT_EQ(VanRelatie(3)[1], 2);
}

}  // namespace
