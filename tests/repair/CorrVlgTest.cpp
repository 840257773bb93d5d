// The repair of continuation records: the person one stores its four
// fields as typed (a number beyond a record field refused), the relation
// one finds its owner by a search and checks its children; both keep every
// other byte, the continuation mark included.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "repair/CorrPrsVlg.h"
#include "repair/CorrRelVlg.h"
#include "repair/RecordVerschil.h"
#include "support/ProefSet.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using repairtest::RecordBytes;
using repairtest::Verschil;
using testsupport::Melding;
using Velden = std::vector<std::pair<std::string, std::string>>;

// Drives the two continuation-record repair windows headlessly over the test set and compares the
// record's raw bytes before and after each run, so each test proves both what the window shows and
// exactly which bytes it wrote. Wijzig prepares a record through its record class. Herstel
// snapshots the record, queues the scripted steps, shows the window modally and returns the
// changed byte positions, and the three constants are the positions a single edit is expected to
// change. TearDown then checks that the modal loop used every queued step.
constexpr size_t kGebJaar = 59, kRelatie1 = 84, kKind2 = 27;

class CorrVlgTest : public testsupport::ProefSetTest {
 protected:
  // Fails any test whose script was not used up, for example a queued Answer for a message box
  // that never appeared.
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    ProefSetTest::TearDown();
  }

  // Reads record nr through its record class, sets each named field from its text and writes it
  // back, with both current numbers set to nr as Herstel also sets them. The ASSERTs return only
  // from this helper, so a failed read or write is reported but the calling test goes on.
  template <class Record>
  static void Wijzig(int16_t nr, const Velden& velden) {
    Record r;
    ASSERT_TRUE(r.Lees(nr));
    for (const auto& [veld, waarde] : velden) r.Zet(veld, waarde);
    HM().PersNr = HM().RelNr = nr;
    ASSERT_TRUE(r.Schrijf());
  }

  // Returns the byte positions at which record nr of numbered file bestand differs once the window
  // has closed. An empty result means the record was either written back byte for byte or not
  // written at all, and a single position means exactly one byte changed.
  template <class Venster>
  std::vector<size_t> Herstel(int bestand, size_t lengte, int16_t nr, std::vector<Step> stappen) {
    // The snapshot must come before Show, since Show returns only after the steps have closed the
    // modal window.
    std::string voor = RecordBytes(bestand, nr, lengte);
    HM().PersNr = HM().RelNr = nr;
    backend.Queue(std::move(stappen));
    forms::get<Venster>().Show(forms::vbModal);
    return Verschil(voor, RecordBytes(bestand, nr, lengte));
  }
  // Person repair, run on the test set's person continuation record at the PersoonMV77 record
  // length.
  std::vector<size_t> HerstelPersoon(std::vector<Step> stappen) {
    return Herstel<CorrPrsVlg>(1, PersoonMV77::kLengte, proef::kPersoonVervolg, std::move(stappen));
  }
  std::vector<size_t> HerstelRelatie(std::vector<Step> stappen) {
    return Herstel<CorrRelVlg>(2, RelatieMV77::kLengte, proef::kRelatieVervolg, std::move(stappen));
  }
};

// An unchanged record written back with OK must differ in no byte, both with owner 0 and with a
// real owner.
TEST_F(CorrVlgTest, PersonContinuationShowsItsOwnerAndWritesBackUnchanged) {
  // Owner 0: shown as 0, no names.
  EXPECT_TRUE(HerstelPersoon({Check("owner 0",
                                    [] {
                                      CorrPrsVlg& v = forms::get<CorrPrsVlg>();
                                      EXPECT_EQ(v.Caption(), "Corrigeer Verwijzingen Vervolgrecord Persoonsbestand");
                                      EXPECT_EQ(v.RecordNr.Caption(), "10");
                                      EXPECT_EQ(v.HoortBijTekst.Text(), "0");
                                      EXPECT_EQ(v.VoorNm.Caption(), "");
                                      EXPECT_TRUE(v.BackButton.HasFocus());
                                    }),
                              Click("OKButton")})
                  .empty());

  // GebJaar carries the owner's number and Relatie1 the first relation box, as the checks below
  // show: 9 appears in HoortBijTekst and 3 in RelNrPartner(0).
  Wijzig<PersoonMV77>(10, {{"GebJaar", "9"}, {"Relatie1", "3"}});
  EXPECT_TRUE(HerstelPersoon({Check("owner 9",
                                    [] {
                                      CorrPrsVlg& v = forms::get<CorrPrsVlg>();
                                      EXPECT_EQ(v.HoortBijTekst.Text(), "9");
                                      EXPECT_EQ(v.VoorNm.Caption(), "Hendrik");
                                      EXPECT_EQ(v.AchterNm.Caption(), "Visser");
                                      EXPECT_EQ(v.RelNrPartner(0).Text(), "3");
                                      EXPECT_EQ(v.RelNrPartner(1).Text(), "");
                                    }),
                              Click("OKButton")})
                  .empty());
  // OK leaves the current person number on the continuation record, while a failed write sets it
  // to -1.
  EXPECT_EQ(HM().PersNr, proef::kPersoonVervolg);

  // An owner beyond the file: the number without names.
  Wijzig<PersoonMV77>(10, {{"GebJaar", "300"}});
  // The result is not checked here: Escape leaves without writing, and only what the window shows
  // matters.
  HerstelPersoon({Check("owner 300",
                        [] {
                          EXPECT_EQ(forms::get<CorrPrsVlg>().HoortBijTekst.Text(), "300");
                          EXPECT_EQ(forms::get<CorrPrsVlg>().AchterNm.Caption(), "");
                        }),
                  Key(forms::vbKeyEscape)});
}

// Nothing typed is checked against the files, but a number that no record
// field can hold is refused: the focus goes to it and nothing is written.
TEST_F(CorrVlgTest, PersonContinuationStoresWhatIsTypedWithinSixteenBits) {
  // The second relation box gets 99999. After OK and its message the focus is back in that box,
  // and Escape then leaves, so no byte changes.
  Wijzig<PersoonMV77>(10, {{"GebJaar", "9"}, {"Relatie1", "3"}});
  EXPECT_TRUE(
      HerstelPersoon({Type("RelNrPartner(1)", "99999"), Click("OKButton"), Answer(forms::vbOK),
                      Check("refused", [] { EXPECT_TRUE(forms::get<CorrPrsVlg>().RelNrPartner(1).HasFocus()); }),
                      Key(forms::vbKeyEscape)})
          .empty());
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Recordnummer bestaat niet", 48}}));

  // Typing owner 88 changes only the byte at kGebJaar. In the next run, emptying the first
  // relation box changes only the byte at kRelatie1.
  EXPECT_EQ(HerstelPersoon({Type("HoortBijTekst", "88"), Click("OKButton")}), std::vector<size_t>{kGebJaar});
  // An emptied relation box stores 0.
  EXPECT_EQ(HerstelPersoon({Type("RelNrPartner(0)", "\b"), Click("OKButton")}), std::vector<size_t>{kRelatie1});
  // GebCorr is among the changed positions of neither run, so the "Z" read back is a byte the
  // repair kept as it was.
  PersoonMV77 p;
  ASSERT_TRUE(p.Lees(10));
  EXPECT_EQ(p.GebJaar(), 88);
  EXPECT_EQ(p.relatie1(), "0");
  EXPECT_EQ(p.GebCorr(), "Z");
}

TEST_F(CorrVlgTest, PersonContinuationReportsAFailedWrite) {
  // The fault is armed inside a Check, after the window has opened, so the reads at opening still
  // succeed and only the write on OK fails. The two Answers dismiss the error's own message and
  // then the window's message.
  HerstelPersoon({Check("writes fail", [] { files::faults::FailOnFile("PROEF.PRS", files::faults::Op::Write, 61); }),
                  Click("OKButton"), Answer(forms::vbOK), Answer(forms::vbOK)});
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[0].second, 16);
  EXPECT_EQ(getoond[1], Melding("Fout bij het schrijven van het Persoonsrecord", 0));
  // After a failed write both the current and the buffered person number are -1 and the window is
  // unloaded.
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().BufPersNr, -1);
  EXPECT_FALSE(forms::isLoaded<CorrPrsVlg>());
}

TEST_F(CorrVlgTest, RelationContinuationFindsTheFirstOwner) {
  Wijzig<RelatieMV77>(4, {{"Kind1", "12"}});
  EXPECT_TRUE(HerstelRelatie({Check("no owner",
                                    [] {
                                      CorrRelVlg& v = forms::get<CorrRelVlg>();
                                      EXPECT_EQ(v.Caption(), "Corrigeer Verwijzingen Vervolgrecord Relatiebestand");
                                      EXPECT_EQ(v.RecordNr.Caption(), "4");
                                      EXPECT_EQ(v.HoortBijNr.Caption(), "?????");
                                      EXPECT_EQ(v.PersNrMan.Caption(), "");
                                      EXPECT_EQ(v.PersNrKind(1).Text(), "12");
                                      EXPECT_EQ(v.PersNrKind(2).Text(), "");
                                    }),
                              Click("OKButton")})
                  .empty());

  // Relations 3 and 5 both point to it: 3 is the owner; its man is 0.
  Wijzig<RelatieMV77>(3, {{"Kind15", "-4"}});
  // Record 5 matches as well, yet the owner shown is 3, the first match the search meets.
  Wijzig<RelatieMV77>(5, {{"Kind15", "-4"}});
  HerstelRelatie({Check("owner 3",
                        [] {
                          CorrRelVlg& v = forms::get<CorrRelVlg>();
                          EXPECT_EQ(v.HoortBijNr.Caption(), "3");
                          // The owner's man is 0 and gets no names, while woman 7 is shown with
                          // the names from her person record.
                          EXPECT_EQ(v.PersNrMan.Caption(), "0");
                          EXPECT_EQ(v.VoorNmMan.Caption(), "");
                          EXPECT_EQ(v.PersNrVrouw.Caption(), "7");
                          EXPECT_EQ(v.VoorNmVrouw.Caption(), "Grietje");
                          EXPECT_EQ(v.AchterNmVrouw.Caption(), "Bakker");
                        }),
                  Key(forms::vbKeyEscape)});
}

TEST_F(CorrVlgTest, RelationContinuationChecksItsChildren) {
  // 99 left with Tab is refused as a missing record, and 10 with Return as a continuation record,
  // each needing one Answer. The focus then stays in the box, and only 13 is accepted and written
  // with OK.
  std::vector<size_t> veranderd =
      HerstelRelatie({Type("PersNrKind(2)", "99"), Key(forms::vbKeyTab), Answer(forms::vbOK),
                      Type("PersNrKind(2)", "10"), Key(forms::vbKeyReturn), Answer(forms::vbOK),
                      Check("refused", [] { EXPECT_TRUE(forms::get<CorrRelVlg>().PersNrKind(2).HasFocus()); }),
                      Type("PersNrKind(2)", "13"), Click("OKButton")});
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Recordnummer bestaat niet", 48}, {"Record is een vervolgrecord", 48}}));
  // Of all these edits only the final 13 is stored, one byte at kKind2, and HuwCorr lies outside
  // the changed bytes.
  EXPECT_EQ(veranderd, std::vector<size_t>{kKind2});
  RelatieMV77 r;
  ASSERT_TRUE(r.Lees(4));
  EXPECT_EQ(r.kind(2), "13");
  EXPECT_EQ(r.HuwCorr(), "Z");

  // A child box changed without being left is refused at OK.
  veranderd = HerstelRelatie({Check("OK focused, a box changed without leaving it",
                                    [] {
                                      // The text is set from code while OK has the focus, so the
                                      // box's leave check never runs. Return then presses OK,
                                      // whose own check must refuse 40000, a value beyond 16 bits.
                                      forms::get<CorrRelVlg>().OKButton.SetFocus();
                                      forms::get<CorrRelVlg>().PersNrKind(7).SetText("40000");
                                    }),
                              Key(forms::vbKeyReturn), Answer(forms::vbOK),
                              Check("focus", [] { EXPECT_TRUE(forms::get<CorrRelVlg>().PersNrKind(7).HasFocus()); }),
                              Key(forms::vbKeyEscape)});
  // The refusal wrote nothing, and Escape then left without writing.
  EXPECT_TRUE(veranderd.empty());
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Recordnummer bestaat niet", 48}}));
}

}  // namespace
