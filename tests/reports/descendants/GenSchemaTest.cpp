// The descendant chart: the slots of the layout, the two orientations as
// text and HTML, and the writer's window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchTemp.h"
#include "reports/descendants/GenSchema.h"
#include "reports/descendants/GenSchemaPosities.h"
#include "support/GoldenText.h"

namespace {

std::vector<int16_t> Posities(const std::vector<int16_t>& ouders, bool centreren) {
  GenBoom& b = GB();
  b = GenBoom{};
  for (size_t k = 0; k < ouders.size(); ++k) {
    b.GenOuder[k] = ouders[k];
    b.GenPers[k] = static_cast<int16_t>(k + 2);
  }
  b.AantalHoofdpersonen = static_cast<int16_t>(ouders.size());
  Voortgang stil;
  BepaalPosities(centreren, stil);
  return {b.GenPositie.begin(), b.GenPositie.begin() + b.AantalHoofdpersonen};
}

TEST(GenSchemaPosities, LeavesDepthFirstParentsAtTheirFirstOrMiddleChild) {
  struct Geval {
    std::vector<int16_t> ouders;
    std::vector<int16_t> zonder, met;
  } gevallen[] = {
      {{-1}, {0}, {0}},
      {{-1, 0, 0, 0}, {0, 0, 1, 2}, {1, 0, 1, 2}},
      {{-1, 0, 1, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{-1, 0, 0, 0, 1, 1, 3}, {0, 0, 2, 3, 0, 1, 3}, {1, 0, 2, 3, 0, 1, 3}},
      // Two children with two children each: the centred parents stand
      // between their children, the Stamouder between its children's slots.
      {{-1, 0, 0, 1, 1, 2, 2}, {0, 0, 2, 0, 1, 2, 3}, {1, 0, 2, 0, 1, 2, 3}},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(Posities(g.ouders, false), g.zonder);
    EXPECT_EQ(Posities(g.ouders, true), g.met);
  }
  // A small tree after a larger one: whatever lies beyond the last node is
  // never read.
  GB().GenOuder.fill(0);
  GenBoom& b = GB();
  b.GenOuder[0] = -1;
  b.GenOuder[1] = 0;
  b.AantalHoofdpersonen = 2;
  Voortgang stil;
  BepaalPosities(false, stil);
  EXPECT_EQ(b.GenPositie[0], 0);
  EXPECT_EQ(b.GenPositie[1], 0);
}

class Schema : public genfam::GenTest {
 protected:
  // Jan with Piet and Klaas, Piet with Kees, all Jansen.
  void werkvoorbeeld() {
    const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
    const int16_t piet = fam.Persoon("Piet", "Jansen", "M");
    const int16_t klaas = fam.Persoon("Klaas", "Jansen", "M");
    const int16_t kees = fam.Persoon("Kees", "Jansen", "M");
    fam.Relatie(jan, 0, {}, {piet, klaas});
    fam.Relatie(piet, 0, {}, {kees});
    stamouder = jan;
  }
  // The options of the worked example: labels, all first names in 5 and
  // surnames in 6 positions, nothing else.
  void opties() {
    GenParameters& gp = GP();
    gp.StamouderNr = stamouder;
    gp.GenVolgZonen = 5;
    gp.GenVolgDochters = 6;
    gp.GenMaxGen = 80;
    gp.GenOokVolgNrs = -1;
    gp.GenVoorNamen = 3;
    gp.GenPosVNamen = 5;
    gp.GenPosANamen = 6;
  }
  std::string schema() {
    Voortgang stil;
    bool maximum = false;
    EXPECT_EQ(BouwGenealogie(stil, maximum), GenOpbouw::Klaar);
    BepaalPosities(GP().GenCentreren != 0, stil);
    EXPECT_EQ(SchrijfGenSchema(GenSchemaPad(), stil), SchrijfUitkomst::Klaar);
    return tijdelijk("GEN_DATA.TMP");
  }
  int16_t stamouder = 0;
};

TEST_F(Schema, TheWorkedExamples) {
  werkvoorbeeld();
  opties();
  EXPECT_EQ(schema(),
            "I Jan Jansen -----------/IIa Piet Jansen -------<IIIa Kees Jansen       \r\n"
            "                        \\IIb Klaas Jansen       \r\n"
            "\r\n"
            "\r\n");
  GP().GenVertikaal = -1;
  EXPECT_EQ(schema(),
            "  I Jan Jansen       \r\n"
            "  |                  \r\n"
            "/------------------\\                  \r\n"
            "IIa Piet Jansen    IIb Klaas Jansen   \r\n"
            "|                                     \r\n"
            "|                  \r\n"
            "IIIa Kees Jansen   \r\n"
            "                   \r\n"
            "\r\n"
            "\r\n");
  EXPECT_EQ(HM().RegelBreedte, HM().Tekstbr) << "the line width is given back";
}

// Three generations with partners, years, numbers and a centred layout,
// horizontally and vertically, as text and HTML.
TEST_F(Schema, ThreeGenerationsWithPartnersAndYears) {
  const int16_t jan =
      fam.Persoon("Jan Pieter", "Jansen", "M", {{"GebDatum", "01-02-1900"}, {"OvlDatum", "03-04-1970"}});
  const int16_t marie = fam.Persoon("Marie", "de Wit", "V");
  const int16_t piet = fam.Persoon("Piet", "Jansen", "M", {{"GebDatum", "05-06-1925"}});
  const int16_t renee = fam.Persoon(
      "Ren\xE9"
      "e & Co",
      "Jansen", "V", {{"OvlDatum", "  -  -1990"}});
  const int16_t anna = fam.Persoon("Anna", "Bakker", "V");
  const int16_t kees = fam.Persoon("Kees", "Jansen", "M");
  const int16_t lies = fam.Persoon("Lies", "Jansen", "V");
  fam.Relatie(jan, marie, {{"WHuwDatum", "01-05-1921"}}, {piet, renee});
  fam.Relatie(piet, anna, {}, {kees, lies});
  fam.Relatie(piet, 0, {{"KHuwDatum", "02-02-1960"}});
  stamouder = jan;
  opties();
  GenParameters& gp = GP();
  gp.GenPosVNamen = 10;
  gp.GenPosANamen = 8;
  gp.GenPartners = 1;
  gp.GenToonDatums = 1;
  gp.GenOokPrsNrs = -1;
  gp.GenOokRelNrs = -1;
  gp.GenCentreren = -1;
  gp.GenTitelTekst = "Parenteel Jansen";
  gp.GenInleiding1 = "";
  gp.GenInleiding2 = "tweede regel";
  gp.GenInleiding3 = "";
  gp.GenCopyrightTekst = "Copyright (2026) Jan de Vries";
  gp.GenMaakTekst = "Gemaakt met MV77 voor Windows";
  gp.GenEmailAdres = "jan@voorbeeld.nl";
  gp.GenEmailTekst = "Schrijf me";

  testsupport::ExpectGoldenText(schema(), "reports/descendants/golden/schema_horizontaal.txt");
  gp.GenVertikaal = -1;
  testsupport::ExpectGoldenText(schema(), "reports/descendants/golden/schema_verticaal.txt");
  gp.GenHtmlUitvoer = -1;
  testsupport::ExpectGoldenText(schema(), "reports/descendants/golden/schema_verticaal.htm");
  gp.GenVertikaal = 0;
  testsupport::ExpectGoldenText(schema(), "reports/descendants/golden/schema_horizontaal.htm");
  gp.GenHtmlUitvoer = 0;
  gp.GenVertikaal = -1;
  gp.GenPartners = 2;
  gp.GenToonDatums = 2;
  testsupport::ExpectGoldenText(schema(), "reports/descendants/golden/schema_naast_elkaar.txt");
}

// A person met again through another line: in the vertical chart the
// label of its first node, in the horizontal chart its name.
TEST_F(Schema, ARepeatedPerson) {
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  const int16_t ab = fam.Persoon("Ab", "Jansen", "M");
  const int16_t bea = fam.Persoon("Bea", "Jansen", "V");
  const int16_t kim = fam.Persoon("Kim", "Jansen", "V");
  fam.Relatie(jan, 0, {}, {ab, bea});
  fam.Relatie(ab, bea, {}, {kim});
  stamouder = jan;
  opties();
  GP().GenToonDatums = 1;
  const std::string horizontaal = schema();
  EXPECT_NE(horizontaal.find("<IIIb Kim Jansen"), std::string::npos) << horizontaal;
  GP().GenVertikaal = -1;
  const std::string verticaal = schema();
  EXPECT_NE(verticaal.find("IIIa Kim Jansen    IIIb =IIIa"), std::string::npos) << verticaal;
  EXPECT_NE(verticaal.find("\n    -" + std::string(33, ' ') + "\r\n"), std::string::npos)
      << "no dates for the repeat" << verticaal;
}

// A chart that cannot be written completely is reported and not shown; the
// text writer is given back as it was.
TEST_F(Schema, AWriteErrorIsReported) {
  werkvoorbeeld();
  opties();
  Voortgang stil;
  bool maximum = false;
  ASSERT_EQ(BouwGenealogie(stil, maximum), GenOpbouw::Klaar);
  BepaalPosities(false, stil);
  HM().PersNr = 5;
  HM().RegelBreedte = 60;
  files::faults::FailOnFile("GEN_DATA.TMP", files::faults::Op::Write, files::kDiskFull);
  backend.AnswerMessage(forms::vbOK);
  forms::get<GenSchTemp>().Show(forms::vbModal);
  files::faults::Clear();
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].style, forms::vbCritical);
  EXPECT_EQ(backend.Messages()[0].text.rfind("Fout bij het schrijven van de tekst.", 0), 0u);
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().RegelBreedte, 60);
  EXPECT_FALSE(forms::isLoaded<GenSchTemp>());
}

}  // namespace
