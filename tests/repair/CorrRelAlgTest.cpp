// The repair of a relation record's references: what it shows, that OK
// writes back exactly the fields it holds (and nothing when a box is
// refused), the fifteenth slot split into child and continuation record,
// and the category boxes of the negated mask.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "records/RelatieMV77.h"
#include "repair/CorrRelAlg.h"
#include "repair/RecordVerschil.h"
#include "support/ProefSet.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using repairtest::RecordBytes;
using repairtest::Verschil;
using testsupport::Melding;

// A change to the fifth child field is expected to show as a difference at this single byte
// position only.
constexpr size_t kKind5 = 33;  // the offset of the fifth child slot

class CorrRelAlgTest : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    // Relation 5 continues in relation 4 and has two category bits.
    Wijzig(5, {{"Kind1", "20"}, {"Kind15", "-4"}, {"OpmCode", "-5"}, {"OpmRecord", "2"}});
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    ProefSetTest::TearDown();
  }

  // Sets fields of an existing relation outside the window. `RelNr` is set to that relation just
  // before the write, which is given no number of its own.
  static void Wijzig(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden) {
    RelatieMV77 r;
    ASSERT_TRUE(r.Lees(nr));
    for (const auto& [veld, waarde] : velden) r.Zet(veld, waarde);
    HM().RelNr = nr;
    ASSERT_TRUE(r.Schrijf());
  }

  // The relation is read fresh on each call, so every check sees what is stored at that moment.
  static RelatieMV77 Relatie(int16_t nr) {
    RelatieMV77 r;
    EXPECT_TRUE(r.Lees(nr));
    return r;
  }

  std::vector<size_t> Herstel(int16_t nr, std::vector<Step> stappen) {
    // The raw bytes of relation `nr` from file 2, taken before and after, give the positions that
    // OK changed.
    std::string voor = RecordBytes(2, nr, RelatieMV77::kLengte);
    HM().RelNr = nr;
    backend.Queue(std::move(stappen));
    forms::get<CorrRelAlg>().Show(forms::vbModal);
    return Verschil(voor, RecordBytes(2, nr, RelatieMV77::kLengte));
  }

  static CorrRelAlg& Venster() { return forms::get<CorrRelAlg>(); }
};

TEST_F(CorrRelAlgTest, ShowsTheReferencesAndWritesThemBackUnchanged) {
  // Relation 2 has man 3, a wife named de Vries and four children. An unchanged OK must write the
  // same bytes back.
  EXPECT_TRUE(Herstel(2, {Check("shown",
                                [] {
                                  CorrRelAlg& v = Venster();
                                  EXPECT_EQ(v.Caption(), "Corrigeer Verwijzingen Relatierecord");
                                  EXPECT_EQ(v.RecordNr.Caption(), "2");
                                  EXPECT_EQ(v.PersNrMan.Text(), "3");
                                  EXPECT_EQ(v.VoorNmMan.Caption(), "Pieter");
                                  EXPECT_EQ(v.AchterNmVrouw.Caption(), "de Vries");
                                  std::vector<std::string> kinderen;
                                  for (int i = 1; i <= 15; ++i) kinderen.push_back(v.PersNrKind(i).Text());
                                  EXPECT_EQ(kinderen, (std::vector<std::string>{"2", "6", "11", "15", "", "", "", "",
                                                                                "", "", "", "", "", "", ""}));
                                  EXPECT_EQ(v.Vervolgrecord.Text(), "");
                                  EXPECT_EQ(v.EersteOpm.Text(), "");
                                  EXPECT_TRUE(v.PersNrMan.HasFocus());
                                }),
                          Click("OKButton")})
                  .empty());
  // For relation 5, the -4 in slot 15 shows as `Vervolgrecord` 4, not as child 15. The negated
  // mask -5 gives "+-+------".
  EXPECT_TRUE(Herstel(5, {Check("continuation and categories",
                                [] {
                                  CorrRelAlg& v = Venster();
                                  EXPECT_EQ(v.PersNrKind(15).Text(), "");
                                  EXPECT_EQ(v.Vervolgrecord.Text(), "4");
                                  std::string rubrieken;
                                  for (int i = 0; i <= 8; ++i) rubrieken += v.RubriekTekst(i).Text();
                                  EXPECT_EQ(rubrieken, "+-+------");
                                }),
                          Click("OKButton")})
                  .empty());
  // Repairing relation 5 leaves it as the current relation.
  EXPECT_EQ(HM().RelNr, 5);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(CorrRelAlgTest, OneChangedBoxChangesOnlyItsField) {
  // Only byte 33 differs, so no other field is rewritten differently.
  EXPECT_EQ(Herstel(2, {Type("PersNrKind(5)", "12"), Click("OKButton")}), std::vector<size_t>{kKind5});
  EXPECT_EQ(Relatie(2).kind(5), "12");
}

TEST_F(CorrRelAlgTest, TheFifteenthSlotHoldsAChildOrAContinuationRecord) {
  // Child 15 empties `Vervolgrecord` on Tab. 5 is then refused as not being a continuation record,
  // with the child already emptied. After the backspace both are empty, so slot 15 stores 0.
  Herstel(5, {Type("PersNrKind(15)", "12"), Key(forms::vbKeyTab),
              Check("emptied", [] { EXPECT_EQ(Venster().Vervolgrecord.Text(), ""); }), Type("Vervolgrecord", "5"),
              Key(forms::vbKeyTab), Answer(forms::vbOK),
              Check("refused, the child emptied all the same",
                    [] {
                      EXPECT_TRUE(Venster().Vervolgrecord.HasFocus());
                      EXPECT_EQ(Venster().PersNrKind(15).Text(), "");
                    }),
              Type("Vervolgrecord", "\b"), Click("OKButton")});
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Record is geen vervolgrecord", 48}}));
  EXPECT_EQ(Relatie(5).kind(15), "0");
  // Child 1, set in `SetUp`, survives the slot 15 changes.
  EXPECT_EQ(Relatie(5).kind(1), "20");

  // Filling `Vervolgrecord` stores it in slot 15 as a negative number again.
  Herstel(5, {Type("Vervolgrecord", "4"), Click("OKButton")});
  EXPECT_EQ(Relatie(5).kind(15), "-4");
}

// Any character other than "-", or none, marks a category; without a first
// remark that gives one warning.
TEST_F(CorrRelAlgTest, EveryBoxNotHoldingMinusSetsItsBit) {
  // Box 0 is cleared, box 2 keeps its "+", "x" marks box 4, and an empty box 8 also counts as
  // marked. That gives -(4 + 16 + 256). Clearing `EersteOpm` stores 0 and triggers the warning.
  Herstel(5, {Type("EersteOpm", "\b"), Type("RubriekTekst(0)", "-"), Type("RubriekTekst(4)", "x"),
              Type("RubriekTekst(8)", "\b"), Click("OKButton"), Answer(forms::vbOK)});
  EXPECT_EQ(
      meldingen(),
      (std::vector<Melding>{{"Waarschuwing: geen eerste opmerkingenrecord en wel opmerkingencodes opgegeven", 48}}));
  EXPECT_EQ(Relatie(5).OpmCode(), -(4 + 16 + 256));
  EXPECT_EQ(Relatie(5).OpmRecord(), 0);

  // With every box back to "-", the mask is 0, and no warning appears even without a first remark.
  Herstel(
      5, {Type("RubriekTekst(2)", "-"), Type("RubriekTekst(4)", "-"), Type("RubriekTekst(8)", "-"), Click("OKButton")});
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(Relatie(5).OpmCode(), 0);
}

// The names are those of the record at opening: a partner 0 shows none, an
// empty name shows "<onbekend>", and a changed number does not refresh them.
TEST_F(CorrRelAlgTest, NamesAreShownAsTheRecordStoodAtOpening) {
  // A person with only a surname, made the man of relation 3, so his empty first name shows as
  // "<onbekend>".
  int16_t naamloos = proef::VoegPersoonToe({{"Achternaam", "Kok"}});
  Wijzig(3, {{"ManNr", std::to_string(naamloos)}});
  Herstel(3, {Check("names",
                    [] {
                      EXPECT_EQ(Venster().VoorNmMan.Caption(), "<onbekend>");
                      EXPECT_EQ(Venster().AchterNmMan.Caption(), "Kok");
                    }),
              Type("PersNrMan", "12"), Key(forms::vbKeyTab),
              Check("not refreshed", [] { EXPECT_EQ(Venster().AchterNmMan.Caption(), "Kok"); }),
              Type("PersNrMan", "\b"), Click("OKButton")});
  EXPECT_EQ(Relatie(3).ManNr(), 0);
  // With man 0 no names are shown for him, while the wife's names still appear.
  Herstel(3, {Check("no man",
                    [] {
                      EXPECT_EQ(Venster().VoorNmMan.Caption(), "");
                      EXPECT_EQ(Venster().AchterNmMan.Caption(), "");
                      EXPECT_EQ(Venster().VoorNmVrouw.Caption(), "Grietje");
                    }),
              Key(forms::vbKeyEscape)});
}

// OK checks every number box again: a box changed without being left is
// refused at OK, the focus goes to it, and nothing is written.
TEST_F(CorrRelAlgTest, OkRefusesWhatABoxCheckRefusesAndWritesNothing) {
  struct Geval {
    const char* vak;
    const char* tekst;
    const char* melding;
  } gevallen[] = {
      {"PersNrKind(3)", "10", "Record is een vervolgrecord"},
      {"PersNrVrouw", "99999", "Recordnummer bestaat niet"},
      {"EersteOpm", "4", "Recordnummer bestaat niet"},
  };
  for (const Geval& g : gevallen) {
    std::vector<size_t> veranderd =
        Herstel(2, {Check("OK focused, a box changed without leaving it",
                          [&] {
                            Venster().OKButton.SetFocus();
                            dynamic_cast<forms::TextBox&>(Find(g.vak)).SetText(g.tekst);
                          }),
                    Key(forms::vbKeyReturn), Answer(forms::vbOK),
                    Check("the focus in the refused box", [&] { EXPECT_TRUE(Find(g.vak).HasFocus()) << g.vak; }),
                    Key(forms::vbKeyEscape)});
    EXPECT_TRUE(veranderd.empty()) << g.vak;
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{g.melding, 48}})) << g.vak;
  }
}

}  // namespace
