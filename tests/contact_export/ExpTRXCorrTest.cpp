// The correction dialog of the series export: what the user types into its
// filter is compared with the service's tables as every other search
// compares typed text with stored text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactTest.h"
#include "contact_export/ExpTRXCorr.h"
#include "platform/headless/Steps.h"

namespace {

using testsupport::ContactTest;
using testsupport::TRXCodeNaam;
using testsupport::TRXPlaats;

class ExpTRXCorrTest : public ContactTest {
 protected:
  void SetUp() override {
    ContactTest::SetUp();
    // The service's tables in code page 437, as a DOS program wrote them:
    // a straight apostrophe, and "~a" for a letter the code page lacks.
    schrijfPlaatsen({TRXPlaats("Leiden", "ZH", "NL"),         // 1
                     TRXPlaats("'s-Gravenhage", "ZH", "NL"),  // 2
                     TRXPlaats("S~ao Paulo", "SP", "BR"),     // 3
                     TRXPlaats("Aosta", "AO", "I")});         // 4
    schrijfProvincies(
        {TRXCodeNaam("ZH", "Zuid-Holland"), TRXCodeNaam("SP", "S~ao Paulo"), TRXCodeNaam("AO", "Valle d'Aosta")});
    schrijfLanden({TRXCodeNaam("NL", "Nederland"), TRXCodeNaam("BR", "Brasil"), TRXCodeNaam("I", "Italia"),
                   TRXCodeNaam("CI", "Cote d'Ivoire")});
    leesTabellen();
    eigen = plaats("Nergenshuizen", "");
  }

  // Opens the dialog for the own place and plays the steps in it; answers
  // the row the user chose (-1 none).
  int16_t corrigeer(const std::vector<headless::Step>& stappen) {
    TRX().GekozenTRXPlaats = eigen;
    backend.Queue(stappen);
    forms::get<ExpTRXCorr>().Show(forms::vbModal);
    EXPECT_TRUE(backend.AllStepsDone());
    return TRX().GekozenTRXPlaats;
  }

  int16_t eigen = 0;
};

TEST_F(ExpTRXCorrTest, TheFilterTakesTheTypedTextAsItReadsOnceStored) {
  const struct {
    const char* geval;
    const char *naam, *land, *prov;
    int16_t gekozen;
  } gevallen[] = {
      {"a curly apostrophe in the place name", "\x92s-Gravenhage", "", "", 2},
      {"the same as a prefix", "\x92s-grav*", "", "", 2},
      {"a letter stored as two signs", "S\xE3o Paulo", "", "", 3},
      {"a province name with a curly apostrophe", "Aosta", "Italia",
       "Valle d\x92"
       "Aosta",
       4},
      {"a province name with a letter stored as two signs", "", "", "S\xE3o Paulo", 3},
  };
  for (const auto& g : gevallen) {
    std::vector<headless::Step> stappen;
    for (const auto& [box, tekst] :
         {std::pair{"FilterPlaatsnaam", g.naam}, {"FilterLand", g.land}, {"FilterProv", g.prov}}) {
      stappen.push_back(headless::Type(box, tekst));
      if (*tekst == '\0') stappen.push_back(headless::Key(forms::vbKeyDelete));
    }
    stappen.push_back(headless::Click("FilterButton"));
    stappen.push_back(headless::Click("TRXCodeKnop(0)"));
    EXPECT_EQ(corrigeer(stappen), g.gekozen) << g.geval;
    EXPECT_TRUE(meldingen().empty()) << g.geval;
  }
}

TEST_F(ExpTRXCorrTest, ACountryTypedWithACurlyApostropheIsKnownAndShownAsTheServiceNamesIt) {
  corrigeer({headless::Type("FilterLand", "Cote d\x92Ivoire"), headless::Click("FilterProv"),
             headless::Check("the country",
                             [] {
                               EXPECT_EQ(forms::get<ExpTRXCorr>().FilterLandAfk.Caption(), "CI");
                               EXPECT_EQ(forms::get<ExpTRXCorr>().FilterLand.Text(), "Cote d'Ivoire");
                             }),
             headless::Click("BackButton")});
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
