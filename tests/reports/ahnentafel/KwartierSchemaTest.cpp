// The ahnentafel chart against golden files: 3 and 4 generations, plain and
// aligned, another proband number, HTML; and what it does with a proband
// that cannot be read.
#include <gtest/gtest.h>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwartierSchema.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "records/PersoonMV77.h"
#include "reports/ahnentafel/KwstParameters.h"

namespace {

class Schema : public kwfam::KwstTest {
 protected:
  void opties(int16_t generaties, bool uitlijnen) {
    standaardOpties(stamboom());
    KwstParameters& kp = KP();
    kp.KwMaxGen = generaties;
    kp.KwBreedteGen = 8;
    kp.KwUitlijnen = uitlijnen ? -1 : 0;
    kp.KwOokJaren = 0;
  }
  std::string schema() { return rapport(SchrijfKwstSchema, KwstRapportPad()); }
};

TEST_F(Schema, ThreeGenerations) {
  opties(3, false);
  vergelijkGolden("schema_3.txt", schema());
  KP().KwUitlijnen = -1;
  vergelijkGolden("schema_3_uitgelijnd.txt", schema());
}

// With years and record numbers; the father's mother is unknown, so her
// branch has strokes and numbers only.
TEST_F(Schema, FourGenerationsWithYearsAndNumbers) {
  opties(4, false);
  KP().KwOokJaren = -1;
  HM().KwOokNummers = -1;
  vergelijkGolden("schema_4.txt", schema());
  KP().KwUitlijnen = -1;
  KP().KwBreedteGen = 2;
  vergelijkGolden("schema_4_uitgelijnd.txt", schema());
}

// Proband number 5: the positions carry 10, 11, 20 to 23, and the aligned
// numbers all end in one column.
TEST_F(Schema, ForAnotherProbandNumber) {
  opties(3, true);
  KP().KwNrProband = "5";
  vergelijkGolden("schema_proband_5.txt", schema());
}

// The chart lines stand in a preformatted block; the names in them are
// escaped like every other text from the data.
TEST_F(Schema, AsHtml) {
  opties(2, false);
  HM().HtmlUitvoer = -1;
  fam.Persoon("Ongebruikt", "Persoon", "M");
  PersoonMV77 p;
  p.Lees(KP().ProbandNr);
  p.Zet("Voornaam", "Jan & Piet");
  HM().PersNr = KP().ProbandNr;
  p.Schrijf();
  vergelijkGolden("schema_2.htm", schema());
}

// Generations and widths outside 2-10 are drawn within that range; the
// position table is never overrun.
TEST_F(Schema, GenerationsAndWidthsStayWithinTheirRange) {
  opties(80, false);
  KP().KwBreedteGen = -3;
  const std::string tekst = schema();
  EXPECT_NE(tekst.find("\r\n" + std::string(16, ' ') + "/==>"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("1023."), std::string::npos);
  EXPECT_EQ(tekst.find("1024."), std::string::npos);
}

// A proband who cannot be read stops the chart before anything is written;
// the chain ends.
TEST_F(Schema, AnUnreadableProbandStopsIt) {
  opties(3, false);
  KP().ProbandNr = 999;
  Voortgang stil;
  HM().RegelBreedte = 60;
  EXPECT_EQ(SchrijfKwstSchema(KwstRapportPad(), stil), SchrijfUitkomst::Afgebroken);
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().RegelBreedte, 60);
}

}  // namespace
