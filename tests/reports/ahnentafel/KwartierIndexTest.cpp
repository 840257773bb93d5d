// The ahnentafel index as text and HTML against golden files, and the rows
// it leaves out.
#include <gtest/gtest.h>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwartierIndex.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstIdxTemp.h"
#include "reports/ahnentafel/KwstParameters.h"

namespace {

class Index : public kwfam::KwstTest {
 protected:
  std::string index() { return rapport(SchrijfKwstIndex, KwstIndexPad()); }
};

// Without siblings the proband is the "K" row; every other partner of a
// listed person follows him with the partner's parents ("P", "SO"); the
// surname stands in index form.
TEST_F(Index, AsTextWithoutSiblings) {
  standaardOpties(stamboom());
  vergelijkGolden("index.txt", index());
}

// With all siblings the proband is one of his parents' children ("BZ" 1b),
// and each pair of ancestors is followed by their brothers and sisters,
// lettered after their place among the children (Klaas 2a). Record numbers
// make the rows 99 characters long.
TEST_F(Index, WithAllSiblingsAndRecordNumbers) {
  standaardOpties(stamboom());
  KP().KwSoortUitv = 3;
  HM().KwOokNummers = -1;
  vergelijkGolden("index_broers_nummers.txt", index());
}

// The numbers link into the HTML ahnentafel; the file name is escaped and
// quoted; a "<BR>" stands before the "K" row and every "M" row.
TEST_F(Index, AsHtml) {
  standaardOpties(stamboom());
  HM().HtmlUitvoer = -1;
  KP().KwHTMLfile = "kwartier\"staat&.htm";
  vergelijkGolden("index.htm", index());
  KP().KwSoortUitv = 3;
  vergelijkGolden("index_broers.htm", index());
}

// From number 3 on: no proband block, the father (2) has no row and, his
// partner in the pair being out of range, no siblings are listed for the
// pair.
TEST_F(Index, FromTheMothersNumber) {
  standaardOpties(stamboom());
  KP().KwSoortUitv = 3;
  KP().KwVanafKwartier = "3";
  const std::string tekst = index();
  for (const char* afwezig : {"Jan      ", "Pieter", "Klaas", "Trijntje", "Els"}) {
    EXPECT_EQ(tekst.find(afwezig), std::string::npos) << afwezig << "\n" << tekst;
  }
  EXPECT_NE(tekst.find("Grietje"), std::string::npos);
  EXPECT_NE(tekst.find("Hendrik"), std::string::npos);
}

// A proband who cannot be read ends the writing at once, with the file
// closed and the text writer given back.
TEST_F(Index, AnUnreadableProbandEndsTheIndex) {
  standaardOpties(stamboom());
  Voortgang stil;
  bool maximum = false;
  ASSERT_TRUE(BouwKwartierstaat(stil, maximum));
  KT().KwPers[0] = 999;
  HM().RegelBreedte = 60;
  HM().UitvoerNr = 7;
  EXPECT_EQ(SchrijfKwstIndex(KwstIndexPad(), stil), SchrijfUitkomst::Fout);
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().RegelBreedte, 60);
  EXPECT_EQ(HM().UitvoerNr, 7);
}

}  // namespace
