// Reading remarks: an owner's chain of remarks and the lines of a remark by
// category and line number, over a small remark file written record by
// record.
#include "support/RecordsTest.h"
#include "records/OpmEigenaar.h"
#include "records/OpmMV77.h"

namespace {

using testsupport::Melding;
using testsupport::RecordsTest;

const int kLet = forms::vbExclamation;

// A person (number 2) with three remarks: birth place (category 4) in three
// lines at 2, 3 and 4; birth date (8) in one line at 5; a second birth
// place remark in two lines at 6 and 7.
class OpmTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    schrijfKeten();
  }

  void schrijfKeten() {
    put(3, 1, admin(7, 6, 8));
    put(3, 2, opmRegel(4, 2, 1, 3, 5, "plaats a1"));
    put(3, 3, opmRegel(4, 2, 1, 4, 0, "plaats a2"));
    put(3, 4, opmRegel(4, 2, 1, 0, 0, "plaats a3"));
    put(3, 5, opmRegel(8, 2, 16, 0, 6, "datum b1"));
    put(3, 6, opmRegel(4, 2, 65, 7, 0, "plaats c1"));
    put(3, 7, opmRegel(4, 2, 65, 0, 0, "plaats c2"));
  }

  static std::string admin(int16_t aantal, int16_t inGebruik, int16_t eersteLege) {
    std::string record = opmRegel(aantal, inGebruik, eersteLege, 87, 0, "Opm.Best Morivant 1.60");
    return record;
  }

  std::string tekst(int16_t code, int16_t rubriek, int16_t regel) {
    return opm.OpmerkingTekst(code, 2, rubriek, regel, 0);
  }

  OpmMV77 opm;
};

TEST_F(OpmTest, LinesAreAddressedByCategoryAndLineNumber) {
  struct Geval {
    int16_t rubriek;
    int16_t regel;
    const char* tekst;
    const char* progs;
  } gevallen[] = {
      {4, 1, "plaats a1", "1"}, {4, 2, "plaats a2", "1"},   {4, 3, "plaats a3", "1"},
      {4, 4, "", "0"},          {4, 11, "plaats c1", "65"}, {4, 12, "plaats c2", "65"},
      {4, 13, "", "0"},         {4, 21, "", "255"},         {8, 1, "datum b1", "16"},
      {8, 2, "", "0"},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(tekst(12, g.rubriek, g.regel), g.tekst) << g.rubriek << " " << g.regel;
    EXPECT_EQ(opm.OpmerkingProgs(12, 2, g.rubriek, g.regel, 0), g.progs) << g.rubriek << " " << g.regel;
  }
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(OpmTest, TheOwnersMaskDecidesBeforeTheChainIsRead) {
  // The mask has the bit but the chain has no such remark: "255".
  EXPECT_EQ(opm.OpmerkingProgs(12 | 16, 2, 16, 1, 0), "255");
  EXPECT_EQ(tekst(12 | 16, 16, 1), "");
  // Without the bit nothing is read, even where the chain has the remark.
  put(3, 2, opmRegel(4, 2, 1, 3, 99, "plaats a1"));
  EXPECT_EQ(opm.OpmerkingProgs(8, 2, 4, 1, 0), "0");
  EXPECT_EQ(tekst(8, 4, 1), "");
  EXPECT_EQ(opm.OpmerkingTekst(12, 0, 4, 1, 0), "");
}

TEST_F(OpmTest, RecordNumbersOfLinesAndThePreviousRecord) {
  struct Geval {
    int16_t rubriek;
    int16_t regel;
    int16_t record;
    int16_t vorige;
  } gevallen[] = {
      {4, 1, 2, 0}, {4, 3, 4, 3}, {4, 11, 6, 5}, {4, 12, 7, 6}, {8, 1, 5, 2}, {4, 4, 0, 4}, {8, 2, 0, 5},
  };
  for (const auto& g : gevallen) {
    int16_t record = 9, vorige = 9;
    opm.OpmRecordNr(12, 2, g.rubriek, g.regel, record, vorige, 0);
    EXPECT_EQ(record, g.record) << g.rubriek << " " << g.regel;
    EXPECT_EQ(vorige, g.vorige) << g.rubriek << " " << g.regel;
  }
  // At the end of the chain the caller's value stays.
  int16_t record = 9, vorige = 9;
  opm.OpmRecordNr(12 | 16, 2, 16, 1, record, vorige, 0);
  EXPECT_EQ(record, 9);
  EXPECT_EQ(vorige, 6);
}

TEST_F(OpmTest, ChainEndAndCategoryMask) {
  EXPECT_EQ(opm.RecordnrEindeKetting(2), 6);
  EXPECT_EQ(opm.RecordnrEindeKetting(0), 0);
  EXPECT_EQ(opm.BepaalOpmCode(2), 12);

  // A relation's categories are stored negated.
  put(3, 8, opmRegel(-4, 3, 1, 0, 9, "r1"));
  put(3, 9, opmRegel(-8, 3, 1, 0, 0, "r2"));
  put(3, 1, admin(9, 8, 10));
  EXPECT_EQ(opm.BepaalOpmCode(8), -12);

  antwoord(forms::vbOK);
  EXPECT_EQ(opm.BepaalOpmCode(0), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Verkeerde verwijzing: opm-record 0 bestaat niet", kLet}}));
}

TEST_F(OpmTest, BrokenChainsAreReportedInPlaceOfTheLine) {
  put(3, 5, opmRegel(8, 2, 16, 0, 99, "datum b1"));
  EXPECT_EQ(tekst(12, 4, 11), ">> Verkeerde verwijzing: opm-record 99 bestaat niet <<");
  EXPECT_EQ(opm.OpmerkingProgs(12, 2, 4, 11, 0), "0");
  int16_t record = 0, vorige = 0;
  opm.OpmRecordNr(12, 2, 4, 11, record, vorige, 0);
  EXPECT_EQ(record, -1);
  EXPECT_TRUE(meldingen().empty());  // the readers show no message box

  antwoord(forms::vbOK, 2);
  EXPECT_EQ(opm.RecordnrEindeKetting(2), -1);
  EXPECT_EQ(opm.BepaalOpmCode(2), 12);  // the code gathered so far
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Verkeerde verwijzing: opm-record 99 bestaat niet", kLet},
                                               {"Verkeerde verwijzing: opm-record 99 bestaat niet", kLet}}));

  // A link to a gap inside the file cannot be read.
  put(3, 5, opmRegel(8, 2, 16, 0, 6, "datum b1"));
  put(3, 6, std::string(96, '\0'));
  EXPECT_EQ(tekst(12, 4, 11), ">> Leesfout opm-record 6 bestaat niet <<");
  antwoord(forms::vbOK, 2);
  EXPECT_EQ(opm.RecordnrEindeKetting(2), -1);
  EXPECT_EQ(opm.BepaalOpmCode(2), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Leesfout opm-record 6 bestaat niet", kLet},
                                               {"Verkeerde verwijzing: opm-record 6 bestaat niet", kLet}}));
}

TEST_F(OpmTest, AChainThatRunsInACircleEnds) {
  put(3, 6, opmRegel(4, 2, 65, 7, 2, "plaats c1"));  // back to the first remark
  EXPECT_EQ(tekst(12 | 16, 16, 1).rfind(">> Verkeerde verwijzing: opm-record ", 0), 0u);
  antwoord(forms::vbOK, 2);
  EXPECT_EQ(opm.RecordnrEindeKetting(2), -1);
  opm.BepaalOpmCode(2);
  auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  for (const auto& m : getoond) EXPECT_EQ(m.first.rfind("Verkeerde verwijzing: opm-record ", 0), 0u) << m.first;
}

TEST_F(OpmTest, HtmlOnlyRemarksArePassedOverOnlyForHtml) {
  EXPECT_EQ(opm.AlleenHTML(), 0);
  EXPECT_EQ(tekst(12, 4, 11), "plaats c1");
  EXPECT_EQ(opm.AlleenHTML(), -1);
  EXPECT_EQ(opm.OpmerkingTekst(12, 2, 4, 11, -1), "");
}

// The export's pass over every line of a category: each line with the
// number by which OpmerkingTekst finds it, empty lines too, in one pass
// along the chain; where the chain breaks, the text OpmerkingTekst gives
// there and the number of the line that was to come. A chain that runs in a
// circle breaks where it comes back, instead of giving its remarks again.
TEST_F(OpmTest, EveryLineOfACategoryInOnePass) {
  struct Geval {
    const char* naam;
    std::vector<std::pair<int, std::string>> wijzigingen;  // records written over the chain
    int16_t rubriek;
    std::vector<std::string> regels;  // "number text"
    std::string breuk;
    int breukRegel;
  };
  const Geval gevallen[] = {
      {"two remarks of a category",
       {},
       4,
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "11 plaats c1", "12 plaats c2"},
       "",
       0},
      {"one remark of another", {}, 8, {"1 datum b1"}, "", 0},
      {"an empty line",
       {{3, opmRegel(4, 2, 1, 4, 0, "")}},
       4,
       {"1 plaats a1", "2 ", "3 plaats a3", "11 plaats c1", "12 plaats c2"},
       "",
       0},
      {"a remark that links outside the file",
       {{5, opmRegel(8, 2, 16, 0, 99, "datum b1")}},
       4,
       {"1 plaats a1", "2 plaats a2", "3 plaats a3"},
       ">> Verkeerde verwijzing: opm-record 99 bestaat niet <<",
       11},
      {"a line that links outside the file",
       {{3, opmRegel(4, 2, 1, 99, 0, "plaats a2")}},
       4,
       {"1 plaats a1", "2 plaats a2"},
       ">> Verkeerde verwijzing: opm-record 99 bestaat niet <<",
       3},
      {"a link to a gap",
       {{6, std::string(96, '\0')}},
       4,
       {"1 plaats a1", "2 plaats a2", "3 plaats a3"},
       ">> Leesfout opm-record 6 bestaat niet <<",
       11},
      {"lines in a circle",
       {{4, opmRegel(4, 2, 1, 3, 0, "plaats a3")}},
       4,
       {"1 plaats a1", "2 plaats a2", "3 plaats a3"},
       ">> Verkeerde verwijzing: opm-record 3 bestaat niet <<",
       4},
      {"a circle",
       {{6, opmRegel(4, 2, 65, 7, 2, "plaats c1")}},
       4,
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "11 plaats c1", "12 plaats c2"},
       ">> Verkeerde verwijzing: opm-record 2 bestaat niet <<",
       21},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    schrijfKeten();
    for (const auto& [nr, record] : g.wijzigingen) put(3, nr, record);
    OpmEigenaar eigenaar(12, 2);
    std::vector<std::string> regels;
    const OpmEigenaar::Breuk breuk = eigenaar.VoorElkeRegel(g.rubriek, [&](int nummer, const std::string& tekst) {
      regels.push_back(std::to_string(nummer) + " " + tekst);
      // What the remark class finds under that number.
      EXPECT_EQ(tekst, opm.OpmerkingTekst(12, 2, g.rubriek, static_cast<int16_t>(nummer), 0)) << nummer;
      return true;
    });
    EXPECT_EQ(regels, g.regels);
    EXPECT_EQ(breuk.tekst, g.breuk);
    EXPECT_EQ(breuk.regel, g.breukRegel);
    EXPECT_EQ(eigenaar.Leesfout(), 0);
  }
  EXPECT_TRUE(meldingen().empty());

  // The writer of the lines stops the pass; a category the owner's code
  // lacks has no lines.
  schrijfKeten();
  OpmEigenaar eigenaar(12, 2);
  int gezien = 0;
  EXPECT_EQ(eigenaar.VoorElkeRegel(4, [&](int, const std::string&) { return ++gezien < 2; }).tekst, "");
  EXPECT_EQ(gezien, 2);
  EXPECT_EQ(eigenaar.VoorElkeRegel(16, [&](int, const std::string&) { return ++gezien > 0; }).tekst, "");
  EXPECT_EQ(gezien, 2);
}

}  // namespace
