// The person record: its relations across the continuation record, names,
// sex and life period.
#include "records/PersoonMV77.h"
#include "settings/IniClass.h"
#include "support/RecordsTest.h"

namespace {

using testsupport::RecordsTest;

// Each test starts from a new person file with only its administration record written in SetUp;
// every write step in these tests is expected to answer -1.
class PersoonTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    ASSERT_EQ(persoon.NieuwAdm(), -1);
  }

  // Appends a person with the given fields and returns its number.
  int16_t voegToe(std::initializer_list<std::pair<const char*, std::string>> velden) {
    // The new number is one past the record count, so persons are numbered in the order they are
    // added, and HM().PersNr names that number before Schrijf writes it.
    auto nr = static_cast<int16_t>(persoon.AantalRecords() + 1);
    EXPECT_EQ(persoon.Nieuw(nr), -1);
    for (const auto& [sleutel, waarde] : velden) persoon.Zet(sleutel, waarde);
    HM().PersNr = nr;
    EXPECT_EQ(persoon.Schrijf(), -1);
    return nr;
  }

  PersoonMV77 persoon;
};

TEST_F(PersoonTest, FiveRelationsUseTheContinuationRecord) {
  int16_t eigenaar = voegToe({{"Achternaam", "Jansen"}, {"Voornaam", "Pieter"}, {"Geslacht", "M"}});
  // This second person only carries relations 3 to 5 of the first: the owner's Relatie3 is then
  // set to minus this record's number, which links to it instead of naming a relation.
  int16_t vervolg =
      voegToe({{"GebCorr", "Z"}, {"GebJaar", "2"}, {"Relatie1", "13"}, {"Relatie2", "14"}, {"Relatie3", "15"}});
  persoon.Lees(eigenaar);
  persoon.Zet("Relatie1", "11");
  persoon.Zet("Relatie2", "12");
  persoon.Zet("Relatie3", std::to_string(-vervolg));
  HM().PersNr = eigenaar;
  persoon.Schrijf();
  expectGolden(kPrs, "persoon_vijf_relaties.golden", 128);

  Huwtab huwtab{};
  // VulHuwtab fills slots 1 to 5 (11, 12 from the owner, 13 to 15 from the linked record), leaves
  // slot 0 at zero and returns 5; it ends with the linked record read, as PersNr and IsVolgRecord
  // show.
  EXPECT_EQ(persoon.VulHuwtab(eigenaar, huwtab), 5);
  EXPECT_EQ(huwtab, (Huwtab{0, 11, 12, 13, 14, 15}));
  EXPECT_EQ(HM().PersNr, vervolg);
  EXPECT_EQ(persoon.IsVolgRecord(), -1);
  // From the person already in the buffer: the same table and the same
  // continuation record read last.
  persoon.Lees(eigenaar);
  huwtab = {};
  EXPECT_EQ(persoon.VulHuwtabGelezen(eigenaar, huwtab), 5);
  EXPECT_EQ(huwtab, (Huwtab{0, 11, 12, 13, 14, 15}));
  EXPECT_EQ(HM().PersNr, vervolg);

  persoon.Lees(eigenaar);
  // AantalHuw counts the same five relations but, unlike VulHuwtab, leaves the owner in the
  // buffer.
  EXPECT_EQ(persoon.AantalHuw(eigenaar), 5);
  EXPECT_EQ(persoon.IsVolgRecord(), 0);  // the person is back in the buffer
  EXPECT_EQ(persoon.VoorNaamTrue(), "Pieter");
  EXPECT_EQ(persoon.AantalRecords(), 3);
}

TEST_F(PersoonTest, AnUnreadableContinuationRecordLeavesTwoRelations) {
  int16_t nr = voegToe({{"Relatie1", "11"}, {"Relatie2", "12"}, {"Relatie3", "-9"}});
  Huwtab huwtab;
  huwtab.fill(7);
  // Record 9 was never written, so only the owner's two relations count: slots 3 to 5 are zeroed
  // while slot 0 keeps its 7, and no message is shown.
  EXPECT_EQ(persoon.VulHuwtab(nr, huwtab), 2);
  EXPECT_EQ(huwtab, (Huwtab{7, 11, 12, 0, 0, 0}));
  persoon.Lees(nr);
  EXPECT_EQ(persoon.AantalHuw(nr), 2);

  Huwtab leeg;
  leeg.fill(7);
  // A person past the end of the file zeroes the whole table, slot 0 included, and counts 0.
  EXPECT_EQ(persoon.VulHuwtab(40, leeg), 0);
  EXPECT_EQ(leeg, (Huwtab{}));
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(PersoonTest, RelationCountAndTableDifferOnAnEmptyFirstSlot) {
  int16_t nr = voegToe({{"Relatie1", "0"}, {"Relatie2", "12"}});
  Huwtab huwtab{};
  // With Relatie1 at 0, VulHuwtab counts 1 relation while AantalHuw counts both slots and gives 2.
  EXPECT_EQ(persoon.VulHuwtab(nr, huwtab), 1);
  EXPECT_EQ(persoon.AantalHuw(nr), 2);
}

TEST_F(PersoonTest, LifePeriodTakesBaptismAndBurialWhenBirthAndDeathAreMissing) {
  struct Geval {
    const char* gebDatum;
    const char* doopDatum;
    const char* ovlDatum;
    const char* begrDatum;
    const char* periode;
  } gevallen[] = {
      {"", "01-01-1850", "", "01-01-1920", "1850-1920"},
      {"  -  -1850", "", "", "", "1850-    "},
      {"", "", "", "", "    -    "},
      {"  -  -1849", "  -  -1850", "  -  -1901", "  -  -1902", "1849-1901"},
      {"  -  -  12", "", "", "", "  12-    "},
  };
  for (const auto& g : gevallen) {
    int16_t nr = voegToe(
        {{"GebDatum", g.gebDatum}, {"DoopDatum", g.doopDatum}, {"OvlDatum", g.ovlDatum}, {"BegrDatum", g.begrDatum}});
    // Written by another instance: the key must not name it, or the new
    // instance's own (empty) buffer would be taken for it.
    HM().BufPersNr = -1;
    PersoonMV77 ander;
    std::string periode;
    ander.Periode(nr, periode);
    EXPECT_EQ(periode, g.periode) << g.gebDatum << g.doopDatum << g.ovlDatum << g.begrDatum;
  }
}

TEST_F(PersoonTest, LifePeriodUsesTheBufferWhenTheKeyNamesThePerson) {
  int16_t nr = voegToe({{"GebJaar", "1850"}});
  std::string periode;
  persoon.Lees(nr);
  persoon.Zet("GebJaar", "1700");  // not written: only the buffer knows it
  // Periode takes the year from the unsaved buffer here, so 1700 is shown, not the stored 1850.
  persoon.Periode(nr, periode);
  EXPECT_EQ(periode, "1700-    ");

  HM().BufPersNr = 5;
  // Number 0 gives blank years, while a person past the file's end gives question marks.
  persoon.Periode(0, periode);
  EXPECT_EQ(periode, "    -    ");
  persoon.Periode(40, periode);
  EXPECT_EQ(periode,
            "????"
            "-????");
}

TEST_F(PersoonTest, NamesAndSex) {
  int16_t man = voegToe({{"Voornaam", "Jan"}, {"Achternaam", "de Vries"}, {"Geslacht", "M"}});
  int16_t vrouw = voegToe({{"Voornaam", "Anna"}, {"Geslacht", "V"}});
  int16_t onbekend = voegToe({});

  struct Geval {
    int16_t nr;
    const char* voornaam;
    const char* achternaam;
    int16_t isMan;
  } gevallen[] = {
      {man, "Jan", "de Vries", 1},
      {vrouw, "Anna", "N.N.", 0},
      {onbekend, "N.N.", "N.N.", -1},
      {0, "", "", -1},
      {40, "", "", -1},
  };
  for (const auto& g : gevallen) {
    std::string voornaam = "x", achternaam = "x";
    // For a stored person a missing name becomes the placeholder passed in; for 0 or a number past
    // the end both names become empty. IsMan answers 1 for M, 0 for V and -1 otherwise.
    persoon.HeleNaam(g.nr, voornaam, achternaam, "N.N.");
    EXPECT_EQ(voornaam, g.voornaam) << g.nr;
    EXPECT_EQ(achternaam, g.achternaam) << g.nr;
    EXPECT_EQ(persoon.IsMan(g.nr), g.isMan) << g.nr;
  }

  persoon.Lees(vrouw);
  EXPECT_EQ(persoon.NaamVoluit(), "Anna ");  // first names alone keep their space
  persoon.Lees(onbekend);
  EXPECT_EQ(persoon.NaamVoluit(), "<onbekend>");
  EXPECT_EQ(persoon.Geslacht(), "O");
}

TEST_F(PersoonTest, SurnameInSortingFormMovesThePrefixesBehind) {
  dir.write("MORIVANT.INI", "[Gebruiker]\r\n");  // the default prefix lists
  IniClass().IniLees();
  struct Geval {
    const char* achternaam;
    const char* sorteernaam;
  } gevallen[] = {
      {"van der Berg", "Berg, van der"},
      {"Jansen", "Jansen"},
      {"Van D\xfcrer", "D\xfcrer, van"},
      {"  de la Rue  ", "Rue, de la"},
  };
  for (const auto& g : gevallen) {
    // AchterNaamVVC trims the blanks around the name and moves each leading prefix behind a comma
    // in lower case, so "Van Dürer" sorts as "Dürer, van".
    persoon.Zet("Achternaam", g.achternaam);
    EXPECT_EQ(persoon.AchterNaamVVC(), g.sorteernaam) << g.achternaam;
  }
}

}  // namespace
