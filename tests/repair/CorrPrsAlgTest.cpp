// The repair of a person record's references: what it shows, that OK
// writes back exactly the fields it holds (and nothing when a box is
// refused), the third slot split into relation and continuation record, and
// the category boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "records/PersoonMV77.h"
#include "repair/CorrPrsAlg.h"
#include "repair/RecordVerschil.h"
#include "support/ProefSet.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using repairtest::RecordBytes;
using repairtest::Verschil;
using testsupport::Melding;

// A change to the second relation field is expected to show as a difference at this single byte
// position.
constexpr size_t kRelatie2 = 86;  // the offset of the second relation slot
// Shared expected messages, each with style 48.
const Melding kBestaatNiet{"Recordnummer bestaat niet", 48};
const Melding kWaarschuwing{"Waarschuwing: geen eerste opmerkingenrecord en wel opmerkingencodes opgegeven", 48};

class CorrPrsAlgTest : public testsupport::ProefSetTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    ProefSetTest::TearDown();
  }

  // The raw bytes of person record `nr` from file 1, so a test can see exactly which bytes an OK
  // wrote.
  std::string Persoon(int16_t nr) { return RecordBytes(1, nr, PersoonMV77::kLengte); }

  // Repairs person nr with the steps; answers the positions of the bytes
  // that changed.
  std::vector<size_t> Herstel(int16_t nr, std::vector<Step> stappen) {
    std::string voor = Persoon(nr);
    // The window opens on `HM().PersNr`; the first test sees `RecordNr` show this number.
    HM().PersNr = nr;
    backend.Queue(std::move(stappen));
    forms::get<CorrPrsAlg>().Show(forms::vbModal);
    // An empty result means OK wrote back the very same bytes, or nothing was written at all.
    return Verschil(voor, Persoon(nr));
  }

  static CorrPrsAlg& Venster() { return forms::get<CorrPrsAlg>(); }
};

TEST_F(CorrPrsAlgTest, ShowsTheReferencesAndWritesThemBackUnchanged) {
  // Person 9 has partner 5 in the first slot and continuation record 10 in the third slot. The
  // third slot is stored as -10, as the next test shows.
  std::vector<size_t> veranderd = Herstel(9, {Check("shown",
                                                    [] {
                                                      CorrPrsAlg& v = Venster();
                                                      EXPECT_EQ(v.Caption(), "Corrigeer Verwijzingen Persoonsrecord");
                                                      EXPECT_EQ(v.RecordNr.Caption(), "9");
                                                      EXPECT_EQ(v.VoorNm.Caption(), "Hendrik");
                                                      EXPECT_EQ(v.AchterNm.Caption(), "Visser");
                                                      EXPECT_EQ(v.RelNrOuders.Text(), "");
                                                      EXPECT_EQ(v.RelNrPartner(0).Text(), "5");
                                                      EXPECT_EQ(v.RelNrPartner(1).Text(), "");
                                                      // The third partner box is empty because the third
                                                      // slot holds a continuation record, which is shown
                                                      // in `Vervolgrecord` instead.
                                                      EXPECT_EQ(v.RelNrPartner(2).Text(), "");
                                                      EXPECT_EQ(v.Vervolgrecord.Text(), "10");
                                                      EXPECT_EQ(v.EersteOpm.Text(), "");
                                                      // All thirteen category boxes, 0 to 12, show "-"
                                                      // because person 9 has no category bits.
                                                      for (int i = 0; i <= 12; ++i)
                                                        EXPECT_EQ(v.RubriekTekst(i).Text(), "-");
                                                      EXPECT_TRUE(v.RelNrOuders.HasFocus());
                                                    }),
                                              Click("OKButton")});
  EXPECT_TRUE(veranderd.empty());
  EXPECT_FALSE(forms::isLoaded<CorrPrsAlg>());
  // Repairing does not move the current person away from the record that was opened.
  EXPECT_EQ(HM().PersNr, 9);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(CorrPrsAlgTest, OneChangedBoxChangesOnlyItsField) {
  // Only byte 86 changes, so the other fields, including the continuation, are written back as
  // they were read.
  EXPECT_EQ(Herstel(9, {Type("RelNrPartner(1)", "3"), Click("OKButton")}), (std::vector<size_t>{kRelatie2}));
  PersoonMV77 p;
  ASSERT_TRUE(p.Lees(9));
  EXPECT_EQ(p.relatie2(), "3");
  // The third slot keeps its negative continuation value, -10, for record 10.
  EXPECT_EQ(p.relatie3(), "-10");
}

// Relatie 3 and Vervolgrecord share the third slot: filling one empties the
// other, also when the number is then refused; both empty store 0.
TEST_F(CorrPrsAlgTest, TheThirdSlotHoldsARelationOrAContinuationRecord) {
  struct Geval {
    std::vector<Step> stappen;
    std::vector<Melding> meldingen;
    int16_t relatie3;
  };
  std::vector<Geval> gevallen;
  // A relation number in the third slot is stored as-is and pushes the continuation out.
  gevallen.push_back({{Type("RelNrPartner(2)", "3"), Click("OKButton")}, {}, 3});
  // 99 is refused on leaving the box, but `Vervolgrecord` has already been emptied. The backspace
  // then empties the box, so both are empty and 0 is stored.
  gevallen.push_back({{Type("RelNrPartner(2)", "99"), Key(forms::vbKeyTab), Answer(forms::vbOK),
                       Check("emptied all the same", [] { EXPECT_EQ(Venster().Vervolgrecord.Text(), ""); }),
                       Type("RelNrPartner(2)", "\b"), Click("OKButton")},
                      {kBestaatNiet},
                      0});
  // The later typing wins: filling `Vervolgrecord` after relation 3 stores the continuation as
  // -10.
  gevallen.push_back({{Type("RelNrPartner(2)", "3"), Type("Vervolgrecord", "10"), Click("OKButton")}, {}, -10});
  // 9 is not a continuation record, so OK refuses it and puts the focus back in `Vervolgrecord`.
  // After that, 10 is accepted.
  gevallen.push_back({{Type("Vervolgrecord", "9"), Click("OKButton"), Answer(forms::vbOK),
                       Check("refused",
                             [] {
                               EXPECT_TRUE(Venster().Vervolgrecord.HasFocus());
                               EXPECT_EQ(Venster().RelNrPartner(2).Text(), "");
                             }),
                       Type("Vervolgrecord", "10"), Click("OKButton")},
                      {{"Record is geen vervolgrecord", 48}},
                      -10});
  // Each case repairs person 9 again, starting from what the previous case stored.
  for (Geval& g : gevallen) {
    Herstel(9, std::move(g.stappen));
    EXPECT_EQ(meldingen(), g.meldingen);
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(9));
    EXPECT_EQ(p.relatie3(), std::to_string(g.relatie3));
    // The first relation, 5, is untouched by every case.
    EXPECT_EQ(p.relatie1(), "5");
  }
}

TEST_F(CorrPrsAlgTest, TheCategoryBoxesMakeTheMask) {
  // Bit 8192 has no box and is lost; 2 and 4096 are kept.
  auto zetCode = [](const char* code, const char* eersteOpm) {
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(12));
    p.Zet("OpmCode", code);
    p.Zet("OpmRecord", eersteOpm);
    HM().PersNr = 12;
    ASSERT_TRUE(p.Schrijf());
  };
  auto opmCode = [] {
    PersoonMV77 p;
    EXPECT_TRUE(p.Lees(12));
    return p.OpmCode();
  };
  // 12290 = 8192 + 4096 + 2. After OK the mask is 4098, because 8192 has no box.
  zetCode("12290", "2");
  Herstel(12, {Check("boxes",
                     [] {
                       // Box 0 holds bit 2, box 12 holds bit 4096, and box 3 and box 11 hold 4 and
                       // 2048 further down. The box index is not the bit position in every case.
                       EXPECT_EQ(Venster().RubriekTekst(0).Text(), "+");  // Voornaam, 2
                       EXPECT_EQ(Venster().RubriekTekst(1).Text(), "-");
                       EXPECT_EQ(Venster().RubriekTekst(12).Text(), "+");  // Algemeen, 4096
                     }),
               Click("OKButton")});
  EXPECT_EQ(opmCode(), 4098);
  EXPECT_TRUE(meldingen().empty());

  // Without a first remark: marked boxes give one warning and are written.
  zetCode("0", "0");
  Herstel(12, {Type("RubriekTekst(3)", "+"), Type("RubriekTekst(11)", "+"), Click("OKButton"), Answer(forms::vbOK)});
  EXPECT_EQ(meldingen(), std::vector<Melding>{kWaarschuwing});
  EXPECT_EQ(opmCode(), 4 + 2048);

  // All "-": no warning, mask 0.
  Herstel(12, {Type("RubriekTekst(3)", "-"), Type("RubriekTekst(11)", "-"), Click("OKButton")});
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(opmCode(), 0);
}

TEST_F(CorrPrsAlgTest, ACategoryBoxTakesOnlyPlusOrMinus) {
  std::vector<size_t> veranderd =
      Herstel(12, {Type("RubriekTekst(4)", "x"), Key(forms::vbKeyTab), Answer(forms::vbOK),
                   Check("refused", [] { EXPECT_TRUE(Venster().RubriekTekst(4).HasFocus()); }),
                   Type("RubriekTekst(4)", "\b"), Key(forms::vbKeyTab), Answer(forms::vbOK), Key(forms::vbKeyEscape)});
  EXPECT_TRUE(veranderd.empty());
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Alleen - en + toegestaan.", 48}, {"Alleen - en + toegestaan.", 48}}));
}

// OK checks every box again: a box changed without being left (here from
// code) is refused at OK, the focus goes to the first refused box, and
// nothing is written.
TEST_F(CorrPrsAlgTest, OkRefusesWhatABoxCheckRefusesAndWritesNothing) {
  struct Geval {
    const char* vak;
    const char* tekst;
    std::vector<Melding> meldingen;
  } gevallen[] = {
      {"RelNrPartner(1)", "40000", {kBestaatNiet}},
      {"RelNrOuders", "4", {{"Record is een vervolgrecord", 48}}},
      {"EersteOpm", "9", {kBestaatNiet}},
      {"RubriekTekst(12)", "", {{"Alleen - en + toegestaan.", 48}}},
  };
  for (const Geval& g : gevallen) {
    std::vector<Step> stappen = {Check("OK focused, a box changed without leaving it",
                                       [&] {
                                         // Putting the focus on OK first and setting the text from
                                         // code means the box never sees a leave event. Only the
                                         // check at OK can catch the value.
                                         Venster().OKButton.SetFocus();
                                         dynamic_cast<forms::TextBox&>(Find(g.vak)).SetText(g.tekst);
                                       }),
                                 Key(forms::vbKeyReturn)};
    // One OK for each expected refusal box, so the steps stay in line with the messages.
    for (size_t i = 0; i < g.meldingen.size(); ++i) stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Check("the focus in the refused box", [&] {
      EXPECT_TRUE(Venster().Visible());
      EXPECT_TRUE(Find(g.vak).HasFocus()) << g.vak;
    }));
    stappen.push_back(Key(forms::vbKeyEscape));
    // The window is closed with Escape after the refusal, and the record bytes must be unchanged.
    EXPECT_TRUE(Herstel(9, std::move(stappen)).empty()) << g.vak;
    EXPECT_EQ(meldingen(), g.meldingen) << g.vak;
  }
}

TEST_F(CorrPrsAlgTest, EscapeAndF10CloseWithoutWriting) {
  // A change typed before the key is dropped: neither key writes, and both unload the window.
  for (int16_t toets : {forms::vbKeyEscape, forms::vbKeyF10}) {
    EXPECT_TRUE(Herstel(9, {Type("RelNrPartner(1)", "3"), Key(toets)}).empty());
    EXPECT_FALSE(forms::isLoaded<CorrPrsAlg>());
  }
}

// F2 picks a person into the box and changes PersNr; OK still repairs the
// record the window was opened with.
TEST_F(CorrPrsAlgTest, F2PicksANumberAndOkRepairsTheOpenedRecord) {
  // F2 in the second partner box opens a picker. Clicking `RecordNrPrs(3)` there fills in person 5
  // and sets `PersNr` to 5 while the window is still open.
  std::vector<size_t> veranderd = Herstel(9, {Click("RelNrPartner(1)"), Key(forms::vbKeyF2), Click("RecordNrPrs(3)"),
                                              Check("picked",
                                                    [] {
                                                      EXPECT_EQ(Venster().RelNrPartner(1).Text(), "5");
                                                      EXPECT_EQ(HM().PersNr, 5);
                                                    }),
                                              Click("OKButton")});
  // Only the second relation field changed, and it changed on record 9, not on the picked person
  // 5.
  EXPECT_EQ(veranderd, (std::vector<size_t>{kRelatie2}));
  // `PersNr` is back at the opened record once the window is gone.
  EXPECT_EQ(HM().PersNr, 9);
}

TEST_F(CorrPrsAlgTest, AFailedWriteKeepsTheWindowOpen) {
  std::vector<size_t> veranderd =
      Herstel(9, {Type("RelNrPartner(1)", "3"),
                  Check("writes fail", [] { files::faults::FailOnFile("PROEF.PRS", files::faults::Op::Write, 61); }),
                  Click("OKButton"), Answer(forms::vbOK),
                  Check("still open",
                        [] {
                          // After the error (style 16) the window stays up with the typed value.
                          // The fault is cleared here, so the second OK can write.
                          EXPECT_TRUE(Venster().Visible());
                          EXPECT_EQ(Venster().RelNrPartner(1).Text(), "3");
                          files::faults::Clear();
                        }),
                  Click("OKButton")});
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].second, 16);
  // The retry wrote the one changed field, and only the single error box was shown.
  EXPECT_EQ(veranderd, (std::vector<size_t>{kRelatie2}));
}

}  // namespace
