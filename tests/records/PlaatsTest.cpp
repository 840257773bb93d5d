// The place record: place codes with their qualifiers, and the lookup that
// finds a place by name and adds what it does not find.
#include "support/RecordsTest.h"
#include "browse/VraagProv.h"
#include "platform/headless/Steps.h"
#include "records/PlaatsMV77.h"

namespace {

using testsupport::Melding;
using testsupport::RecordsTest;

// Message-box style of a yes/no question; each recorded Melding pairs a text with the style it was
// shown in.
const int kVraag = forms::vbYesNo + forms::vbQuestion;
// Style of a notice that only offers OK.
const int kLet = forms::vbExclamation;

// Each test starts from a fresh place administration and fails in TearDown if a queued prompt step
// was never used.
class PlaatsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // The record methods answer -1 for success, the convention every check here compares with.
    ASSERT_EQ(plaats.NieuwAdm(), -1);
  }

  void TearDown() override {
    // The lookup opens the province prompt only on its question path, so steps left over mean that
    // path was never taken.
    EXPECT_TRUE(backend.AllStepsDone()) << "a province prompt that was expected did not come";
    RecordsTest::TearDown();
  }

  // Appends a place at count + 1. The count includes administration record 1, so the first place
  // added gets number 2.
  int16_t voegToe(const std::string& naam, const std::string& prov) {
    auto nr = static_cast<int16_t>(plaats.AantalRecords() + 1);
    EXPECT_EQ(plaats.Nieuw(nr), -1);
    plaats.Zet("Plaatsnaam", naam);
    plaats.Zet("Provcode", prov);
    EXPECT_EQ(plaats.Schrijf(nr), -1);
    return nr;
  }

  // Text of the question asked for each match the search offers.
  static std::string gevonden(const std::string& naam, const std::string& prov) {
    return "Gevonden: " + naam + " (" + prov + "). Is deze Plaats bedoeld ?";
  }

  // Text of the question whether to add a name the file lacks.
  static std::string onbekend(const std::string& naam) {
    return "Plaats \"" + naam + "\" is onbekend.\r\nPlaats toevoegen aan het Plaatsbestand ?";
  }

  PlaatsMV77 plaats;
};

// Codes from 10000 up carry a qualifier over the place number: 10007, 20007 and 30007 all mean
// place 7. Naam gives the bare name, and Naam2 adds "verm. " or "(?)". Code 0, a negative code or
// a number past the last record give empty text.
TEST_F(PlaatsTest, PlaceCodesCarryPresumedAndUncertainQualifiers) {
  // Places 2 to 6 come first, so the stored Krönen gets number 7.
  for (int i = 2; i <= 6; ++i) voegToe("Plaats" + std::to_string(i), "P" + std::to_string(i));
  // The trailing blank is stored, but both getters return the name without it.
  int16_t zeven = voegToe("Kr\xf6nen ", "DE");
  struct Geval {
    int16_t code;
    const char* naam;
    const char* naam2;
  } gevallen[] = {
      {7, "Kr\xf6nen", "Kr\xf6nen"},
      {10007, "Kr\xf6nen", "verm. Kr\xf6nen"},
      {20007, "Kr\xf6nen", "Kr\xf6nen(?)"},
      {30007, "Kr\xf6nen", "verm. Kr\xf6nen"},
      {0, "", ""},
      {-5, "", ""},
      {8, "", ""},
  };
  ASSERT_EQ(zeven, 7);
  for (const auto& g : gevallen) {
    EXPECT_EQ(plaats.Naam(g.code), g.naam) << g.code;
    EXPECT_EQ(plaats.Naam2(g.code), g.naam2) << g.code;
  }
  // Prov strips the qualifier too: 10005 reads place 5 and gives "P5".
  EXPECT_EQ(plaats.Prov(10005), "P5");
  EXPECT_EQ(plaats.Naam(20005), "Plaats5");
  EXPECT_EQ(plaats.Prov(0), "");
  EXPECT_TRUE(meldingen().empty());
}

// With a last argument of 0, an unknown name asks whether to add it. A Yes opens the province
// prompt, and the typed code is used even though "GE" was passed. Places 2 and 3 exist, so Kampen
// becomes 4.
TEST_F(PlaatsTest, LookupAddsAnUnknownPlaceWithTheProvinceTyped) {
  voegToe("Amsterdam", "NH");
  voegToe("Zwolle", "OV");
  // Queues the button for the next message box.
  antwoord(forms::vbYes);
  // Steps played once the prompt window is active: check it, type the province, press Return.
  backend.Queue({headless::Check("the prompt names the place",
                                 [] {
                                   EXPECT_EQ(headless::ActiveWindow().Name(), "VraagProv");
                                   EXPECT_EQ(forms::get<VraagProv>().PltsLabel.Caption(), "Kampen");
                                 }),
                 headless::Type("ProvCode", "OV"), headless::Key(forms::vbKeyReturn)});
  EXPECT_EQ(plaats.Nr(" Kampen ", 0, "GE", 0), 4);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{onbekend("Kampen"), kVraag}}));
  // The prompt's place name is kept as passed, blanks included, while the label shows it trimmed.
  EXPECT_EQ(HM().ProvPlaatsNm, " Kampen ");
  // 27 is the record length in bytes.
  expectGolden(kPlt, "plaats_opzoeken.golden", 27);

  // No adds nothing.
  antwoord(forms::vbNo);
  // Answering No returns -1 and leaves the count at 4.
  EXPECT_EQ(plaats.Nr("Deventer", 0, "", 0), -1);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{onbekend("Deventer"), kVraag}}));
  EXPECT_EQ(plaats.AantalRecords(), 4);
}

// A wild_card of 0 matches whole names only, case ignored, and returns the first in record order
// without asking. A last argument of -1 only reports a name not found.
TEST_F(PlaatsTest, ExactLookupTakesTheFirstMatchInAnyCaseWithoutAQuestion) {
  voegToe("Amsterdam", "NH");
  int16_t eerste = voegToe("Zwolle", "OV");
  voegToe("ZWOLLE", "OV");
  EXPECT_EQ(plaats.Nr("zwolle", 0, "", -1), eerste);
  EXPECT_TRUE(meldingen().empty());

  antwoord(forms::vbOK);
  // A prefix does not match under wild_card 0.
  EXPECT_EQ(plaats.Nr("Zwol", 0, "", -1), -1);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Plaatsnaam niet gevonden", kLet}}));
}

// A wild_card of -1 matches by prefix and asks about each match in record order. After a No it
// asks whether to search on. For "ZW": Zwolle (2) gets No, then Yes to go on, Amsterdam is
// skipped, and zwijndrecht (4) gets Yes.
TEST_F(PlaatsTest, PrefixLookupOffersEachMatchInRecordOrder) {
  voegToe("Zwolle", "OV");
  voegToe("Amsterdam", "NH");
  int16_t zwijndrecht = voegToe("zwijndrecht", "ZH");
  for (int knop : {forms::vbNo, forms::vbYes, forms::vbYes}) antwoord(knop);
  EXPECT_EQ(plaats.Nr("ZW", -1, "", -1), zwijndrecht);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{gevonden("Zwolle", "OV"), kVraag},
                                               {"Nog verder zoeken ?", kVraag},
                                               {gevonden("zwijndrecht", "ZH"), kVraag}}));

  // Any other wild_card asks about whole-name matches only.
  antwoord(forms::vbYes);
  // With wild_card 1, "zwolle" still matches Zwolle, and the one question gets Yes.
  EXPECT_EQ(plaats.Nr("zwolle", 1, "", -1), 2);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{gevonden("Zwolle", "OV"), kVraag}}));

  // Stopping the search leads straight to the question whether to add.
  for (int knop : {forms::vbNo, forms::vbNo, forms::vbNo}) antwoord(knop);
  // No to the match, then No to searching on. With a last argument of 0 this leads to the add
  // question, and a third No returns -1.
  EXPECT_EQ(plaats.Nr("Zwolle", -1, "", 0), -1);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {gevonden("Zwolle", "OV"), kVraag}, {"Nog verder zoeken ?", kVraag}, {onbekend("Zwolle"), kVraag}}));
}

// A last argument of 1 adds without any question, using the province passed, even an empty one.
TEST_F(PlaatsTest, LookupAddsSilentlyWithTheGivenProvince) {
  voegToe("Amsterdam", "NH");
  EXPECT_EQ(plaats.Nr("Kampen", 0, "", 1), 3);
  EXPECT_EQ(plaats.Nr("Sint-Michielsgestel-Noordoost", 0, "NB", 1), 4);
  EXPECT_TRUE(meldingen().empty());
  // Record 3 holds two province bytes and a 25-byte name: 2 + 6 + 19 = 27.
  EXPECT_EQ(bytes(kPlt).substr(2 * 27, 27), "  Kampen                   ");
  // The name is cut to 25 characters: "Sint-Michielsgestel-Noord".
  EXPECT_EQ(plaats.Naam(4), "Sint-Michielsgestel-Noord");
  // A longer name is compared by its first 25 characters.
  EXPECT_EQ(plaats.Nr("Sint-Michielsgestel-Noordwest", 0, "", -1), 4);

  // A name of blanks finds and adds nothing, without a question.
  EXPECT_EQ(plaats.Nr("   ", -1, "NB", 1), -1);
  // An empty name returns -1 and adds nothing, with either last argument.
  EXPECT_EQ(plaats.Nr("", 0, "NB", 0), -1);
  EXPECT_EQ(plaats.AantalRecords(), 4);
  EXPECT_TRUE(meldingen().empty());
}

// The scan reports each bad record with a notice and goes on, here to find Zwolle at 5.
TEST_F(PlaatsTest, LookupReportsIncompleteAndUnreadableRecordsAndGoesOn) {
  voegToe("Amsterdam", "NH");
  // Record 3 has a province but a blank name, which counts as incomplete.
  put(4, 3, "NH" + std::string(25, ' '));
  // Record 5 is written directly, so record 4 is never written and cannot be read.
  put(4, 5, "OV" + std::string("Zwolle") + std::string(19, ' '));  // record 4 stays a gap
  put(4, 1, testsupport::GoldenBytes("i16:4 \"87\"/25"));
  antwoord(forms::vbOK, 2);
  EXPECT_EQ(plaats.Nr("Zwolle", 0, "", -1), 5);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Plaatsrecord 3 is incompleet.", kLet},
                                               {"Fout bij het lezen van plaatsrecord 4", kLet}}));
}

// Place numbers end at kHoogstePlaatsNr, below the 10000 where qualified codes begin. Once every
// number is used, both Nieuw and the silent add refuse with the same notice and write nothing.
TEST_F(PlaatsTest, PlaceNumbersStopBelowTheQualifierOffset) {
  // Places 2 to 9999: the file is full.
  std::string naam = "XX" + std::string("Plaats") + std::string(19, ' ');
  // Fills every place number from 2 up.
  for (long nr = 2; nr <= PlaatsMV77::kHoogstePlaatsNr; ++nr) put(4, nr, naam);
  put(4, 1, testsupport::GoldenBytes("i16:9998 \"87\"/25"));
  // Snapshot used to prove that the refusals leave the file unchanged.
  std::string voor = bytes(kPlt);

  std::string vol =
      "Plaatsrecord 10000 kan niet worden aangemaakt: het Plaatsbestand is vol "
      "(plaatsnummers lopen tot 9999)";
  // One OK for each of the two notices.
  antwoord(forms::vbOK, 2);
  EXPECT_EQ(plaats.Nieuw(10000), 0);
  // After the refusal, the buffer holds no place record.
  EXPECT_EQ(HM().BufPltsNr, -1);
  EXPECT_EQ(plaats.Nr("Kampen", 0, "OV", 1), -1);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{vol, kLet}, {vol, kLet}}));
  EXPECT_EQ(bytes(kPlt), voor);
}

}  // namespace
