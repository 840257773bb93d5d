// Reading records by number and counting them: records past the end and in
// gaps, bad record numbers, and administration counters that are too high
// (a counter too low, and new records after a wrong one: TellerOnjuistTest).
#include "support/RecordsTest.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

using testsupport::Melding;
using testsupport::RecordsTest;

std::string leesRecord(int bestand, long nr, size_t lengte) {
  std::string record(lengte, '\0');
  EXPECT_TRUE(files::Get(bestand, nr, record.data()).ok());
  return record;
}

// Puts a counter into the administration record as a 16-bit number.
void zetTeller(int bestand, size_t lengte, size_t positie, int16_t teller) {
  std::string admin = leesRecord(bestand, 1, lengte);
  admin[positie] = static_cast<char>(teller & 0xFF);
  admin[positie + 1] = static_cast<char>((teller >> 8) & 0xFF);
  ASSERT_TRUE(files::Put(bestand, 1, admin.data()).ok());
}

std::string onjuistAantal(const std::string& soort, int gevonden, int verwacht) {
  return "Aantal " + soort + " in administratierecord is onjuist\rGevonden: " + std::to_string(gevonden) +
         "\rVolgens administratierecord: " + std::to_string(verwacht);
}

// The person and relation classes share their reading and counting rules.
template <class Klasse>
struct Soort;

template <>
struct Soort<PersoonMV77> {
  static constexpr int bestand = 1;
  static constexpr size_t lengte = 128, teller = 55;
  static constexpr const char* record = "Persoonsrecord";
  static constexpr const char* aantal = "persoonsrecords";
  static int16_t sleutel() { return HM().BufPersNr; }
};

template <>
struct Soort<RelatieMV77> {
  static constexpr int bestand = 2;
  static constexpr size_t lengte = 64, teller = 0;
  static constexpr const char* record = "Relatierecord";
  static constexpr const char* aantal = "relatierecords";
  static int16_t sleutel() { return HM().BufRelNr; }
};

template <class Klasse>
class LeesEnTel : public RecordsTest {
 protected:
  using S = Soort<Klasse>;

  // A file with data records 2 to laatste.
  void vul(int16_t laatste) {
    ASSERT_EQ(klasse.NieuwAdm(), -1);
    for (int16_t nr = 2; nr <= laatste; ++nr) ASSERT_EQ(klasse.Nieuw(nr), -1);
  }

  Klasse klasse;
};

using Klassen = ::testing::Types<PersoonMV77, RelatieMV77>;
TYPED_TEST_SUITE(LeesEnTel, Klassen);

TYPED_TEST(LeesEnTel, RecordsPastTheEndAndInGapsAreAbsentWithoutAMessage) {
  using S = typename TestFixture::S;
  this->vul(2);
  // Writing record 4 leaves record 3 as a gap of zero bytes.
  this->put(S::bestand, 4, leesRecord(S::bestand, 2, S::lengte));

  struct Geval {
    int16_t nr;
    int16_t gelezen;
  } gevallen[] = {{2, -1}, {3, 0}, {4, -1}, {5, 0}, {300, 0}};
  for (const auto& g : gevallen) {
    EXPECT_EQ(this->klasse.Lees(g.nr), g.gelezen) << g.nr;
    EXPECT_EQ(S::sleutel(), g.gelezen ? g.nr : -1) << g.nr;
  }
  EXPECT_TRUE(this->meldingen().empty());
}

TYPED_TEST(LeesEnTel, ABadRecordNumberIsAReadError) {
  using S = typename TestFixture::S;
  this->vul(2);
  this->antwoord(forms::vbOK, 2);
  EXPECT_EQ(this->klasse.Lees(0), 0);
  EXPECT_EQ(S::sleutel(), -1);
  EXPECT_EQ(this->klasse.Lees(-3), 0);
  std::string fout = files::Description(files::kBadRecordNumber);
  EXPECT_EQ(this->meldingen(),
            (std::vector<Melding>{{"Fout bij het lezen van " + std::string(S::record) + " 0\r" + fout, 16},
                                  {"Fout bij het lezen van " + std::string(S::record) + " -3\r" + fout, 16}}));
}

TYPED_TEST(LeesEnTel, ACounterTooHighIsReportedAndTheLastReadableRecordCounts) {
  using S = typename TestFixture::S;
  this->vul(9);
  zetTeller(S::bestand, S::lengte, S::teller, 10);
  this->antwoord(forms::vbOK);
  EXPECT_EQ(this->klasse.AantalRecords(), 9);
  EXPECT_EQ(this->meldingen(), (std::vector<Melding>{{onjuistAantal(S::aantal, 9, 11), 48}}));
  EXPECT_EQ(S::sleutel(), 9);
}

// A new record given a number below the last record in use (a number
// taken before others were added) leaves the records past it counted.
TYPED_TEST(LeesEnTel, ANewRecordBelowTheLastLeavesTheRecordsPastItCounted) {
  this->vul(9);
  ASSERT_EQ(this->klasse.Nieuw(5), -1);
  EXPECT_EQ(this->klasse.AantalInAdmin(), 8);
  EXPECT_EQ(this->klasse.AantalRecords(), 9);
  EXPECT_TRUE(this->meldingen().empty());
}

TYPED_TEST(LeesEnTel, TheFirstGapEndsTheHighestReadableRecord) {
  using S = typename TestFixture::S;
  this->vul(10);
  EXPECT_EQ(this->klasse.MaxRecordNr(), 10);
  this->put(S::bestand, 5, std::string(S::lengte, '\0'));
  EXPECT_EQ(this->klasse.MaxRecordNr(), 4);
  EXPECT_EQ(this->klasse.AantalRecords(), 10);
  EXPECT_TRUE(this->meldingen().empty());
}

// A record that cannot be read is no end of the file: the count goes on
// past it and names it, so that a counter set from the count does not let
// a new record overwrite the records behind it.
TYPED_TEST(LeesEnTel, AnUnreadableRecordDoesNotEndTheHighestRecord) {
  using S = typename TestFixture::S;
  this->vul(10);
  files::faults::FailNth(files::faults::Op::Read, 4, files::kDeviceIoError);  // record 5
  this->antwoord(forms::vbOK);
  std::vector<int16_t> onleesbaar;
  EXPECT_EQ(this->klasse.MaxRecordNr(&onleesbaar), 10);
  EXPECT_EQ(onleesbaar, std::vector<int16_t>{5});
  EXPECT_EQ(this->meldingen(), (std::vector<Melding>{{"Fout bij het lezen van " + std::string(S::record) + " 5\r" +
                                                          files::Description(files::kDeviceIoError),
                                                      16}}));
}

TEST_F(RecordsTest, PersonAdministrationRecordWithNulInItsProbeFieldCountsOnlyWithACounter) {
  PersoonMV77 persoon;
  std::string admin = testsupport::GoldenBytes("20*83 00 20*44");
  admin[55] = 12;
  admin[56] = 0;
  put(1, 1, admin);
  EXPECT_EQ(persoon.LeesAdmin(), -1);
  EXPECT_EQ(persoon.AantalInAdmin(), 12);
  EXPECT_EQ(persoon.Geslacht(), "O");  // the probe field became a space

  admin[55] = 0;
  put(1, 1, admin);
  antwoord(forms::vbOK);
  EXPECT_EQ(persoon.LeesAdmin(), 0);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Fout bij het lezen van het Administratierecord van het Persoonsbestand\r", 16}}));
}

TEST_F(RecordsTest, FilesWithoutAdministrationRecordCountNothing) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  PlaatsMV77 plaats;
  OpmMV77 opm;
  antwoord(forms::vbOK, 2);
  EXPECT_EQ(persoon.AantalRecords(), 0);
  EXPECT_EQ(relatie.AantalRecords(), 0);  // no message of its own
  EXPECT_EQ(plaats.AantalRecords(), 0);
  EXPECT_EQ(opm.AantalRecords(), 0);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Fout bij het lezen van het Administratierecord van het Persoonsbestand\r", 16},
                                  {"Fout bij het lezen van het administratierecord van het Plaatsbestand\r", 16}}));
}

TEST_F(RecordsTest, PlaceFileCountsUpToItsCounterAndMayFindNothing) {
  PlaatsMV77 plaats;
  plaats.NieuwAdm();
  for (int16_t nr : {2, 3}) {
    plaats.Nieuw(nr);
    plaats.Zet("Plaatsnaam", "Plaats " + std::to_string(nr));
    plaats.Schrijf(nr);
  }
  put(4, 1, testsupport::GoldenBytes("05 00 \"87\"/25"));
  antwoord(forms::vbOK);
  EXPECT_EQ(plaats.AantalRecords(), 3);
  EXPECT_EQ(plaats.MaxRecordNr(), 3);

  // A counter of 300 is stored as the bytes 44 and 1; 9510 as the bytes of
  // the read probe "&%", which must not make the record read as absent.
  put(4, 1, testsupport::GoldenBytes("2c 01 \"87\"/25"));
  EXPECT_EQ(plaats.AantalInAdmin(), 300);
  put(4, 1, testsupport::GoldenBytes("\"&%87\"/27"));
  EXPECT_EQ(plaats.AantalInAdmin(), 9510);
  EXPECT_EQ(HM().BufPltsNr, 1);

  // Numbers below 2 are never read.
  EXPECT_EQ(plaats.Lees(1), 0);
  EXPECT_EQ(plaats.Lees(0), 0);
  EXPECT_EQ(HM().BufPltsNr, 0);
  EXPECT_EQ(plaats.Naam(1), "");
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{onjuistAantal("plaatsrecords", 3, 6), 48}}));
}

TEST_F(RecordsTest, PlaceFileWithACounterAndNoDataRecordsCountsZero) {
  PlaatsMV77 plaats;
  put(4, 1, testsupport::GoldenBytes("05 00 \"87\"/25"));
  antwoord(forms::vbOK);
  EXPECT_EQ(plaats.AantalRecords(), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{onjuistAantal("plaatsrecords", 0, 6), 48}}));
}

TEST_F(RecordsTest, RemarkFileCountsFromItsLastRecordNumber) {
  OpmMV77 opm;
  opm.NieuwAdm();
  for (int16_t nr = 2; nr <= 9; ++nr) opm.Nieuw(nr);
  EXPECT_EQ(opm.AantalInAdmin(), 9);
  EXPECT_EQ(opm.AantalRecords(), 9);
  EXPECT_EQ(HM().OpmNr, 9);

  // A record past the end is absent: it cannot be told from a stored record
  // by its contents, as the buffer keeps what the last read left.
  HM().OpmNr = 10;
  EXPECT_EQ(opm.Lees(), 0);
  HM().OpmNr = 1;
  EXPECT_EQ(opm.Lees(), -1);

  std::string admin = leesRecord(3, 1, 96);
  admin[0] = 12;
  put(3, 1, admin);
  antwoord(forms::vbOK);
  EXPECT_EQ(opm.AantalRecords(), 9);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{onjuistAantal("opmrecords", 9, 12), 48}}));

  antwoord(forms::vbOK);
  HM().OpmNr = 0;
  EXPECT_EQ(opm.Lees(), 0);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Fout bij het lezen van Opmrecord 0\r" + files::Description(files::kBadRecordNumber), 16}}));
}

TEST_F(RecordsTest, RemarkWithNulInItsReserveCountsWhenItHasAnOwner) {
  OpmMV77 opm;
  std::string record = testsupport::GoldenBytes("i16:4 i16:12 i16:1 i16:0 i16:0 \"tekst\"/80 00*6");
  put(3, 2, record);
  HM().OpmNr = 2;
  EXPECT_EQ(opm.Lees(), -1);
  EXPECT_EQ(opm.Tekstregel(), "tekst");
  // The buffer holds six spaces in the reserve again: writing it back
  // stores them.
  HM().OpmNr = 3;
  opm.Schrijf();
  EXPECT_EQ(leesRecord(3, 3, 96), testsupport::GoldenBytes("i16:4 i16:12 i16:1 i16:0 i16:0 \"tekst\"/80 20*6"));

  record[2] = record[3] = 0;  // no owner: a gap that was never written
  put(3, 2, record);
  HM().OpmNr = 2;
  EXPECT_EQ(opm.Lees(), 0);
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
