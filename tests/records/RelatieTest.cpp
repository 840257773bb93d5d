// The relation record: its children across the continuation record, and the
// getters that differ from the person's.
#include "support/RecordsTest.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace {

using testsupport::RecordsTest;

// Each test starts from a fresh relation administration.
class RelatieTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    ASSERT_EQ(relatie.NieuwAdm(), -1);
  }

  // Appends a relation with the children first, first + 1, ... in Kind1 to
  // Kind<aantal>, and with Kind15 set to `kind15` when that is not 0.
  int16_t voegToe(int aantal, int eerste, int kind15 = 0) {
    // Appends at count + 1. The count includes administration record 1.
    auto nr = static_cast<int16_t>(relatie.AantalRecords() + 1);
    EXPECT_EQ(relatie.Nieuw(nr), -1);
    for (int k = 1; k <= aantal; ++k) relatie.Zet("Kind" + std::to_string(k), std::to_string(eerste + k - 1));
    if (kind15 != 0) relatie.Zet("Kind15", std::to_string(kind15));
    // Schrijf() without an argument writes the record numbered HM().RelNr, so that number is set
    // first.
    HM().RelNr = nr;
    EXPECT_EQ(relatie.Schrijf(), -1);
    return nr;
  }

  RelatieMV77 relatie;
};

// A negative Kind15 points to a continuation record: -3 means record 3. That record's 15 children
// follow the owner's 14, giving 29. Afterwards HM().RelNr is left on the continuation record.
TEST_F(RelatieTest, TwentyNineChildrenUseTheContinuationRecord) {
  int16_t eigenaar = voegToe(14, 101, -3);
  relatie.Lees(eigenaar);
  relatie.Zet("ManNr", "2");
  relatie.Zet("VrouwNr", "3");
  HM().RelNr = eigenaar;
  relatie.Schrijf();
  int16_t vervolg = voegToe(15, 115);
  relatie.Lees(vervolg);
  relatie.Zet("HuwCorr", "Z");
  relatie.Schrijf();
  expectGolden(kRlt, "relatie_29_kinderen.golden", 64);

  Kindtab kindtab{};
  EXPECT_EQ(relatie.VulKindtab(eigenaar, kindtab), 29);
  // kindtab is indexed from 1; the children numbered 101 to 129 land at 1 to 29.
  for (int k = 1; k <= 29; ++k) EXPECT_EQ(kindtab[k], 100 + k) << k;
  EXPECT_EQ(HM().RelNr, vervolg);
  EXPECT_EQ(relatie.IsVolgRecord(), -1);
}

// The continuation record holds only 2 children, so the count is 16 and entry 17 stays 0.
TEST_F(RelatieTest, SixteenChildrenTakeTwoFromTheContinuationRecord) {
  int16_t eigenaar = voegToe(14, 1, -3);
  voegToe(2, 15);
  Kindtab kindtab{};
  EXPECT_EQ(relatie.VulKindtab(eigenaar, kindtab), 16);
  EXPECT_EQ(kindtab[14], 14);
  EXPECT_EQ(kindtab[15], 15);
  EXPECT_EQ(kindtab[16], 16);
  EXPECT_EQ(kindtab[17], 0);
}

// Kind15 is positive here, so it is a child and no continuation record is read. HM().RelNr stays
// on the relation.
TEST_F(RelatieTest, FifteenChildrenStayInTheRelationRecord) {
  int16_t nr = voegToe(15, 1);
  Kindtab kindtab{};
  EXPECT_EQ(relatie.VulKindtab(nr, kindtab), 15);
  EXPECT_EQ(HM().RelNr, nr);
  EXPECT_EQ(kindtab[15], 15);
}

// -20 points past the file. Entries 15 to 29 and entry 0 are cleared, although the table was
// filled with 9, and the count stays 14.
TEST_F(RelatieTest, AnUnreadableContinuationRecordLeavesFourteenChildren) {
  int16_t nr = voegToe(14, 1, -20);
  Kindtab kindtab;
  kindtab.fill(9);
  EXPECT_EQ(relatie.VulKindtab(nr, kindtab), 14);
  for (int k = 15; k <= 29; ++k) EXPECT_EQ(kindtab[k], 0) << k;
  EXPECT_EQ(kindtab[0], 0);

  kindtab.fill(9);
  // For an unreadable relation the whole table is cleared, the count is 0, and no notice is shown.
  EXPECT_EQ(relatie.VulKindtab(30, kindtab), 0);
  EXPECT_EQ(kindtab, Kindtab{});
  EXPECT_TRUE(meldingen().empty());
}

// An unset qualifier reads as one blank on a relation but as empty text on a person that was never
// read.
TEST_F(RelatieTest, BlankQualifiersAndEmptyDates) {
  int16_t nr = voegToe(0, 0);
  relatie.Lees(nr);
  PersoonMV77 persoon;
  EXPECT_EQ(relatie.HuwCorr(), " ");
  EXPECT_EQ(persoon.GebCorr(), "");

  HM().DatumSep = ".";
  // An empty date is shown with hyphens, while a filled one uses DatumSep.
  EXPECT_EQ(relatie.OtrDatum10(), "  -  -    ");  // hyphens whatever the separator
  relatie.Zet("WHuwDatum", "03-06-1950");
  EXPECT_EQ(relatie.WetHuwDatum10(), "03.06.1950");
  EXPECT_EQ(relatie.HuwSwPs(), 0);
  EXPECT_EQ(relatie.KHuwSch(), 0);
}

}  // namespace
