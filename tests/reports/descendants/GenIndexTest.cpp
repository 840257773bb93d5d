// The index of the descendant genealogy: rows in node order under the
// labels of the entries, as text columns and as an HTML table.
#include <gtest/gtest.h>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "reports/common/OptieTeksten.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenIndexSchrijver.h"
#include "reports/descendants/GenMaakIdxTemp.h"
#include "reports/descendants/GenParameters.h"
#include "support/GoldenText.h"

namespace {

class GenIndexTest : public genfam::GenTest {
 protected:
  void SetUp() override {
    GenTest::SetUp();
    GenParameters& gp = GP();
    gp.GenVolgZonen = 5;
    gp.GenVolgDochters = 6;
    gp.GenMaxGen = 80;
    gp.GenHTMLfile = "  GEN_DATA.HTM ";
    gp.GenTitelTekst = "Index van Jansen";
    gp.GenMaakTekst = kKwMaakTekst;
  }

  // The Stamouder with his parents and two wives; a son with a wife and her
  // parents, a daughter, a grandson; a person without years, a surname
  // longer than its column.
  int16_t familie() {
    const int16_t piet = fam.Persoon("Piet", "Jansen", "M", {{"GebDatum", "01-01-1820"}});
    const int16_t aaf = fam.Persoon("Aaf", "Smit", "V");
    const int16_t jan = fam.Persoon("Jan", "Jansen", "M", {{"GebDatum", "01-02-1850"}, {"OvlDatum", "03-04-1920"}});
    fam.Relatie(piet, aaf, {}, {jan});
    const int16_t marie = fam.Persoon("Marie", "de Wit", "V");
    const int16_t kees = fam.Persoon("Kees", "Jansen", "M", {{"GebDatum", "02-01-1876"}});
    const int16_t anna = fam.Persoon("Anna", "Jansen", "V", {{"DoopDatum", "03-03-1878"}});
    fam.Relatie(jan, marie, {}, {kees, anna});
    fam.Relatie(jan, fam.Persoon("Truus", "Bos & de Boer-van den Hoogenband", "V"));
    const int16_t vader = fam.Persoon("Klaas", "Vos", "M");
    const int16_t lies = fam.Persoon("Lies", "Vos", "V");
    fam.Relatie(vader, 0, {}, {lies});
    const int16_t wim = fam.Persoon("Wim", "Jansen", "M", {{"GebDatum", "09-09-1901"}});
    fam.Relatie(kees, lies, {}, {wim});
    return jan;
  }

  std::string index(int16_t stamouder) {
    GP().StamouderNr = stamouder;
    Voortgang stil;
    bool maximum = false;
    EXPECT_EQ(BouwGenealogie(stil, maximum), GenOpbouw::Klaar);
    EXPECT_EQ(SchrijfGenIndex(GenIndexPad(), stil), SchrijfUitkomst::Klaar);
    return tijdelijk("GEN_INDX.TMP");
  }
};

TEST_F(GenIndexTest, TextColumnsAndAnHtmlTable) {
  const int16_t jan = familie();
  const std::string tekst = index(jan);
  testsupport::ExpectGoldenText(tekst, "reports/descendants/golden/index.txt");
  // The order of the entries and the remarks choice do not change it.
  GP().GenPerGeneratie = -1;
  GP().GenOokOpm = -1;
  EXPECT_EQ(index(jan), tekst);
  GP().GenHtmlUitvoer = -1;
  testsupport::ExpectGoldenText(index(jan), "reports/descendants/golden/index.htm");
}

// With numbers the row reaches column 77 before the label: a label of
// three characters or more goes to the next line at the usual width.
TEST_F(GenIndexTest, NumbersPushLongLabelsToTheNextLine) {
  const int16_t jan = familie();
  GP().GenOokNummers = -1;
  GP().GenMaakTekst = "";
  testsupport::ExpectGoldenText(index(jan), "reports/descendants/golden/index_nummers.txt");
}

// A person reached twice has rows under the first node only: the repeat
// node adds nothing, in text or between the rows of the HTML table.
TEST_F(GenIndexTest, ARepeatAddsNothing) {
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  const int16_t zoon = fam.Persoon("Kees", "Jansen", "M");
  const int16_t dochter = fam.Persoon("Mien", "Jansen", "V");
  fam.Relatie(jan, 0, {}, {zoon, dochter});
  const int16_t kleinkind = fam.Persoon("Wim", "Jansen", "M");
  fam.Relatie(zoon, dochter, {}, {kleinkind});
  GP().GenMaakTekst = "";
  GP().GenHtmlUitvoer = -1;
  const std::string html = index(jan);
  EXPECT_EQ(html.find("= "), std::string::npos) << html;
  EXPECT_NE(html.find("#IIIa\">IIIa</A>"), std::string::npos) << html;
}

}  // namespace
