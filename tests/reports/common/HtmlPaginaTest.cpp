// The HTML reports as a browser shows them: it flows the lines of a page
// and shows each line end as a blank, so a word longer than the line (a link
// in a remark, a separator of box characters the DOS program drew, a title
// of one word) must stand whole in the page, not cut at the margin.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "records/PersoonMV77.h"
#include "reports/ahnentafel/KwartierSchema.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/Voortgang.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenMaakTemp.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenealogieSchrijver.h"
#include "support/HtmlVerwijzingen.h"
#include "support/RapportFixture.h"
#include "text/TekstSchrijver.h"

namespace {

class HtmlPagina : public testsupport::RapportTest {
 protected:
  // The ahnentafel of the proband alone, as HTML, by the writer given.
  std::string kwartierstaat(int16_t proband, SchrijfUitkomst (*schrijf)(const std::string&, Voortgang&)) {
    KP() = KwstParameters{};
    KT() = Kwartiertabel{};
    KwstParameters& kp = KP();
    kp.ProbandNr = proband;
    kp.KwNrProband = "1";
    kp.KwVanafKwartier = "1";
    kp.KwMaxGen = 2;
    kp.KwBreedteGen = 8;
    kp.KwSoortUitv = 1;
    kp.KwOokOpm = -1;
    kp.KwTitelTekst = titel;
    HM().HtmlUitvoer = -1;
    Voortgang stil;
    bool maximum = false;
    EXPECT_TRUE(BouwKwartierstaat(stil, maximum));
    EXPECT_EQ(schrijf(KwstRapportPad(), stil), SchrijfUitkomst::Klaar);
    return tijdelijk("KWSTDATA.TMP");
  }

  std::string genealogie(int16_t stamouder) {
    GP() = GenParameters{};
    GB() = GenBoom{};
    GenParameters& gp = GP();
    gp.StamouderNr = stamouder;
    gp.GenMaxGen = 80;
    gp.GenOokOpm = -1;
    gp.GenHtmlUitvoer = -1;
    Voortgang stil;
    bool maximum = false;
    EXPECT_EQ(BouwGenealogie(stil, maximum), GenOpbouw::Klaar);
    EXPECT_EQ(SchrijfGenealogie(GenRapportPad(), stil), SchrijfUitkomst::Klaar);
    return tijdelijk("GEN_DATA.TMP");
  }

  std::string titel;
};

TEST_F(HtmlPagina, ShowsEveryWordWhole) {
  const std::string link = "https://www.archieven.nl/mais/doopboek-ede-1850-inventaris-0417?scan=12&blad=3";
  const std::string streep(80, '\xCD');
  titel = "Kwartierstaat-van-de-familie-Hendrikus-Johannes-van-der-Heijden-1850";
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  fam.Opmerking(jan, 0, 4096, 1 | 4, {"streep", link, "Bron bekeken in 2024."});
  PersoonMV77 persoon;
  ASSERT_TRUE(persoon.Lees(jan));
  fam.DosRegel(persoon.OpmRecord(), streep);

  const std::vector<std::string> opmerking = {HtmlTekst(streep), HtmlTekst(link)};
  struct Geval {
    const char* naam;
    std::function<std::string()> pagina;
    std::vector<std::string> woorden;  // as the page holds them
  };
  const Geval gevallen[] = {
      {"a remark in the ahnentafel", [&] { return kwartierstaat(jan, SchrijfKwartierstaat); }, opmerking},
      {"a remark in the genealogy", [&] { return genealogie(jan); }, opmerking},
      {"the title of the ahnentafel chart",
       [&] { return kwartierstaat(jan, SchrijfKwstSchema); },
       {"<CENTER><H1>" + titel + "</H1></CENTER>"}},
  };
  for (const Geval& geval : gevallen) {
    const std::string pagina = geval.pagina();
    const std::string getoond = testsupport::Doorlopend(pagina);
    for (const std::string& woord : geval.woorden) {
      EXPECT_NE(getoond.find(woord), std::string::npos) << geval.naam << ": " << woord << "\n" << pagina;
    }
  }
}

}  // namespace
