// The checks of record-number and place fields over the small test set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/InvoerControle.h"
#include "fields/PlaatsControle.h"
#include "platform/forms/MsgBox.h"
#include "support/ProefSetFixture.h"

namespace {

using testsupport::Melding;

constexpr int kLet = forms::vbExclamation;
const Melding kNietNumeriek{"Recordnummer is niet numeriek", kLet};
const Melding kBestaatNiet{"Recordnummer bestaat niet", kLet};
const Melding kWelVervolg{"Record is een vervolgrecord", kLet};
const Melding kGeenVervolg{"Record is geen vervolgrecord", kLet};

class InvoerControle : public testsupport::ProefSetTest {};

TEST_F(InvoerControle, ControleerRecordNr) {
  struct Geval {
    const char* tekst;
    int16_t soort;
    int16_t vervolg;
    int16_t uitkomst;
    std::vector<Melding> meldingen;
  } gevallen[] = {
      {"", kPersoonsbestand, kElkRecord, 0, {}},
      {"     ", kPersoonsbestand, kElkRecord, 0, {}},
      {" 12 ", kPersoonsbestand, kNormaalRecord, -1, {}},
      {"23", kPersoonsbestand, kNormaalRecord, -1, {}},
      {"24", kPersoonsbestand, kElkRecord, 0, {kBestaatNiet}},
      {"1", kPersoonsbestand, kElkRecord, 0, {kBestaatNiet}},
      {"0", kRelatiebestand, kElkRecord, 0, {kBestaatNiet}},
      {"40000", kPersoonsbestand, kElkRecord, 0, {kBestaatNiet}},
      {"99999", kOpmerkingenbestand, kElkRecord, 0, {kBestaatNiet}},
      {"12a", kPersoonsbestand, kElkRecord, 0, {kNietNumeriek}},
      {"1a2b", kPersoonsbestand, kElkRecord, 0, {kNietNumeriek, kNietNumeriek}},
      {"-5", kPersoonsbestand, kElkRecord, 0, {kNietNumeriek, kBestaatNiet}},
      {"000123", kPersoonsbestand, kElkRecord, -1, {}},  // only the first five characters count
      {"123456", kPersoonsbestand, kElkRecord, 0, {kBestaatNiet}},
      // Person 10 is the continuation record of person 9.
      {"10", kPersoonsbestand, kElkRecord, -1, {}},
      {"10", kPersoonsbestand, kNormaalRecord, 0, {kWelVervolg}},
      {"10", kPersoonsbestand, kVervolgRecord, -1, {}},
      {"9", kPersoonsbestand, kElkRecord, -1, {}},
      {"9", kPersoonsbestand, kNormaalRecord, -1, {}},
      {"9", kPersoonsbestand, kVervolgRecord, 0, {kGeenVervolg}},
      // Relation 4 is a continuation record.
      {"4", kRelatiebestand, kNormaalRecord, 0, {kWelVervolg}},
      {"4", kRelatiebestand, kVervolgRecord, -1, {}},
      {"2", kRelatiebestand, kVervolgRecord, 0, {kGeenVervolg}},
      {"5", kRelatiebestand, kNormaalRecord, -1, {}},
      {"6", kRelatiebestand, kElkRecord, 0, {kBestaatNiet}},
      // Remarks and places are not read: a number in range will do.
      {"3", kOpmerkingenbestand, kNormaalRecord, -1, {}},
      {"4", kOpmerkingenbestand, kElkRecord, 0, {kBestaatNiet}},
      {"4", kPlaatsbestand, kVervolgRecord, -1, {}},
      {"5", kPlaatsbestand, kElkRecord, 0, {kBestaatNiet}},
      {"12", 5, kElkRecord, 0, {}},
      {"12", 0, kElkRecord, 0, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.tekst) + " soort " + std::to_string(g.soort));
    for (size_t i = 0; i < g.meldingen.size(); ++i) backend.AnswerMessage(forms::vbOK);
    EXPECT_EQ(ControleerRecordNr(g.tekst, g.soort, g.vervolg), g.uitkomst) << g.tekst << " soort " << g.soort;
    EXPECT_EQ(meldingen(), g.meldingen) << g.tekst << " soort " << g.soort << " vervolg " << g.vervolg;
  }
}

// Places 2 Amsterdam, 3 Rotterdam and 4 Amersfoort: the highest place number is 4.
TEST_F(InvoerControle, ControleerPlaats) {
  const Melding kNietGevonden{"Plaatsnaam niet gevonden", kLet};
  const int kVraag = forms::vbYesNo + forms::vbQuestion;
  struct Geval {
    const char* code;
    const char* naam;
    int16_t uitkomst;
    const char* codeNa;
    const char* naamNa;
    std::vector<Melding> meldingen;
    std::vector<int> antwoorden = {};
  } gevallen[] = {
      // An empty place box is valid and drops the code.
      {"10003", "", -1, "", "", {}},
      {" 0 ", "  ", -1, "0", "", {}},
      // Place numbers, with the presumed and uncertain offsets.
      {"", " 3 ", -1, "3", "Rotterdam", {}},
      {"", "10003", -1, "10003", "Rotterdam", {}},
      {"", "20004", -1, "20004", "Amersfoort", {}},
      {"", "3 en wat", -1, "3", "Rotterdam", {}},
      {"7", "5", 0, "7", "5", {{"Plaatscode 5 komt niet voor", kLet}}},
      {"", "10005", 0, "", "10005", {{"Plaatscode 5 komt niet voor", kLet}}},
      // The offset taken off leaves the administration record: refused.
      {"", "10001", 0, "", "10001", {{"Plaatscode 1 komt niet voor", kLet}}},
      // Beyond 20000 + the place count, and 1, are looked up as names.
      {"", "30003", 0, "0", "", {kNietGevonden}},
      {"", "1", 0, "0", "", {kNietGevonden}},
      // Names, exactly (in any case) or by prefix with a trailing "*".
      {"", " rotterdam ", -1, "3", "Rotterdam", {}},
      {"",
       "Am*",
       -1,
       "4",
       "Amersfoort",
       {{"Gevonden: Amsterdam (NH). Is deze Plaats bedoeld ?", kVraag},
        {"Nog verder zoeken ?", kVraag},
        {"Gevonden: Amersfoort (UT). Is deze Plaats bedoeld ?", kVraag}},
       {forms::vbNo, forms::vbYes, forms::vbYes}},
      {"12", "Utrecht", 0, "0", "", {kNietGevonden}},
      // A box that still shows what its code stands for keeps the code,
      // mark included; a changed text is looked up.
      {"20004", " Amersfoort ", -1, "20004", "Amersfoort", {}},
      {"20004", "amersfoort", -1, "4", "Amersfoort", {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    for (size_t i = 0; i < g.meldingen.size(); ++i) {
      backend.AnswerMessage(i < g.antwoorden.size() ? g.antwoorden[i] : forms::vbOK);
    }
    std::string code = g.code;
    std::string naam = g.naam;
    EXPECT_EQ(ControleerPlaats(code, naam, -1), g.uitkomst) << g.naam;
    EXPECT_EQ(code, g.codeNa) << g.naam;
    EXPECT_EQ(naam, g.naamNa) << g.naam;
    EXPECT_EQ(meldingen(), g.meldingen) << g.naam;
  }
}

// A name typed with a character that code page 437 writes as several is
// added as it will read back, and found again as typed.
TEST_F(InvoerControle, APlaceNameIsLookedForAndAddedAsItIsStored) {
  std::string code, naam = "\x8Cuilly";
  ASSERT_EQ(ControleerPlaats(code, naam, 1), -1);
  EXPECT_EQ(naam, "OEuilly");
  const std::string toegevoegd = code;
  code.clear();
  naam = "\x8Cuilly";
  EXPECT_EQ(ControleerPlaats(code, naam, -1), -1);
  EXPECT_EQ(code, toegevoegd);
  EXPECT_EQ(naam, "OEuilly");
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
}

// The lookup of the place list's "Naar Naam" and of the place selection
// finds a name by what a save would store of the text typed: the curly
// apostrophe stored straight, and the tilde that the DOS program writes for
// "ã", which reads as the small tilde (\230).
TEST_F(InvoerControle, APlaceNameWithATildeOrACurlyApostropheIsFound) {
  for (std::string naam : {"S~ao Paulo", "'s-Hertogenbosch"}) {
    std::string code;
    ASSERT_EQ(ControleerPlaats(code, naam, 1), -1) << naam;
  }
  const struct {
    const char* getypt;
    const char* code;
    const char* naam;
  } gevallen[] = {
      {"S\xE3o Paulo", "5", "S\230ao Paulo"},
      {"s~ao paulo", "5", "S\230ao Paulo"},
      {"\x92s-Hertogenbosch", "6", "'s-Hertogenbosch"},
      {"\x91S-HERTOGENBOSCH", "6", "'s-Hertogenbosch"},
  };
  for (const auto& g : gevallen) {
    std::string code, naam = g.getypt;
    EXPECT_EQ(ControleerPlaats(code, naam, -1), -1) << g.getypt;
    EXPECT_EQ(code, g.code) << g.getypt;
    EXPECT_EQ(naam, g.naam) << g.getypt;
  }
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
}

}  // namespace
