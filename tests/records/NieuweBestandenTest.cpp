// A data set's files as they are created: the administration record of each
// file, then the first data record appended with Nieuw.
#include "support/RecordsTest.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

using testsupport::RecordsTest;

TEST_F(RecordsTest, NewPersonFileCountsItsFirstRecordAndLeavesItInTheBuffer) {
  PersoonMV77 persoon;
  // A new person file counts only its administration record, so the count and the highest number
  // are 1 while the stored counter, which counts data records, stays 0.
  ASSERT_EQ(persoon.NieuwAdm(), -1);
  EXPECT_EQ(persoon.AantalRecords(), 1);
  EXPECT_EQ(persoon.MaxRecordNr(), 1);
  EXPECT_EQ(persoon.AantalInAdmin(), 0);

  // The place key is set beforehand so the test can see that Nieuw resets it to 0.
  HM().BufPltsNr = 7;
  ASSERT_EQ(persoon.Nieuw(2), -1);
  EXPECT_EQ(HM().BufPersNr, 2);
  EXPECT_EQ(HM().BufPltsNr, 0);
  EXPECT_EQ(persoon.Geslacht(), "O");  // the empty record was read back
  EXPECT_EQ(persoon.AantalInAdmin(), 1);
  // The count is the counter plus the administration record: 1 + 1 = 2.
  EXPECT_EQ(persoon.AantalRecords(), 2);
  EXPECT_EQ(persoon.MaxRecordNr(), 2);
  EXPECT_TRUE(meldingen().empty());
  expectGolden(kPrs, "persoon_nieuw.golden", 128);
}

TEST_F(RecordsTest, NewRelationFileCountsItsFirstRecordAndLeavesItInTheBuffer) {
  RelatieMV77 relatie;
  ASSERT_EQ(relatie.NieuwAdm(), -1);
  EXPECT_EQ(relatie.AantalRecords(), 1);
  EXPECT_EQ(relatie.MaxRecordNr(), 1);

  HM().BufPltsNr = 7;
  ASSERT_EQ(relatie.Nieuw(2), -1);
  EXPECT_EQ(HM().BufRelNr, 2);
  EXPECT_EQ(HM().BufPltsNr, 0);
  // The empty record reads back with a space in this field, as the person record does in Geslacht.
  EXPECT_EQ(relatie.HuwCorr(), " ");
  EXPECT_EQ(relatie.AantalRecords(), 2);
  EXPECT_TRUE(meldingen().empty());
  expectGolden(kRlt, "relatie_nieuw.golden", 64);
}

TEST_F(RecordsTest, NewRemarkFileCountsTheNewRecordAsFree) {
  OpmMV77 opm;
  ASSERT_EQ(opm.NieuwAdm(), -1);
  EXPECT_EQ(opm.AantalInAdmin(), 1);
  EXPECT_EQ(opm.AantalRecords(), 1);

  ASSERT_EQ(opm.Nieuw(2), -1);
  EXPECT_EQ(HM().BufOpmNr, 2);
  // Nieuw moves both the buffer key and the current remark number to the new record.
  EXPECT_EQ(HM().OpmNr, 2);
  // Category 0 is what marks a remark record as free.
  EXPECT_EQ(opm.Rubriek(), 0);
  EXPECT_EQ(opm.AantalRecords(), 2);
  EXPECT_TRUE(meldingen().empty());
  expectGolden(kOpm, "opm_nieuw.golden", 96);
}

TEST_F(RecordsTest, NewPlaceFileCountsTheNewRecordAndKeepsTheAdministrationInTheBuffer) {
  PlaatsMV77 plaats;
  ASSERT_EQ(plaats.NieuwAdm(), -1);
  // Key 0 means the buffer holds the administration record.
  EXPECT_EQ(HM().BufPltsNr, 0);
  EXPECT_EQ(plaats.AantalInAdmin(), 0);
  EXPECT_EQ(plaats.AantalRecords(), 1);
  EXPECT_EQ(plaats.MaxRecordNr(), 1);
  // Record 2 does not exist yet, so reading it fails.
  EXPECT_EQ(plaats.Lees(2), 0);

  ASSERT_EQ(plaats.Nieuw(2), -1);
  EXPECT_EQ(HM().BufPltsNr, 2);
  EXPECT_TRUE(meldingen().empty());
  expectGolden(kPlt, "plaats_nieuw.golden", 27);

  // The buffer holds the administration record: the caller sets both fields
  // before it writes the new place.
  plaats.Zet("Plaatsnaam", "Zwolle");
  plaats.Zet("Provcode", "OV");
  ASSERT_EQ(plaats.Schrijf(2), -1);
  EXPECT_EQ(plaats.Naam(2), "Zwolle");
  EXPECT_EQ(plaats.Prov(2), "OV");
  // Two counts one administration record plus one place.
  EXPECT_EQ(plaats.AantalRecords(), 2);
}

}  // namespace
