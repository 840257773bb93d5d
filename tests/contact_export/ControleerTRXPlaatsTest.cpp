// Matching own places with the service's places, and the questions asked
// on the way.
#include <gtest/gtest.h>

#include "ContactTest.h"
#include "contact_export/ControleerTRXPlaats.h"
#include "contact_export/ExpTRXCorr.h"
#include "platform/forms/MsgBox.h"
#include "platform/headless/Steps.h"

namespace {

using testsupport::ContactTest;
using testsupport::Melding;
using testsupport::TRXCodeNaam;
using testsupport::TRXPlaats;

// This is the style of every yes/no question in the matching.
constexpr int kJaNee = forms::vbYesNo + forms::vbQuestion;

class ControleerTRXPlaatsTest : public ContactTest {
 protected:
  void SetUp() override {
    ContactTest::SetUp();
    // The service's places are numbered 1 to 7 in this order, and ControleerTRXPlaats answers such
    // a number. Delft appears under two provinces.
    schrijfPlaatsen({TRXPlaats("Leiden", "ZH", "NL"),           // 1
                     TRXPlaats("Delft", "ZH", "NL"),            // 2
                     TRXPlaats("Delft", "GE", "NL"),            // 3
                     TRXPlaats("Gravenhage, 's-", "ZH", "NL"),  // 4
                     TRXPlaats("Paris", "75", "F"),             // 5
                     TRXPlaats("Gent", "", "B"),                // 6
                     TRXPlaats("Arnhem", "GE", "NL")});         // 7
    schrijfProvincies({TRXCodeNaam("ZH", "Zuid-Holland"), TRXCodeNaam("GE", "Gelderland")});
    schrijfLanden({TRXCodeNaam("NL", "Nederland"), TRXCodeNaam("B", "Belgie"), TRXCodeNaam("F", "Frankrijk")});
    leesTabellen();
  }
};

TEST_F(ControleerTRXPlaatsTest, FoundWithoutAQuestion) {
  const struct {
    const char* naam;
    const char* prov;
    int16_t index;
  } gevallen[] = {
      {"Leiden", "ZH", 1},       {"Leiden (ZH)", "", 1},
      {"LEIDEN", "zh", 1},       {"Arnhem", "GL", 7},  // the old code of the province
      {"Paris", "75", 5},                              // a number: a French department
      {"Gent", "B", 6},                                // a country written as the province
      {"Gent, , Belgie", "", 6},                       // a country written by name
  };
  // Each case makes an own place and expects its service number without any question. Case in name
  // and code does not matter, and a province may also come in brackets after the name.
  for (const auto& g : gevallen) {
    int16_t nr = plaats(g.naam, g.prov);
    EXPECT_EQ(ControleerTRXPlaats(nr), g.index) << g.naam;
    EXPECT_TRUE(meldingen().empty()) << g.naam;
  }
}

TEST_F(ControleerTRXPlaatsTest, APlaceWithoutProvinceIsOfferedPerProvince) {
  // Without a province both Delfts qualify and are offered in table order: No to 2 under ZH, then
  // Yes to 3 under GE.
  int16_t delft = plaats("Delft", "");
  antwoord(forms::vbNo);
  antwoord(forms::vbYes);
  EXPECT_EQ(ControleerTRXPlaats(delft), 3);
  std::string nr = std::to_string(delft);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Gevonden: Delft,ZH,NL\r\rIs dit de juiste provincie voor plaatscode " + nr + " - Delft ?", kJaNee},
                {"Gevonden: Delft,GE,NL\r\rIs dit de juiste provincie voor plaatscode " + nr + " - Delft ?", kJaNee}}));
}

TEST_F(ControleerTRXPlaatsTest, APlaceTheServiceWritesOtherwise) {
  // Den Haag is not in the table; the name asked about is entry 4, and Yes accepts it.
  int16_t haag = plaats("Den Haag", "ZH");
  antwoord(forms::vbYes);
  EXPECT_EQ(ControleerTRXPlaats(haag), 4);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Gevonden: Gravenhage, 's-,ZH,NL\rIs dit de juiste plaatsnaam voor "
                                                "plaatscode " +
                                                    std::to_string(haag) + " - Den Haag ZH ?",
                                                kJaNee}}));
}

TEST_F(ControleerTRXPlaatsTest, UnknownPlacesAreCorrectedExportedAsTheyAreOrSkipped) {
  int16_t nr = plaats("Nergenshuizen", "UT");
  std::string q3 = "Nergenshuizen,UT,\ris niet een juiste combinatie voor de Contactdienst\rCorrigeren ?";
  std::string q4 = "Plaats onbekend: Nergenshuizen UT.\rPlaats toch mee uitvoeren ?";

  // Cancel on the correction question ends with -2 after that single question.
  antwoord(forms::vbCancel);
  EXPECT_EQ(ControleerTRXPlaats(nr), -2);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{q3, forms::vbYesNoCancel + forms::vbExclamation}}));

  // No to correcting and No to exporting anyway answers -1 after both questions.
  antwoord(forms::vbNo);
  antwoord(forms::vbNo);
  EXPECT_EQ(ControleerTRXPlaats(nr), -1);
  EXPECT_EQ(meldingen().size(), 2u);

  // Yes to exporting anyway appends the place as entry 8, with its province kept and no country.
  antwoord(forms::vbNo);
  antwoord(forms::vbYes);
  EXPECT_EQ(ControleerTRXPlaats(nr), 8);
  EXPECT_EQ(meldingen().back(), (Melding{q4, kJaNee}));
  EXPECT_EQ(TRX().Plaatsen[8], TRXPlaats("Nergenshuizen", "UT", ""));

  // Corrected in the dialog: the chosen place is the answer.
  antwoord(forms::vbYes);
  // Yes to correcting opens the correction dialog. Filtering on 'Lei*' puts Leiden in row 0, so
  // the answer is 1.
  backend.Queue(
      {headless::Type("FilterPlaatsnaam", "Lei*"), headless::Click("FilterButton"), headless::Click("TRXCodeKnop(0)")});
  EXPECT_EQ(ControleerTRXPlaats(nr), 1);
  EXPECT_TRUE(backend.AllStepsDone());
}

}  // namespace
