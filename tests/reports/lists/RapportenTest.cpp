// The golden lists of every report over the family fixture, written by the
// report writers into one temporary file; and the dialogs' own checks.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/forms/Forms.h"
#include "platform/headless/Steps.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Familienamen.h"
#include "reports/lists/LijstenSet.h"
#include "reports/lists/PersoonsKaart.h"
#include "reports/lists/PersoonSelectie.h"
#include "reports/lists/Populatie.h"
#include "reports/lists/RelKrtn.h"
#include "reports/lists/RelatieKaart.h"
#include "reports/lists/RelatieSelectie.h"
#include "reports/lists/RptFamilies.h"
#include "reports/lists/SchemaVerwantschap.h"
#include "reports/lists/SelectOpm.h"
#include "reports/lists/SelectPlts.h"
#include "reports/lists/Takkenverdeling.h"
#include "reports/lists/Verwanten.h"
#include "support/Familie.h"
#include "support/GoldenText.h"
#include "text/TekstSchrijver.h"

namespace lijsten {
namespace {

using headless::Click;
using testsupport::Melding;

class Rapporten : public LijstenTest {
 protected:
  std::string Schrijf(const std::function<void()>& schrijf) {
    RapportUitvoer rapport(TijdelijkPad("TEST.TMP"), RapportUitvoer::Lijst);
    EXPECT_TRUE(rapport.Open());
    schrijf();
    EXPECT_TRUE(rapport.SluitGoed());
    std::ifstream in(rapport.Pad(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Golden(const std::string& naam, const std::function<void()>& schrijf) {
    SCOPED_TRACE(naam);
    testsupport::ExpectGoldenText(Schrijf(schrijf), "reports/lists/golden/" + naam + ".txt");
  }
};

TEST_F(Rapporten, RelationsByPartnerAndPeriod) {
  // The civil marriage lies in the period while the betrothal does not; a
  // year-only marriage passes a period ending on the 31st of December.
  Golden("relaties_periode", [] { SchrijfRelatieSelectie({"", "", true, true, "01-05-1875", "31-12-1904"}); });
  // Only the woman is searched: relation 4 is found through her surname.
  Golden("relaties_vrouw", [] { SchrijfRelatieSelectie({"", "JANSEN", false, true, "", ""}); });
  Golden("relaties_geen_geslacht", [] { SchrijfRelatieSelectie({"", "Jansen", false, false, "", ""}); });
}

TEST_F(Rapporten, RemarkLinesWithAndWithoutCase) {
  Golden("opmerkingen_hoofdletters", [] { SchrijfOpmerkingSelectie("hoeve", true); });
  Golden("opmerkingen_zonder_hoofdletters", [] { SchrijfOpmerkingSelectie("hoeve", false); });
  // Inner blanks count.
  Golden("opmerkingen_spaties", [] { SchrijfOpmerkingSelectie("Getuigen: Kees", false); });
  // A remark on a relation names the relation.
  Golden("opmerkingen_relatie", [] { SchrijfOpmerkingSelectie("Getuigen:  Kees", true); });
}

// A remark line is found by the text typed as a save would store it: the
// curly apostrophes stored straight, and the tilde that the DOS program
// writes for "ã", which reads as the small tilde (\230), found by a typed
// tilde or "ã" alike; with or without case as chosen.
TEST_F(Rapporten, ARemarkLineIsFoundByTheTextAsASaveStoresIt) {
  testsupport::Familie fam;
  fam.LosseOpmerking(4, 1, "Geboren te \x92s-Hertogenbosch");
  fam.LosseOpmerking(5, 1, "Vertrokken naar S~ao Paulo");
  const std::string bosch = "P:    4 Geboren te 's-Hertogenbosch\r\n";
  const std::string paulo = "P:    5 Vertrokken naar S\230ao Paulo\r\n";
  const struct {
    const char* zoek;
    bool hoofdletters;
    std::string regels;
  } gevallen[] = {
      {"\x92s-Hertogenbosch", true, bosch},
      {"'s-Hertogenbosch", true, bosch},
      {"\x91S-HERTOGENBOSCH", false, bosch},
      {"S~ao", true, paulo},
      {"S\xE3o Paulo", true, paulo},
      {"S\230ao", true, paulo},
      {"s\xC3O", false, paulo},
      {"s~ao", true, ""},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(Schrijf([&] { SchrijfOpmerkingSelectie(g.zoek, g.hoofdletters); }), g.regels + "\r\n") << g.zoek;
  }
}

// Names and occupations are looked for as a save would store what was
// typed, in the person and the relation selection alike.
TEST_F(Rapporten, PersonsAndRelationsAreFoundByTheNamesAsASaveStoresThem) {
  testsupport::Familie fam;
  fam.Relatie(fam.Persoon("Jo\xE3o", "d\x92Oliveira", "M", {{"Beroep", "koopman in S\xE3o Paulo"}}), 0);
  const struct {
    const char* voornaam;
    const char* achternaam;
    const char* beroep;
  } gevallen[] = {
      {"Jo~ao", "", ""}, {"JO\xC3O", "", ""}, {"", "d\x92oliveira", ""}, {"", "D'OLIVEIRA", ""}, {"", "", "s~ao paulo"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.voornaam) + g.achternaam + g.beroep);
    int16_t personen = 0;
    Schrijf([&] {
      personen = SchrijfPersoonSelectie({g.voornaam, g.achternaam, g.beroep, true, true, "", "", "", ""});
    });
    EXPECT_EQ(personen, 1);
    if (*g.beroep) continue;  // the relation selection has no occupation
    int16_t relaties = 0;
    Schrijf([&] { relaties = SchrijfRelatieSelectie({g.voornaam, g.achternaam, true, true, "", ""}); });
    EXPECT_EQ(relaties, 1);
  }
}

// A line break in a remark line found ends the list's line there; the text
// goes on under itself, not under the record number.
TEST_F(Rapporten, ARemarkLineWithALineBreakGoesOnUnderItsText) {
  testsupport::Familie().LosseOpmerking(4, 1, "Getuigen: Kees.\r\nUit de krant\nvan 1907.");
  EXPECT_EQ(Schrijf([] { SchrijfOpmerkingSelectie("krant", true); }),
            "P:    4 Getuigen: Kees.\r\n        Uit de krant\r\n        van 1907.\r\n\r\n");
}

TEST_F(Rapporten, PlacesMatchTheStoredCodeWithItsQualifier) {
  Golden("plaatsen_leiden", [] { SchrijfPlaatsSelectie(2, {}); });
  Golden("plaatsen_leiden_vermoedelijk", [] { SchrijfPlaatsSelectie(10002, {}); });
  PlaatsGebeurtenissen alleenRelaties;
  alleenRelaties.geb = alleenRelaties.doop = alleenRelaties.ov = alleenRelaties.begr = false;
  Golden("plaatsen_leiden_relaties", [&] { SchrijfPlaatsSelectie(2, alleenRelaties); });
}

TEST_F(Rapporten, TheRelationshipOfCousinsWithItsChart) {
  Golden("verwantschap_neven", [] { SchrijfVerwantschap(8, 9, "Hendrik Jansen", "Johanna Visser"); });
  Golden("verwantschap_partners", [] { SchrijfVerwantschap(4, 6, "Pieter Jansen", "Grietje BAKKER"); });
  Golden("verwantschap_geen", [] { SchrijfVerwantschap(8, 10, "Hendrik Jansen", "Bakker"); });
}

TEST_F(Rapporten, BranchesPopulationAndSurnames) {
  Golden("takken", [] { SchrijfTakkenverdeling(2, Takken(2)); });
  Golden("populatie", [] { SchrijfPopulatie(2); });
  Golden("familienamen_1", [] { SchrijfFamilienamen(1); });
  Golden("familienamen_2", [] { SchrijfFamilienamen(2); });
}

TEST_F(Rapporten, CardsShowEveryField) {
  Golden("persoonskaart", [] { SchrijfPersoonsKaart(2); });
  Golden("relatiekaart", [] { SchrijfRelatieKaart(2); });
}

// The cards keep the writer's line width and margin: a line wider than the
// width wraps and a margin indents the lines, as the writer lays them out.
TEST_F(Rapporten, CardsKeepTheWritersWidthAndMargin) {
  const auto kaarten = [](int16_t breedte, int16_t marge) {
    HM().RegelBreedte = breedte;
    ZetInspringing(-1, marge);
    RapportUitvoer rapport(TijdelijkPad("KAART.TMP"), RapportUitvoer::Kaarten);
    EXPECT_TRUE(rapport.Open());
    for (int16_t nr = 2; nr <= 4; ++nr) SchrijfPersoonsKaart(nr);
    SchrijfRelatieKaart(2);
    SchrijfRelatieKaart(3);
    EXPECT_TRUE(rapport.SluitGoed());
    ZetInspringing(-1, 0);
    std::ifstream in(rapport.Pad(), std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  testsupport::ExpectGoldenText(kaarten(30, 0), "reports/lists/golden/kaarten_smal.txt");
  testsupport::ExpectGoldenText(kaarten(72, 4), "reports/lists/golden/kaarten_ingesprongen.txt");
  testsupport::ExpectGoldenText(kaarten(72, 0), "reports/lists/golden/kaarten_breed.txt");
}

TEST_F(Rapporten, ARelationshipSearchNeedsTwoDifferentPersons) {
  SchemaVerwantschap& dialoog = forms::get<SchemaVerwantschap>();
  dialoog.PersNr(0).SetText("8");
  backend.AnswerMessage(forms::vbOK);
  dialoog.OKButton.Press();
  dialoog.PersNr(1).SetText(" 8 ");
  backend.AnswerMessage(forms::vbOK);
  dialoog.OKButton.Press();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Geen 2 personen opgegeven. Verwantschap niet mogelijk.", forms::vbExclamation},
                                  {"Geef 2 verschillende personen op a.u.b.", forms::vbExclamation}}));
  dialoog.PersNr(1).SetText("9");
  backend.Queue(Click("BackButton"));
  dialoog.OKButton.Press();
  EXPECT_NE(Getoond("Schema Verwantschap").find("Verwantschap tussen"), std::string::npos);
  EXPECT_FALSE(forms::isLoaded<SchemaVerwantschap>());
}

TEST_F(Rapporten, TheSurnameMinimumMustLieBetweenOneAndAThousand) {
  for (const char* fout : {"", "0", "1001", "12a", "99999"}) {
    SCOPED_TRACE(fout);
    RptFamilies& dialoog = forms::get<RptFamilies>();
    dialoog.MinimumAantal.SetText(fout);
    backend.AnswerMessage(forms::vbOK);
    dialoog.OKButton.Press();
    EXPECT_EQ(meldingen(),
              (std::vector<Melding>{{"Onjuist minimum aantal naamdragers opgegeven (1-1000)", forms::vbExclamation}}));
  }
  RptFamilies& dialoog = forms::get<RptFamilies>();
  dialoog.MinimumAantal.SetText("2");
  backend.Queue(Click("BackButton"));
  dialoog.OKButton.Press();
  EXPECT_NE(Getoond("Verdeling familienamen").find("Jansen: 4"), std::string::npos);
}

TEST_F(Rapporten, CardRangesStayWithinTheFileAndAReversedRangeIsRefused) {
  RelKrtn& dialoog = forms::get<RelKrtn>();
  EXPECT_EQ(dialoog.RecordNrRel(0).Text(), "2");
  EXPECT_EQ(dialoog.RecordNrRel(1).Text(), "4");
  EXPECT_EQ(dialoog.RecordNrMan(0).Caption(), "2");
  EXPECT_EQ(dialoog.AchterNmVrouw(0).Caption(), "de Vries");
  dialoog.RecordNrRel(0).SetText("3");
  dialoog.RecordNrRel(1).SetText("1");
  backend.AnswerMessage(forms::vbOK);
  dialoog.OKButton.Press();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Ongeldige reeks: 2e recordnummer is kleiner dan het 1e", forms::vbExclamation}}));
  // Record 1, the administration record, is never a card.
  dialoog.RecordNrRel(0).SetText("1");
  dialoog.RecordNrRel(1).SetText("2");
  backend.Queue(Click("BackButton"));
  dialoog.OKButton.Press();
  const std::string kaarten = Getoond("Toon Relatiekaart");
  EXPECT_EQ(kaarten.rfind("Relatienummer    :    2", 0), 0U) << kaarten;
  EXPECT_EQ(kaarten.find("Relatienummer    :    1"), std::string::npos);
}

}  // namespace
}  // namespace lijsten
