// The family sheets: compact, extended and the F6 form, and their dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/descendants/GezinParameters.h"
#include "reports/descendants/GezinsBlad.h"
#include "support/GoldenText.h"

namespace {

// Leading zeros are dropped and a blank day or month is left out together with its hyphen: "
// -06-1925" gives "6-1925". Dots in the input come out as hyphens.
TEST(GezinDatumTekst, DayMonthYearWithoutZeros) {
  EXPECT_EQ(GezinDatumTekst("05-06-1925"), "5-6-1925");
  EXPECT_EQ(GezinDatumTekst("  -06-1925"), "6-1925");
  EXPECT_EQ(GezinDatumTekst("  -  -1925"), "1925");
  EXPECT_EQ(GezinDatumTekst("  -  -    "), "");
  EXPECT_EQ(GezinDatumTekst("05.06.1925"), "5-6-1925") << "always with hyphens";
}

// Fixture: a head of family with parents, a wife with only a birth month and year, 29 children
// with awkward cases, two married children, and a second relation of the head with an unknown
// partner.
class Gezin : public genfam::GenTest {
 protected:
  void SetUp() override {
    GenTest::SetUp();
    GZ() = GezinParameters{};
    const int16_t amsterdam = fam.Plaats("Amsterdam");
    const int16_t utrecht = fam.Plaats("Utrecht");
    const int16_t opa = fam.Persoon("Hendrik", "Jansen", "M");
    const int16_t oma = fam.Persoon("Aaltje", "Smit", "V");
    hoofd = fam.Persoon("Jan Pieter", "Jansen", "M",
                        {{"GebDatum", "01-02-1900"},
                         {"GebPlaats", rt::CStr(amsterdam)},
                         {"DoopDatum", "04-02-1900"},
                         {"DoopReligie", "RK"},
                         {"OvlDatum", "03-04-1970"},
                         {"BegrDatum", "07-04-1970"},
                         {"BegrPlaats", rt::CStr(utrecht)},
                         {"Beroep", "timmerman"}});
    fam.Relatie(opa, oma, {}, {hoofd});
    const int16_t marie = fam.Persoon("Marie", "de Wit", "V", {{"GebDatum", "  -03-1902"}});
    std::vector<int16_t> kinderen;
    for (int i = 1; i <= 29; ++i) {
      // Odd children are male and even ones female, except child 3, who has no sex; child 4 has no
      // first name and child 5 another surname.
      const std::string geslacht = i == 3 ? "" : i % 2 == 0 ? "V" : "M";
      const std::string voornaam = i == 4 ? "" : "Kind" + std::to_string(i);
      testsupport::FamilieVelden velden;
      // Child 1 has a full birth date but a death with only a year; child 2 has only a baptism
      // date.
      if (i == 1) velden = {{"GebDatum", "05-06-1925"}, {"OvlDatum", "  -  -1990"}};
      if (i == 2) velden = {{"DoopDatum", "06-07-1926"}};
      kinderen.push_back(fam.Persoon(voornaam, i == 5 ? "Anders" : "Jansen", geslacht, velden));
    }
    // The relation is created without children; zetKinderen then spreads all 29 over it and a
    // continuation record.
    relatie = fam.Relatie(hoofd, marie,
                          {{"OtrDatum", "01-04-1921"},
                           {"OtrPlaats", rt::CStr(amsterdam)},
                           {"WHuwDatum", "01-05-1921"},
                           {"WHuwPlaats", rt::CStr(amsterdam)},
                           {"KHuwDatum", "02-05-1921"},
                           {"KHuwPlaats", rt::CStr(utrecht)}},
                          {});
    zetKinderen(relatie, kinderen);
    // The first child married twice, the second once.
    const int16_t p1 = fam.Persoon("Anna", "Bakker", "V");
    const int16_t p2 = fam.Persoon("Betje", "Visser", "V");
    const int16_t p3 = fam.Persoon("Cor", "de Boer", "M");
    fam.Relatie(kinderen[0], p1);
    fam.Relatie(kinderen[0], p2);
    fam.Relatie(p3, kinderen[1]);
    // A second relation of the head with an unknown partner.
    tweede = fam.Relatie(hoofd, 0, {}, {});
    HM().PersNr = hoofd;
    GZ().GezinshoofdNr = hoofd;
    GZ().GezinOokNummers = -1;
    GZ().GezinAantalOpm = 100;
  }

  // Children 1-14 in the relation, 15-29 in its continuation record.
  void zetKinderen(int16_t rel, const std::vector<int16_t>& kinderen) {
    RelatieMV77 r;
    // The continuation record is appended after the last relation record.
    const auto vervolg = static_cast<int16_t>(r.AantalRecords() + 1);
    r.Nieuw(vervolg);
    r.Zet("HuwCorr", "Z");
    // Child index i goes to field Kind(i-13), so index 14 (the 15th child) lands in Kind1 and
    // index 28 in Kind15.
    for (size_t i = 14; i < kinderen.size(); ++i) r.Zet("Kind" + std::to_string(i - 13), rt::CStr(kinderen[i]));
    // Each Schrijf here is preceded by setting the current relation or person number to the record
    // being written.
    HM().RelNr = vervolg;
    r.Schrijf();
    r.Lees(rel);
    for (size_t i = 0; i < 14; ++i) r.Zet("Kind" + std::to_string(i + 1), rt::CStr(kinderen[i]));
    // Kind15 of the main relation holds the negated number of the continuation record instead of a
    // child.
    r.Zet("Kind15", rt::CStr(-vervolg));
    HM().RelNr = rel;
    r.Schrijf();
    PersoonMV77 p;
    for (int16_t kind : kinderen) {
      p.Lees(kind);
      // Each child's Ouders field points back to the relation, matching the children listed in it.
      p.Zet("Ouders", rt::CStr(rel));
      HM().PersNr = kind;
      p.Schrijf();
    }
  }

  // Writes one sheet of the given kind (0 compact, 1 extended, 2 F6 in the tests below) for the
  // relation, with the head as current person, and returns the file.
  std::string blad(int16_t soort, int16_t rel) {
    GZ().GezinSoortUitv = soort;
    HM().RelNr = rel;
    HM().PersNr = hoofd;
    EXPECT_EQ(SchrijfGezinsblad(GezinsbladPad()), SchrijfUitkomst::Klaar);
    return tijdelijk("GEZINTMP.TMP");
  }

  int16_t hoofd = 0;
  int16_t relatie = 0;
  int16_t tweede = 0;
};

TEST_F(Gezin, TheThreeKindsWithTwentyNineChildren) {
  testsupport::ExpectGoldenText(blad(0, relatie), "reports/descendants/golden/gezin_compact.txt");
  testsupport::ExpectGoldenText(blad(1, relatie), "reports/descendants/golden/gezin_uitgebreid.txt");
  testsupport::ExpectGoldenText(blad(2, relatie), "reports/descendants/golden/gezin_f6.txt");
  // After writing, the line width equals Tekstbr again.
  EXPECT_EQ(HM().RegelBreedte, HM().Tekstbr);
}

// The relation with partner 0 and relation number 0 (no relation at all), each in the extended and
// the F6 kind, joined by separator lines into one golden file.
TEST_F(Gezin, AnUnknownPartnerAndNoRelation) {
  GZ().GezinOokNummers = 0;
  testsupport::ExpectGoldenText(
      blad(1, tweede) + "=====\r\n" + blad(2, tweede) + "=====\r\n" + blad(1, 0) + "=====\r\n" + blad(2, 0),
      "reports/descendants/golden/gezin_zonder_partner.txt");
}

// First names that end before the indentation of the person block: Piet ends
// at it, Ida before it. The surname stays one blank after them, with numbers
// off (the surname is then the last word before the indentation) and on.
class KorteVoornamen : public genfam::GenTest {};

TEST_F(KorteVoornamen, KeepOneBlankBeforeTheSurname) {
  GZ() = GezinParameters{};
  GZ().GezinAantalOpm = 100;
  const int16_t piet = fam.Persoon("Piet", "Bakker", "M", {{"GebDatum", "01-02-1900"}});
  const int16_t ida = fam.Persoon("Ida", "Vos", "V", {{"GebDatum", "03-04-1902"}});
  const int16_t jo = fam.Persoon("Jo", "Bakker", "M", {{"GebDatum", "05-06-1925"}});
  const int16_t rel = fam.Relatie(piet, ida, {{"WHuwDatum", "07-08-1924"}}, {jo});
  std::string bladen;
  // Four sheets: numbers off and on, each in compact and extended form, every one followed by a
  // separator line.
  for (const int16_t nummers : {int16_t{0}, int16_t{-1}}) {
    for (const int16_t soort : {int16_t{0}, int16_t{1}}) {
      GZ().GezinOokNummers = nummers;
      GZ().GezinSoortUitv = soort;
      GZ().GezinshoofdNr = piet;
      HM().PersNr = piet;
      HM().RelNr = rel;
      EXPECT_EQ(SchrijfGezinsblad(GezinsbladPad()), SchrijfUitkomst::Klaar);
      bladen += tijdelijk("GEZINTMP.TMP") + "=====\r\n";
    }
  }
  testsupport::ExpectGoldenText(bladen, "reports/descendants/golden/gezin_korte_voornamen.txt");
}

}  // namespace
