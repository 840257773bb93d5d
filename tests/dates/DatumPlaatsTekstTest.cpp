// The date-and-place phrases of reports, with real place names: place 5 is
// Amsterdam and place 7 Utrecht.
#include "dates/Datum.h"
#include "support/FamilieTest.h"

namespace {

class DatumPlaatsTekstTest : public testsupport::FamilieTest {
 protected:
  void SetUp() override {
    FamilieTest::SetUp();
    for (const char* naam : {"Leiden", "Delft", "Gouda", "Amsterdam", "Haarlem", "Utrecht"}) plaats(naam);
    ASSERT_EQ(PlaatsMV77().Naam2(5), "Amsterdam");
    ASSERT_EQ(PlaatsMV77().Naam2(7), "Utrecht");
  }
};

struct Geval {
  const char *label1, *label2, *label3;
  int16_t plaats1, dagMaand1, jaar1;
  const char* corr;
  int16_t plaats2, dagMaand2, jaar2;
  const char* zin;
};

template <size_t N>
void controleer(const Geval (&gevallen)[N]) {
  for (const Geval& g : gevallen) {
    EXPECT_EQ(DatumPlaatsTekst(g.label1, g.label2, g.label3, g.plaats1, g.dagMaand1, g.jaar1, g.corr, g.plaats2,
                               g.dagMaand2, g.jaar2),
              g.zin)
        << g.label1 << "|" << g.label2 << "|" << g.plaats1 << "," << g.dagMaand1 << "," << g.jaar1 << "|" << g.corr
        << "|" << g.plaats2 << "," << g.dagMaand2 << "," << g.jaar2;
  }
}

TEST_F(DatumPlaatsTekstTest, PhrasesOfOneAndTwoEvents) {
  const Geval gevallen[] = {
      {"geb.", "", "", 5, 1203, 1990, "C", 0, 0, 0, "geb. Amsterdam ca. 12-3-1990"},
      {"geb.", "", "", 5, 1203, 1990, "T", 0, 1503, 1991, "geb. Amsterdam tussen 12-3-1990 en 15-3-1991"},
      {"", "", "", -1, 0, 1990, "V", 0, 0, 0, "voor 1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, " ", 5, 1203, 1990, "geb. en ged. Amsterdam 12-3-1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, " ", 7, 1203, 1990, "geb. en ged. Amsterdam/Utrecht 12-3-1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, " ", 5, 1504, 1990, "geb./ged. Amsterdam 12-3/15-4-1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, " ", 5, 1503, 1990, "geb./ged. Amsterdam 12/15-3-1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, " ", 5, 1503, 1991, "geb./ged. Amsterdam 12-3-1990/15-3-1991"},
      {"geb.", "ged.", "", 5, 1203, 1990, " ", 0, 1503, 1990, "geb. Amsterdam 12-3-1990, ged. 15-3-1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, "C", 7, 1503, 1990, "geb. Amsterdam ca. 12-3-1990, ged. Utrecht 15-3-1990"},
      {"", "ged.", "", 5, 1203, 1990, " ", 5, 1503, 1990, "ged. Amsterdam 15-3-1990"},
      // The third label follows the first label only.
      {"geb.", "", ":", 5, 1203, 1990, "C", 0, 0, 0, "geb.: Amsterdam ca. 12-3-1990"},
      {"geb.", "ged.", ":", 5, 1203, 1990, " ", 5, 1503, 1990, "geb./ged.: Amsterdam 12/15-3-1990"},
      {"geb.", "ged.", ":", 5, 1203, 1990, " ", 5, 1203, 1990, "geb. en ged. Amsterdam 12-3-1990"},
      {"geb.", "ged.", ":", 5, 1203, 1990, "C", 7, 1503, 1990, "geb.: Amsterdam ca. 12-3-1990, ged. Utrecht 15-3-1990"},
      // Without places the two dates are joined too.
      {"geb.", "ged.", "", 0, 1203, 1990, "", 0, 1503, 1990, "geb./ged. 12/15-3-1990"},
      {"geb.", "ged.", "", 0, 1203, 1990, "", 0, 1203, 1990, "geb. en ged. 12-3-1990"},
      {"geb.", "ged.", "", 0, 1203, 1990, "", 7, 0, 0, "geb. 12-3-1990, ged. Utrecht"},
      {"geb.", "ged.", "", 0, 0, 0, "", 7, 0, 0, "ged. Utrecht"},
      {"overl.", "begr.", "", 10005, 1203, 1990, "", 20007, 1203, 1990,
       "overl. en begr. verm. Amsterdam/Utrecht(?) 12-3-1990"},
      {"overl.", "begr.", "", 0, 0, 1990, "N", 0, 0, 0, "overl. na 1990"},
  };
  controleer(gevallen);
}

TEST_F(DatumPlaatsTekstTest, DateAloneAndNothingToSay) {
  const Geval gevallen[] = {
      {"", "", "", -1, 1203, 1990, "N", 0, 0, 0, "na 12-3-1990"},
      {"", "", "", -1, 3, 1990, "", 0, 0, 0, "3-1990"},
      {"", "", "", -1, 300, 1990, "", 0, 0, 0, "3-0-1990"},
      {"", "", "", -1, 1203, 1990, "T", 0, 1503, 1991, "tussen 12-3-1990 en 15-3-1991"},
      {"", "", "", -1, 0, 0, "C", 0, 0, 0, ""},
      // Both labels empty outside a date-only call.
      {"", "", "", 5, 1203, 1990, "C", 0, 0, 0, ""},
      {"geb.", "ged.", "", 0, 0, 0, "C", 0, 0, 0, ""},
      // A qualifier is a capital letter; anything else is none.
      {"geb.", "", "", 5, 1203, 1990, "c", 0, 0, 0, "geb. Amsterdam 12-3-1990"},
      {"geb.", "", "", 5, 1203, 1990, "X", 0, 0, 0, "geb. Amsterdam 12-3-1990"},
      // A place code without a place record gives an empty name, still
      // appended with its blank.
      {"geb.", "", "", 9, 1203, 1990, "", 0, 0, 0, "geb.  12-3-1990"},
  };
  controleer(gevallen);
  EXPECT_EQ(DatumAlleenTekst(1203, 1990, "C"), "ca. 12-3-1990");
  EXPECT_EQ(DatumAlleenTekst(0, 1990, "N"), "na 1990");
  EXPECT_EQ(DatumAlleenTekst(3, 1990, "V"), "voor 3-1990");
  // "Between" has no second date here: the date stands alone.
  EXPECT_EQ(DatumAlleenTekst(1203, 1990, "T"), "12-3-1990");
  EXPECT_EQ(DatumAlleenTekst(0, 0, "C"), "");
  EXPECT_EQ(DatumAlleenTekst(0, 0, ""), "");
}

// A "between" qualifier needs both dates: without either it is no qualifier,
// and the second event is then shown as itself.
TEST_F(DatumPlaatsTekstTest, BetweenWithoutBothDatesIsNoQualifier) {
  const Geval gevallen[] = {
      {"geb.", "ged.", "", 5, 1203, 1990, "T", 0, 0, 0, "geb. Amsterdam 12-3-1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, "T", 7, 0, 0, "geb. Amsterdam 12-3-1990, ged. Utrecht"},
      {"geb.", "ged.", "", 5, 0, 0, "T", 0, 1503, 1991, "geb. Amsterdam, ged. 15-3-1991"},
      {"", "", "", -1, 1203, 1990, "T", 0, 0, 0, "12-3-1990"},
  };
  controleer(gevallen);
}

// The first of two joined dates leaves out only what it shares with the
// second; a date that would keep nothing of its own stays whole.
TEST_F(DatumPlaatsTekstTest, JoinedDatesNeverLoseTheFirstDate) {
  const Geval gevallen[] = {
      {"geb.", "ged.", "", 5, 3, 1990, "", 5, 1503, 1990, "geb./ged. Amsterdam 3-1990/15-3-1990"},
      {"geb.", "ged.", "", 5, 0, 1990, "", 5, 1503, 1990, "geb./ged. Amsterdam 1990/15-3-1990"},
      {"geb.", "ged.", "", 5, 0, 1990, "", 5, 1500, 1990, "geb./ged. Amsterdam 1990/15-0-1990"},
      {"geb.", "ged.", "", 5, 3, 1990, "", 5, 1504, 1990, "geb./ged. Amsterdam 3/15-4-1990"},
      {"geb.", "ged.", "", 5, 1203, 1990, "", 5, 0, 1990, "geb./ged. Amsterdam 12-3/1990"},
  };
  controleer(gevallen);
}

TEST_F(DatumPlaatsTekstTest, DatesTakeTheSeparatorOfTheSettings) {
  HM().DatumSep = ".";
  EXPECT_EQ(DatumPlaatsTekst("geb.", "ged.", "", 5, 1203, 1990, " ", 5, 1503, 1990),
            "geb./ged. Amsterdam 12/15.3.1990");
  EXPECT_EQ(DatumAlleenTekst(1203, 1990, ""), "12.3.1990");
}

}  // namespace
