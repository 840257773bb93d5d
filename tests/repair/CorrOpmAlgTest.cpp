// The repair of a remark line's references: what it shows of the line, its
// owner and the lines its pointers lead to; that OK writes back exactly the
// fields it holds, keeps the stored category (a free line stays free), and
// writes nothing while a box is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "records/OpmMV77.h"
#include "repair/CorrOpmAlg.h"
#include "repair/RecordVerschil.h"
#include "support/ProefSet.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using repairtest::RecordBytes;
using repairtest::Verschil;
using testsupport::Melding;

// The one byte offset that Verschil reports when only the VolgOpmTekst box is changed and OK is
// clicked; OneChangedBoxChangesOnlyItsField relies on it.
constexpr size_t kBijZelfde = 8;
// The text the window puts in a number box or a name label when the number given there names no
// record. It is not numeric, so a later check of that box refuses it.
constexpr const char* kFout = ">> Fout: recordnummer incorrect <<";
const Melding kBestaatNiet{"Recordnummer bestaat niet", 48};
const Melding kNietNumeriek{"Recordnummer is niet numeriek", 48};

// One remark line as SetUp writes it: its record number, its category code, the record it belongs
// to, the next line of the same remark and the next remark of the same owner, then its text.
struct Regel {
  int16_t nr, rubriek, bijRecord, volgRegel, bijZelfde;
  const char* tekst;
};

class CorrOpmAlgTest : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    OpmMV77 opm;
    // Makes sure remark records exist up to number 6, so each line below can be written in place.
    // Nieuw is only called for numbers past the set's last remark.
    for (int16_t nr = proef::kLaatsteOpm + 1; nr <= 6; ++nr) ASSERT_TRUE(opm.Nieuw(nr));
    for (const Regel& r : {Regel{2, 8, 9, 3, 0, "Geboren te Leiden"}, Regel{3, 8, 9, 0, 0, "in het oude huis"},
                           Regel{4, -64, 2, 0, 0, "Getrouwd in de Oude Kerk"}, Regel{5, 0, 12, 0, 0, ""},
                           Regel{6, -2, 3, 0, 0, "Ondertrouw"}}) {
      Schrijf(r);
    }
    backend.ClearRecords();
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    ProefSetTest::TearDown();
  }

  // The record number comes from the shared HM().OpmNr rather than a parameter, so it is set just
  // before writing. Each field is given as text through Zet on a cleared buffer, so fields not
  // named here start empty.
  static void Schrijf(const Regel& r) {
    OpmMV77 opm;
    opm.LeegOpmBuffer();
    opm.Zet("Rubriek", std::to_string(r.rubriek));
    opm.Zet("HoortBij", std::to_string(r.bijRecord));
    opm.Zet("VolgRegel", std::to_string(r.volgRegel));
    opm.Zet("VolgOpm", std::to_string(r.bijZelfde));
    opm.Zet("OpmTekst", r.tekst);
    HM().OpmNr = r.nr;
    ASSERT_TRUE(opm.Schrijf());
  }

  // Takes a copy of the line's bytes, points HM().OpmNr at the line the window opens on, and shows
  // the window modally until the queued steps close it. It returns the offsets at which the record
  // differs afterwards, so an empty result means nothing was written or the same bytes were
  // written back.
  std::vector<size_t> Herstel(int16_t nr, std::vector<Step> stappen) {
    std::string voor = RecordBytes(3, nr, OpmMV77::kLengte);
    HM().OpmNr = nr;
    backend.Queue(std::move(stappen));
    forms::get<CorrOpmAlg>().Show(forms::vbModal);
    return Verschil(voor, RecordBytes(3, nr, OpmMV77::kLengte));
  }

  static CorrOpmAlg& Venster() { return forms::get<CorrOpmAlg>(); }
};

TEST_F(CorrOpmAlgTest, ShowsALineOfAPersonAndWritesItBackUnchanged) {
  EXPECT_TRUE(Herstel(2, {Check("shown",
                                [] {
                                  CorrOpmAlg& v = Venster();
                                  EXPECT_EQ(v.Caption(), "Corrigeer Verwijzingen Opmerkingenrecord");
                                  EXPECT_EQ(v.RecordNr.Caption(), "2");
                                  EXPECT_EQ(v.OpmTekst(0).Caption(), "Geboren te Leiden");
                                  EXPECT_EQ(v.RubriekCode.Caption(), "8");
                                  EXPECT_EQ(v.RubriekNaam.Caption(), ">> Geb Datum");
                                  EXPECT_EQ(v.HoortBijSoort.Text(), "P");
                                  EXPECT_EQ(v.BijRecordTekst.Text(), "9");
                                  EXPECT_EQ(v.VoorNm(0).Caption(), "Hendrik");
                                  EXPECT_EQ(v.AchterNm(0).Caption(), "Visser");
                                  // Owner 9 is a person, so only the first name row is shown.
                                  EXPECT_FALSE(v.VoorNm(1).Visible());
                                  EXPECT_EQ(v.VolgRegelTekst.Text(), "3");
                                  EXPECT_EQ(v.OpmTekst(1).Caption(), "in het oude huis");
                                  EXPECT_EQ(v.VolgOpmTekst.Text(), "0");
                                  EXPECT_EQ(v.OpmTekst(2).Caption(), "");
                                  EXPECT_TRUE(v.HoortBijSoort.HasFocus());
                                }),
                          Click("OKButton")})
                  .empty());
  // The window leaves the shared remark number at the line it opened on.
  EXPECT_EQ(HM().OpmNr, 2);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(CorrOpmAlgTest, ShowsTheManAndWomanOfARelation) {
  Herstel(4, {Check("relation 2",
                    [] {
                      CorrOpmAlg& v = Venster();
                      EXPECT_EQ(v.RubriekNaam.Caption(), ">> Kerk Huw Datum");
                      EXPECT_EQ(v.HoortBijSoort.Text(), "R");
                      EXPECT_TRUE(v.VoorNm(1).Visible());
                      EXPECT_EQ(v.VoorNm(0).Caption(), "Pieter");
                      EXPECT_EQ(v.AchterNm(1).Caption(), "de Vries");
                    }),
              Key(forms::vbKeyEscape)});
  // Relation 3 has no man: the check of the number 0 refuses it.
  Herstel(6, {Answer(forms::vbOK),
              Check("relation 3",
                    [] {
                      CorrOpmAlg& v = Venster();
                      EXPECT_EQ(v.VoorNm(0).Caption(), kFout);
                      EXPECT_EQ(v.AchterNm(0).Caption(), "");
                      EXPECT_EQ(v.VoorNm(1).Caption(), "Grietje");
                    }),
              Key(forms::vbKeyEscape)});
  EXPECT_EQ(meldingen(), std::vector<Melding>{kBestaatNiet});
}

// The window cannot change a line's category: OK keeps it as stored, so a
// free line (shown as a general remark) stays free, and a code without a
// name keeps its code.
TEST_F(CorrOpmAlgTest, TheStoredCategoryIsKept) {
  EXPECT_TRUE(Herstel(5, {Check("free",
                                [] {
                                  // The stored category 0 is shown as 4096 with the general name.
                                  // OK still writes the bytes back unchanged, as the empty
                                  // difference shows.
                                  EXPECT_EQ(Venster().RubriekCode.Caption(), "4096");
                                  EXPECT_EQ(Venster().RubriekNaam.Caption(), ">> Algemeen");
                                  EXPECT_EQ(Venster().HoortBijSoort.Text(), "P");
                                }),
                          Click("OKButton")})
                  .empty());
  // Category 3 has no name of its own and is shown as a general remark, yet it too is written back
  // as stored.
  Schrijf({5, 3, 12, 0, 0, "Twee bits"});
  EXPECT_TRUE(Herstel(5, {Check("unknown code",
                                [] {
                                  EXPECT_EQ(Venster().RubriekCode.Caption(), "3");
                                  EXPECT_EQ(Venster().RubriekNaam.Caption(), ">> Algemeen");
                                }),
                          Click("OKButton")})
                  .empty());
}

TEST_F(CorrOpmAlgTest, OneChangedBoxChangesOnlyItsField) {
  // Only byte 8 changes; reading the line again gives the new 4 and the category 8 as it was.
  EXPECT_EQ(Herstel(2, {Type("VolgOpmTekst", "4"), Click("OKButton")}), std::vector<size_t>{kBijZelfde});
  OpmMV77 opm;
  HM().OpmNr = 2;
  ASSERT_TRUE(opm.Lees());
  EXPECT_EQ(opm.BijZelfde(), 4);
  EXPECT_EQ(opm.Rubriek(), 8);
}

// An owner beyond the person file is named twice at opening (the box, then
// the 0 read from the error text); OK then refuses the error text and
// writes nothing.
TEST_F(CorrOpmAlgTest, AnOwnerThatDoesNotExistIsNeverWritten) {
  // Person 300 lies beyond the person file, so both the owner box and the name label get the error
  // text.
  Schrijf({3, 8, 300, 0, 0, "in het oude huis"});
  std::vector<Step> stappen = {Answer(forms::vbOK), Answer(forms::vbOK),
                               Check("error texts",
                                     [] {
                                       EXPECT_EQ(Venster().BijRecordTekst.Text(), kFout);
                                       EXPECT_EQ(Venster().VoorNm(0).Caption(), kFout);
                                     }),
                               Click("OKButton")};
  // The five "not numeric" messages that follow OK are answered here. The window then keeps focus
  // on the owner box and writes nothing.
  for (int i = 0; i < 5; ++i) stappen.push_back(Answer(forms::vbOK));
  stappen.push_back(Check("refused", [] { EXPECT_TRUE(Venster().BijRecordTekst.HasFocus()); }));
  stappen.push_back(Key(forms::vbKeyEscape));
  EXPECT_TRUE(Herstel(3, std::move(stappen)).empty());
  std::vector<Melding> verwacht = {kBestaatNiet, kBestaatNiet};
  verwacht.insert(verwacht.end(), 5, kNietNumeriek);
  EXPECT_EQ(meldingen(), verwacht);
}

TEST_F(CorrOpmAlgTest, TheBoxChecks) {
  Herstel(2, {Type("HoortBijSoort", "r"), Check("upper case", [] { EXPECT_EQ(Venster().HoortBijSoort.Text(), "R"); }),
              Type("BijRecordTekst", "4"), Key(forms::vbKeyReturn), Answer(forms::vbOK), Type("BijRecordTekst", "2"),
              Key(forms::vbKeyTab), Type("VolgOpmTekst", "7"), Key(forms::vbKeyTab), Answer(forms::vbOK),
              Type("VolgOpmTekst", "0"), Key(forms::vbKeyTab), Type("HoortBijSoort", "\b"), Key(forms::vbKeyTab),
              Answer(forms::vbOK), Check("refused", [] { EXPECT_TRUE(Venster().HoortBijSoort.HasFocus()); }),
              Key(forms::vbKeyEscape)});
  // The message refusing the owner type is given with style 0, not the 48 of the others.
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Record is een vervolgrecord", 48},
                                               kBestaatNiet,
                                               {"Alleen P (Persoonsrecord) of R (Relatierecord) toegestaan", 0}}));
}

}  // namespace
