// The place list and its jump prompts over small place files: the duplicate
// check of a saved row, new places at the end of the file and their bound,
// rows that are written or left alone, and the prompts' answers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "browse/ToonPlaatsen.h"
#include "browse/VraagPlaatsnm.h"
#include "browse/VraagPlaatsnr.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "records/PlaatsMV77.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace {

using namespace headless;

constexpr int kPlaatsbestand = 4;

using Plaats = std::pair<std::string, std::string>;  // name, province code
using testsupport::Melding;

// A place record as the file holds it.
std::string PlaatsRecord(const std::string& naam, const std::string& prov) {
  std::string record = prov;
  record.resize(2, ' ');
  record += naam;
  record.resize(PlaatsMV77::kLengte, ' ');
  return record;
}

class ToonPlaatsenTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    proef::OpenLegeSet();
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    ProgramTest::TearDown();
  }

  // Places 2, 3, ... with their administration record, written as raw
  // records into an empty file (a place added before would count as in use).
  static void Plaatsen(const std::vector<Plaats>& plaatsen) {
    files::Close(kPlaatsbestand);
    ASSERT_TRUE(files::Kill("PROEF.PLT").ok());
    ASSERT_TRUE(files::OpenRandom(kPlaatsbestand, "PROEF.PLT", PlaatsMV77::kLengte).ok());
    std::string admin(PlaatsMV77::kLengte, ' ');
    admin[0] = static_cast<char>(plaatsen.size() % 256);
    admin[1] = static_cast<char>(plaatsen.size() / 256);
    admin.replace(2, 2, "87");
    ASSERT_TRUE(files::Put(kPlaatsbestand, 1, admin.data()).ok());
    long nr = 2;
    for (const auto& [naam, prov] : plaatsen) {
      ASSERT_TRUE(files::Put(kPlaatsbestand, nr++, PlaatsRecord(naam, prov).data()).ok());
    }
  }

  static std::string Record(long nr) {
    std::string record(PlaatsMV77::kLengte, '\0');
    EXPECT_TRUE(files::Get(kPlaatsbestand, nr, record.data()).ok());
    return record;
  }

  static int16_t Aantal() { return PlaatsMV77().AantalRecords(); }

  // Shows the place list with the user's steps.
  void Toon(std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    forms::get<ToonPlaatsen>().Show(forms::vbModal);
  }
};

TEST_F(ToonPlaatsenTest, ASavedRowWithANameThatExistsIsRefusedOrQuestioned) {
  const std::vector<Plaats> bestand = {
      {"Leiden", "ZH"}, {"Bergen", ""}, {"Hoorn", "NH"}, {"Hoorn", "FR"}, {"Sint Jacobiparochie Noord", "FR"}};
  struct Case {
    const char* name;
    const char* naam;
    const char* prov;
    std::vector<int> antwoorden;
    std::vector<Melding> meldingen;
    bool bewaard;
  } cases[] = {
      {"same name and code",
       "Leiden",
       "ZH",
       {forms::vbOK},
       {{"Plaatsnaam Leiden komt al voor met deze provinciecode (2)", 48}},
       false},
      {"the row has no code",
       "Leiden",
       "",
       {forms::vbNo},
       {{"Plaatsnaam Leiden komt al voor met provinciecode ZH (2). Corrigeren ?", 52}},
       true},
      {"the other has no code",
       "Bergen",
       "NH",
       {forms::vbYes},
       {{"Plaatsnaam Bergen komt al voor zonder provinciecode (3). Corrigeren ?", 52}},
       false},
      {"one question for each other code",
       "Hoorn",
       "UT",
       {forms::vbNo, forms::vbNo},
       {{"Plaatsnaam Hoorn komt ook voor met provinciecode NH (4). Corrigeren ?", 52},
        {"Plaatsnaam Hoorn komt ook voor met provinciecode FR (5). Corrigeren ?", 52}},
       true},
      {"upper and lower case differ", "leiden", "ZH", {}, {}, true},
      {"compared as the record will hold it",
       "Sint Jacobiparochie Noord-Oost",
       "FR",
       {forms::vbOK},
       {{"Plaatsnaam Sint Jacobiparochie Noord komt al voor met deze provinciecode (6)", 48}},
       false},
  };
  for (auto& c : cases) {
    Plaatsen(bestand);
    std::vector<Step> stappen = {Type("PlaatsnaamTekst(5)", c.naam), Type("ProvcodeTekst(5)", c.prov),
                                 Click("OKButton")};
    for (int antwoord : c.antwoorden) stappen.push_back(Answer(antwoord));
    if (!c.bewaard) stappen.push_back(Click("BackButton"));
    Toon(std::move(stappen));
    EXPECT_EQ(meldingen(), c.meldingen) << c.name;
    EXPECT_EQ(Aantal(), c.bewaard ? 7 : 6) << c.name;
    if (c.bewaard) {
      EXPECT_EQ(Record(7), PlaatsRecord(c.naam, c.prov)) << c.name;
    }
  }
}

// Only the province code of an existing place changes: its name is checked
// against the other places all the same.
TEST_F(ToonPlaatsenTest, AChangedProvinceCodeRaisesTheDuplicateCheckOfTheName) {
  Plaatsen({{"Hoorn", "NH"}, {"Hoorn", "FR"}});
  Toon({Type("ProvcodeTekst(1)", "ZH"), Click("OKButton"), Answer(forms::vbYes), Click("BackButton")});
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Plaatsnaam Hoorn komt ook voor met provinciecode NH (2). Corrigeren ?", 52}}));
  EXPECT_EQ(Record(3), PlaatsRecord("Hoorn", "FR"));
}

TEST_F(ToonPlaatsenTest, AnEmptyFileShowsEmptyRowsAndTheFirstNameBecomesPlaceTwo) {
  Toon({Check("ten empty rows",
              [] {
                auto& lijst = forms::get<ToonPlaatsen>();
                for (int i = 0; i < ToonPlaatsen::kRijen; ++i) {
                  EXPECT_EQ(lijst.PlaatsnrTekst(i).Text(), "") << i;
                  EXPECT_EQ(lijst.PlaatsnaamTekst(i).Text(), "") << i;
                  EXPECT_EQ(lijst.ProvcodeTekst(i).Text(), "") << i;
                }
              }),
        Type("PlaatsnaamTekst(0)", "Kampen"), Click("OKButton")});
  EXPECT_FALSE(forms::isLoaded<ToonPlaatsen>());
  EXPECT_EQ(Aantal(), 2);
  EXPECT_EQ(Record(2), PlaatsRecord("Kampen", ""));
}

// A name is taken as far as its stored form fits the record, is compared
// with the other names as it will read back, and a row written shows it so
// while the page stays for a later row.
TEST_F(ToonPlaatsenTest, ANameIsTakenCheckedAndShownAsStored) {
  Plaatsen({{"OEuilly", ""}});
  const std::string lang = std::string(22, 'A') + "\x85";
  Toon({Type("PlaatsnaamTekst(1)", lang + "B"),
        Check("what the box took", [&] { EXPECT_EQ(forms::get<ToonPlaatsen>().PlaatsnaamTekst(1).Text(), lang); }),
        Type("PlaatsnaamTekst(2)", "\x8Cuilly"), Click("OKButton"), Answer(forms::vbOK),
        Check("the row written shows the stored name",
              [] {
                EXPECT_EQ(forms::get<ToonPlaatsen>().PlaatsnaamTekst(1).Text(), std::string(22, 'A') + "...");
                EXPECT_EQ(forms::get<ToonPlaatsen>().PlaatsnaamTekst(2).Text(), "\x8Cuilly");
              }),
        Click("BackButton")});
  EXPECT_EQ(
      meldingen(),
      (std::vector<Melding>{{"Plaatsnaam OEuilly komt al voor met deze provinciecode (2)", forms::vbExclamation}}));
  EXPECT_EQ(Aantal(), 3);
  EXPECT_EQ(Record(3), PlaatsRecord(std::string(22, 'A') + "...", ""));
}

// A row left as the file holds it is neither checked nor written (the two
// places of one name stay as they are); an empty row typed into and cleared
// again leaves nothing; a cleared name and a code without a name are
// written as they stand, after the same duplicate check as any name.
TEST_F(ToonPlaatsenTest, OnlyChangedRowsAreCheckedAndWritten) {
  Plaatsen({{"Hoorn", "NH"}, {"Hoorn", "NH"}, {"Kampen", "OV"}});
  Toon({Type("PlaatsnaamTekst(2)", "\b"), Type("PlaatsnaamTekst(3)", "x"), Type("PlaatsnaamTekst(3)", "\b"),
        Type("ProvcodeTekst(4)", "GR"), Click("OKButton"), Answer(forms::vbNo)});
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Plaatsnaam  komt ook voor met provinciecode OV (4). Corrigeren ?", 52}}));
  EXPECT_FALSE(forms::isLoaded<ToonPlaatsen>());
  EXPECT_EQ(Record(4), PlaatsRecord("", "OV"));
  EXPECT_EQ(Aantal(), 5);
  EXPECT_EQ(Record(5), PlaatsRecord("", "GR"));
}

// A row whose name or province code could not be read when the page was
// filled is not written back with what it then showed: the place keeps
// both.
TEST_F(ToonPlaatsenTest, ARowThatCouldNotBeReadIsNotWrittenBack) {
  Plaatsen({{"Leiden", "ZH"}, {"Hoorn", "NH"}, {"Kampen", "OV"}});
  const std::string voor = Record(3);
  // The page reads record 1 and the last record for the count, then the
  // name and the province code of each place in turn.
  for (int leesfout : {5, 6}) {
    SCOPED_TRACE(leesfout);
    files::faults::FailNth(files::faults::Op::Read, leesfout, files::kDeviceIoError);
    Toon({Answer(forms::vbOK), Click("OKButton")});
    EXPECT_EQ(meldingen(),
              (std::vector<Melding>{
                  {"Fout bij het lezen van Plaatsrecord 3\r" + files::Description(files::kDeviceIoError), 16}}));
    EXPECT_FALSE(forms::isLoaded<ToonPlaatsen>());
    EXPECT_EQ(Record(3), voor);
  }
}

// A row whose place could not be read whole and that the user changed is
// written as the place read again with the user's box put in; when that
// read fails too, the row is refused by its number and the other rows of
// the page are saved.
TEST_F(ToonPlaatsenTest, AChangedRowThatCouldNotBeReadKeepsWhatTheUserDidNotChange) {
  using files::faults::FailNth;
  using files::faults::Op;
  const auto leesfout = [](int nr) {
    return Melding{
        "Fout bij het lezen van Plaatsrecord " + std::to_string(nr) + "\r" + files::Description(files::kDeviceIoError),
        16};
  };
  // Reads at the first filling: record 1 and the last record for the
  // count, then the name and the province code of each place in turn. At
  // OK: the name and the code of the unchanged place 2, then place 3 again.
  const auto faal = [](int n) { return Check("fault", [n] { FailNth(Op::Read, n, files::kDeviceIoError); }); };
  struct Case {
    const char* name;
    int vulfout;     // the read that fails while the page fills
    bool herlezen;   // the read of place 3 again at OK succeeds
    Plaats plaats3;  // what record 3 holds afterwards
  } cases[] = {
      {"its name could not be read", 5, true, {"Delft", "UT"}},
      {"its province code could not be read", 6, true, {"Delft", "UT"}},
      {"it cannot be read at OK either", 5, false, {"Delft", "ZH"}},
  };
  for (const Case& c : cases) {
    Plaatsen({{"Leiden", "ZH"}, {"Delft", "ZH"}, {"Kampen", "OV"}});
    std::vector<Step> stappen = {Answer(forms::vbOK), Type("ProvcodeTekst(1)", "UT"), Type("ProvcodeTekst(2)", "FL")};
    if (!c.herlezen) stappen.push_back(faal(3));
    stappen.push_back(Click("OKButton"));
    if (!c.herlezen) stappen.insert(stappen.end(), {Answer(forms::vbOK), Answer(forms::vbOK), Click("BackButton")});
    FailNth(Op::Read, c.vulfout, files::kDeviceIoError);
    Toon(std::move(stappen));
    std::vector<Melding> verwacht = {leesfout(3)};
    if (!c.herlezen) {
      verwacht.push_back(leesfout(3));
      verwacht.push_back({"Plaats 3 is niet opgeslagen: het Plaatsrecord kon niet worden gelezen", 48});
    }
    EXPECT_EQ(meldingen(), verwacht) << c.name;
    EXPECT_EQ(Record(3), PlaatsRecord(c.plaats3.first, c.plaats3.second)) << c.name;
    EXPECT_EQ(Record(4), PlaatsRecord("Kampen", "FL")) << c.name;
    EXPECT_EQ(Record(2), PlaatsRecord("Leiden", "ZH")) << c.name;
  }
}

// The same while paging: the page filled after a move is saved by the next
// move.
TEST_F(ToonPlaatsenTest, ARowThatCouldNotBeReadAfterPagingKeepsWhatTheUserDidNotChange) {
  using files::faults::FailNth;
  using files::faults::Op;
  std::vector<Plaats> bestand;
  for (int nr = 2; nr <= 21; ++nr) bestand.push_back({"Plaats" + std::to_string(nr), "NH"});
  bestand[0] = {"Leiden", "ZH"};
  bestand[15] = {"Laagkerk", "GR"};
  const auto faal = [](int n) { return Check("fault", [n] { FailNth(Op::Read, n, files::kDeviceIoError); }); };
  // Volgende reads the count (2), the page's ten unchanged rows (20) and the
  // count again; the name of place 17, in row 5 of the next page, is then
  // read 35th. Vorige reads no count first: the province code of place 2 is
  // read 24th.
  struct Case {
    const char* name;
    std::vector<Step> stappen;
    int nr;
    Plaats plaats;
  } cases[] = {
      {"forward",
       {faal(35), Click("VolgendeButton"), Answer(forms::vbOK), Type("ProvcodeTekst(5)", "DR"), Click("VorigeButton"),
        Click("OKButton")},
       17,
       {"Laagkerk", "DR"}},
      {"back",
       {Click("VolgendeButton"), faal(24), Click("VorigeButton"), Answer(forms::vbOK),
        Type("PlaatsnaamTekst(0)", "Leiden-Noord"), Click("VolgendeButton"), Click("BackButton")},
       2,
       {"Leiden-Noord", "ZH"}},
  };
  for (auto& c : cases) {
    Plaatsen(bestand);
    Toon(std::move(c.stappen));
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het lezen van Plaatsrecord " + std::to_string(c.nr) + "\r" +
                                                      files::Description(files::kDeviceIoError),
                                                  16}}))
        << c.name;
    EXPECT_EQ(Record(c.nr), PlaatsRecord(c.plaats.first, c.plaats.second)) << c.name;
  }
}

// A page filled without the number of places (its read failed) shows no
// places: what is typed into its rows is not taken for new places, and the
// page is filled again.
TEST_F(ToonPlaatsenTest, APageFilledWithoutTheCountSavesNothingTypedIntoIt) {
  Plaatsen({{"Leiden", "ZH"}, {"Delft", "ZH"}});
  files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError);
  Toon({Answer(forms::vbOK), Type("ProvcodeTekst(1)", "UT"), Click("OKButton"), Answer(forms::vbOK),
        Check("the places shown",
              [] {
                auto& lijst = forms::get<ToonPlaatsen>();
                EXPECT_EQ(lijst.PlaatsnrTekst(1).Text(), "3");
                EXPECT_EQ(lijst.ProvcodeTekst(1).Text(), "ZH");
              }),
        Click("BackButton")});
  const std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[0].second, 16);
  EXPECT_EQ(getoond[1], (Melding{"De pagina is niet opgeslagen: het aantal plaatsen kon niet worden gelezen", 48}));
  EXPECT_EQ(Aantal(), 3);
  EXPECT_EQ(Record(3), PlaatsRecord("Delft", "ZH"));
}

// Place numbers from 10000 on would read as presumed places.
TEST_F(ToonPlaatsenTest, NoPlaceIsAddedPastNumber9999) {
  Plaatsen(std::vector<Plaats>(PlaatsMV77::kHoogstePlaatsNr - 1, Plaats{"Plaats", "XX"}));
  ASSERT_TRUE(files::Put(kPlaatsbestand, PlaatsMV77::kHoogstePlaatsNr, PlaatsRecord("Laatste", "").data()).ok());
  Toon({Click("NaarNrButton"), Type("RecordNr", "9999"), Key(forms::vbKeyReturn),
        Check("the page of the last place",
              [] { EXPECT_EQ(forms::get<ToonPlaatsen>().PlaatsnrTekst(0).Text(), "9999"); }),
        Type("PlaatsnaamTekst(1)", "Nieuw"), Click("OKButton"), Answer(forms::vbOK), Click("BackButton")});
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].second, 48);
  EXPECT_NE(getoond[0].first.find("Plaatsrecord 10000 kan niet worden aangemaakt"), std::string::npos);
  EXPECT_EQ(Aantal(), PlaatsMV77::kHoogstePlaatsNr);
}

// Enter and Escape press OK at once and answer what the code box holds;
// F10 empties it first.
TEST_F(ToonPlaatsenTest, TheCodePromptAnswersTheTypedNumber) {
  Plaatsen({{"Kampen", "OV"}, {"Zwolle", "OV"}});
  struct Case {
    const char* name;
    std::vector<Step> stappen;
    int16_t antwoord;
  } cases[] = {
      {"Enter, not checked", {Type("RecordNr", "44"), Key(forms::vbKeyReturn)}, 44},
      {"Escape", {Type("RecordNr", "3"), Key(forms::vbKeyEscape)}, 3},
      {"F10", {Type("RecordNr", "3"), Key(forms::vbKeyF10)}, 0},
      {"nothing typed", {Click("OKButton")}, 0},
      {"beyond the 16-bit range", {Type("RecordNr", "99999"), Key(forms::vbKeyReturn)}, 32767},
      {"checked when left",
       {Type("RecordNr", "3"), Key(forms::vbKeyTab),
        Check("name shown", [] { EXPECT_EQ(forms::get<VraagPlaatsnr>().PlaatsNm.Text(), "Zwolle"); }),
        Click("OKButton")},
       3},
  };
  for (auto& c : cases) {
    HM().BufPltsNr = 0;
    backend.Queue(std::move(c.stappen));
    forms::get<VraagPlaatsnr>().Show(forms::vbModal);
    EXPECT_EQ(HM().BufPltsNr, c.antwoord) << c.name;
    EXPECT_FALSE(forms::isLoaded<VraagPlaatsnr>()) << c.name;
  }
}

// The name prompt answers the code of its last successful lookup, whatever
// the name box holds when OK is pressed.
TEST_F(ToonPlaatsenTest, TheNamePromptAnswersTheLastPlaceFound) {
  Plaatsen({{"Kampen", "OV"}, {"Zwolle", "OV"}});
  struct Case {
    const char* name;
    std::vector<Step> stappen;
    int16_t antwoord;
  } cases[] = {
      {"Enter before any lookup", {Type("PlaatsnaamTekst", "Zwolle"), Key(forms::vbKeyReturn)}, 0},
      {"found, then Escape", {Type("PlaatsnaamTekst", "zwolle"), Key(forms::vbKeyTab), Key(forms::vbKeyEscape)}, 3},
      {"found, then F10",
       {Type("PlaatsnaamTekst", "Kampen"), Key(forms::vbKeyTab), Type("PlaatsnaamTekst", "x"), Key(forms::vbKeyF10)},
       2},
      {"a code typed as the name",
       {Type("PlaatsnaamTekst", "3"), Key(forms::vbKeyTab),
        Check("place shown",
              [] {
                auto& prompt = forms::get<VraagPlaatsnm>();
                EXPECT_EQ(prompt.PlaatsnaamTekst.Text(), "Zwolle");
                EXPECT_EQ(prompt.ProvcodeTekst.Text(), "OV");
              }),
        Click("OKButton")},
       3},
  };
  for (auto& c : cases) {
    HM().BufPltsNr = 0;
    backend.Queue(std::move(c.stappen));
    forms::get<VraagPlaatsnm>().Show(forms::vbModal);
    EXPECT_EQ(HM().BufPltsNr, c.antwoord) << c.name;
    EXPECT_EQ(meldingen(), std::vector<Melding>{}) << c.name;
  }
}

}  // namespace
