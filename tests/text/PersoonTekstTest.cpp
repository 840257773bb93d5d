// The information texts of persons and relations over a small data set:
// places 2 Amsterdam, 3 Utrecht; religions RK and a marriage kind with an
// accented name.
#include "support/FamilieTest.h"
#include "text/PersoonTekst.h"
#include "text/RelatieTekst.h"

namespace {

using testsupport::Velden;

// Fixture over the family files in which person and relation numbers come from creation order: the
// texts below show jan as person 2, marie as 3 and anna as 4, and KwOokNummers shows eerste as
// relation 2 and tweede as 3.
class InfoTekstTest : public testsupport::FamilieTest {
 protected:
  void SetUp() override {
    FamilieTest::SetUp();
    // Field values "2" and "3" for places elsewhere in this file rely on this numbering, so the
    // order of these two calls matters.
    ASSERT_EQ(plaats("Amsterdam"), 2);
    ASSERT_EQ(plaats("Utrecht"), 3);
    // Each entry is a two-character code followed by the name, so the code RK is written as
    // Rooms-Katholiek.
    HM().GezNamen[1] = "RKRooms-Katholiek";
    // The name of code HV holds non-ASCII bytes, which RelationBetweenTwoDates expects unchanged
    // in plain output and as entities in HTML output.
    HM().GezNamen[2] = "HVvoorwaarden \xe9\xe9n";
    // Default setting; RelationPhrases and RelationWithThreeEvents set it again before each case.
    HM().HuwData = "2";
  }

  // A man with two wives; the first relation has a civil marriage.
  void maakGezin() {
    // Birth and baptism share a place and a month, as do death and burial, which janTekst expects
    // as the merged forms 12/14-3-1950 and 1/5-2-2010.
    jan = persoon({{"Voornaam", "Jan"},
                   {"Achternaam", "Jansen"},
                   {"Geslacht", "M"},
                   {"GebPlaats", "2"},
                   {"GebDatum", "12-03-1950"},
                   {"DoopPlaats", "2"},
                   {"DoopDatum", "14-03-1950"},
                   {"DoopReligie", "RK"},
                   {"Beroep", "timmerman"},
                   {"OvlPlaats", "3"},
                   {"OvlDatum", "01-02-2010"},
                   {"BegrPlaats", "3"},
                   {"BegrDatum", "05-02-2010"}});
    // A date with only a year is expected as just the year, geb. 1952.
    marie = persoon({{"Voornaam", "Marie"}, {"Achternaam", "de Vries"}, {"Geslacht", "V"}, {"GebDatum", "  -  -1952"}});
    anna = persoon({{"Voornaam", "Anna"}, {"Achternaam", "Bakker"}, {"Geslacht", "V"}});
    eerste = relatie({{"ManNr", std::to_string(jan)},
                      {"VrouwNr", std::to_string(marie)},
                      {"WHuwPlaats", "2"},
                      {"WHuwDatum", "10-05-1975"}});
    // A relation with no events still yields its marker, tr.(2), before the partner.
    tweede = relatie({{"ManNr", std::to_string(jan)}, {"VrouwNr", std::to_string(anna)}});
    // The slot order fixes the sequence marks: eerste becomes tr.(1) and tweede tr.(2).
    wijzigPersoon(jan, {{"Relatie1", std::to_string(eerste)}, {"Relatie2", std::to_string(tweede)}});
    wijzigPersoon(marie, {{"Relatie1", std::to_string(eerste)}});
    wijzigPersoon(anna, {{"Relatie1", std::to_string(tweede)}});
  }

  // Expected text for jan on his own; the tests append partner text to it or use it as marie's
  // partner.
  const std::string janTekst =
      "Jan Jansen(2), geb./ged.Rooms-Katholiek Amsterdam 12/14-3-1950, timmerman, overl./begr. Utrecht 1/5-2-2010";
  // Stay 0 until maakGezin fills them.
  int16_t jan = 0, marie = 0, anna = 0, eerste = 0, tweede = 0;
};

TEST_F(InfoTekstTest, PersonWithTwoRelationsAndTheirPartners) {
  maakGezin();
  // PersInfoTekst is expected to equal the person's text followed by what PartnerTekst gives for
  // that person.
  EXPECT_EQ(PersInfoTekst(jan), janTekst +
                                    ", tr.(1) Amsterdam 10-5-1975  Marie de Vries(3), geb. 1952, tr.(2)  "
                                    "Anna Bakker(4)");
  // From the wife's side: one relation, no sequence mark, the man as partner.
  EXPECT_EQ(PersInfoTekst(marie), "Marie de Vries(3), geb. 1952, tr. Amsterdam 10-5-1975  " + janTekst);
  // With this setting each relation's record number appears in brackets after its marker.
  HM().KwOokNummers = -1;
  EXPECT_EQ(PartnerTekst(jan, 0),
            ", tr.(1) [2] Amsterdam 10-5-1975  Marie de Vries(3), geb. 1952, tr.(2) [3]  "
            "Anna Bakker(4)");
  // marie has one relation, so her marker has no sequence mark.
  EXPECT_EQ(PartnerTekst(marie, 1), ", tr. [2] Amsterdam 10-5-1975  " + janTekst);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(InfoTekstTest, UnreadablePersonRelationAndPartner) {
  maakGezin();
  // Person 40 was never created; the placeholder text is returned and HM().PersNr is still set to
  // 40.
  EXPECT_EQ(PersInfoTekst(40), "<< Geen gegevens gevonden >>");
  EXPECT_EQ(HM().PersNr, 40);
  EXPECT_EQ(PersoonTekst(40), "<< Geen gegevens gevonden >>");
  // Partner and relation text of an unreadable number are empty rather than a placeholder.
  EXPECT_EQ(PartnerTekst(40, 0), "");
  EXPECT_EQ(RelatieTekst(40, 1, 1), "");

  // A relation that cannot be read between two that can: the partners of
  // both others stay listed.
  wijzigPersoon(jan, {{"Relatie1", std::to_string(eerste)}, {"Relatie2", "40"}, {"Relatie3", std::to_string(tweede)}});
  // Sequence marks follow the slot, not the count of listed relations: the relation in slot 3 is
  // written as tr.(3) while slot 2 adds nothing.
  EXPECT_EQ(PartnerTekst(jan, 0),
            ", tr.(1) Amsterdam 10-5-1975  Marie de Vries(3), geb. 1952, tr.(3)  "
            "Anna Bakker(4)");

  // A partner who cannot be read, and a relation without a partner.
  int16_t zonderVrouw = relatie({{"ManNr", std::to_string(jan)}});
  // Person 50 was never created.
  int16_t spookVrouw = relatie({{"ManNr", std::to_string(jan)}, {"VrouwNr", "50"}});
  wijzigPersoon(
      jan, {{"Relatie1", std::to_string(zonderVrouw)}, {"Relatie2", std::to_string(spookVrouw)}, {"Relatie3", "0"}});
  // zonderVrouw in slot 1 adds nothing; spookVrouw in slot 2 gives the marker, the
  // unreadable-person placeholder and a missing-partner note; Relatie3 set to 0 drops tweede from
  // the list.
  EXPECT_EQ(PartnerTekst(jan, 0), ", tr.(2)  << Geen gegevens gevonden >><<Geen partnergegevens gevonden>>");
  // The administration record is no relation.
  wijzigPersoon(jan, {{"Relatie1", "1"}, {"Relatie2", "0"}});
  // Relation 1 is the administration record, so a slot pointing to it yields no text.
  EXPECT_EQ(PartnerTekst(jan, 0), "");
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(InfoTekstTest, PersonTextShortAndSpelledOut) {
  const struct {
    const char* naam;
    Velden velden;
    // The expected text begins with a comma, or is empty when the person has no data.
    const char* tekst;  // after the number in brackets
  } gevallen[] = {
      {"no data at all", {{"Achternaam", "Leeg"}}, ""},
      {"cremation, short form", {{"BegrCrem", "1"}, {"BegrDatum", "03-04-1990"}}, ", crematie 3-4-1990"},
      {"remark on the birth date",
       {{"OpmCode", "8"},
        {"GebPlaats", "2"},
        {"GebDatum", "12-03-1950"},
        {"GebCorr", "C"},
        {"DoopPlaats", "2"},
        {"DoopDatum", "14-03-1950"},
        {"DoopReligie", "RK"}},
       ", geb. Amsterdam ca. 12-3-1950, ged.Rooms-Katholiek Amsterdam 14-3-1950"},
      {"remark, between birth and baptism date",
       {{"OpmCode", "4"},
        {"GebPlaats", "2"},
        {"GebDatum", "12-03-1950"},
        {"GebCorr", "T"},
        {"DoopPlaats", "3"},
        {"DoopDatum", "14-03-1950"}},
       ", geb. Amsterdam tussen 12-3-1950 en Utrecht 14-3-1950"},
      {"remark, between without a baptism date",
       {{"OpmCode", "32"}, {"GebDatum", "12-03-1950"}, {"GebCorr", "T"}, {"DoopPlaats", "3"}},
       ", geb. 12-3-1950, ged. Utrecht"},
      {"remark on the burial place, cremated",
       {{"OpmCode", "512"},
        {"OvlDatum", "01-02-2010"},
        {"BegrPlaats", "10003"},
        {"BegrCrem", "1"},
        {"Beroep", "bakker"}},
       ", bakker, overl. 1-2-2010, crematie verm. Utrecht"},
      {"remark on a death without data", {{"OpmCode", "256"}, {"OvlCorr", "T"}}, ""},
  };
  // Each case makes a new person and then sets the same names, so only the case's fields differ
  // between texts.
  for (const auto& g : gevallen) {
    int16_t nr = persoon(g.velden);
    wijzigPersoon(nr, {{"Voornaam", "Piet"}, {"Achternaam", "Smit"}});
    EXPECT_EQ(PersoonTekst(nr), "Piet Smit(" + std::to_string(nr) + ")" + g.tekst) << g.naam;
    // PersoonTekst leaves the written person's number in HM().PersNr.
    EXPECT_EQ(HM().PersNr, nr);
  }
  // An empty first-name field leaves the blank before the surname.
  int16_t nr = persoon({{"Achternaam", "Smit"}});
  // The blank between first name and surname is written even when the first name is empty.
  EXPECT_EQ(PersoonTekst(nr), " Smit(" + std::to_string(nr) + ")");
}

TEST_F(InfoTekstTest, RelationPhrases) {
  struct Geval {
    const char* naam;
    Velden velden;
    const char* huwData;
    // The text shows volgnr in brackets only when aantal is above 1, as the cases with aantal 1
    // show.
    int16_t volgnr, aantal;
    const char* tekst;
  };
  // Phrases that merge two events begin with a blank, those that list events apart begin with a
  // comma; the negative OpmCode values are the relation remarks.
  const Geval gevallen[] = {
      {"nothing", {}, "2", 1, 1, ", tr."},
      {"nothing, living together", {{"HuwSwPs", "1"}}, "2", 2, 3, ", samenwonend(2)"},
      {"nothing, partnership", {{"HuwSwPs", "2"}}, "2", 1, 1, ", partnerschap"},
      {"remark only", {{"OpmCode", "-32"}}, "2", 1, 1, ", tr.kerk"},
      {"betrothal", {{"OtrPlaats", "2"}, {"OtrDatum", "01-04-1975"}}, "2", 1, 2, ", ondertr.(1) Amsterdam 1-4-1975"},
      {"civil, circa, with kind",
       {{"WHuwPlaats", "2"}, {"WHuwDatum", "10-05-1975"}, {"HuwCorr", "C"}, {"HuwSoort", "HV"}},
       "2",
       2,
       2,
       ", tr.(2)voorwaarden \xe9\xe9n Amsterdam ca. 10-5-1975"},
      {"church",
       {{"KHuwPlaats", "3"}, {"KHuwDatum", "11-05-1975"}, {"Religie", "RK"}},
       "2",
       1,
       1,
       ", tr.kerkRooms-Katholiek Utrecht 11-5-1975"},
      {"divorce", {{"KHuwSch", "1"}, {"KHuwDatum", "  -  -1980"}}, "2", 1, 1, ", sch. 1980"},
      {"betrothal and civil",
       {{"OtrPlaats", "2"}, {"OtrDatum", "01-04-1975"}, {"WHuwPlaats", "2"}, {"WHuwDatum", "10-05-1975"}},
       "2",
       1,
       2,
       " ondertr./tr.(1) Amsterdam 1-4/10-5-1975"},
      {"betrothal and civil, remark on the betrothal",
       {{"OtrPlaats", "2"},
        {"OtrDatum", "01-04-1975"},
        {"WHuwPlaats", "2"},
        {"WHuwDatum", "10-05-1975"},
        {"OpmCode", "-2"}},
       "2",
       1,
       2,
       ", ondertr.(1) Amsterdam 1-4-1975, tr. Amsterdam 10-5-1975"},
      {"betrothal and civil, remark on the kind only",
       {{"OtrPlaats", "2"},
        {"OtrDatum", "01-04-1975"},
        {"WHuwPlaats", "2"},
        {"WHuwDatum", "10-05-1975"},
        {"OpmCode", "-16"}},
       "2",
       1,
       1,
       " ondertr./tr. Amsterdam 1-4/10-5-1975"},
      {"betrothal and church",
       {{"OtrPlaats", "2"}, {"OtrDatum", "01-04-1975"}, {"KHuwPlaats", "2"}, {"KHuwDatum", "11-05-1975"}},
       "2",
       1,
       1,
       " ondertr./tr.kerk Amsterdam 1-4/11-5-1975"},
      {"betrothal and church, remark on the church",
       {{"OtrPlaats", "2"},
        {"OtrDatum", "01-04-1975"},
        {"KHuwPlaats", "2"},
        {"KHuwDatum", "11-05-1975"},
        {"OpmCode", "-64"}},
       "2",
       1,
       1,
       ", ondertr. Amsterdam 1-4-1975, tr.kerk Amsterdam 11-5-1975"},
      {"civil and church, same day",
       {{"WHuwPlaats", "2"},
        {"WHuwDatum", "10-05-1975"},
        {"KHuwPlaats", "2"},
        {"KHuwDatum", "10-05-1975"},
        {"Religie", "RK"}},
       "2",
       1,
       1,
       " tr. en tr.kerkRooms-Katholiek Amsterdam 10-5-1975"},
      {"civil and church, other days",
       {{"WHuwPlaats", "2"}, {"WHuwDatum", "10-05-1975"}, {"KHuwPlaats", "3"}, {"KHuwDatum", "11-05-1975"}},
       "2",
       2,
       2,
       " tr./tr.kerk(2) Amsterdam/Utrecht 10/11-5-1975"},
      {"civil and church, remark on the civil date",
       {{"WHuwPlaats", "2"},
        {"WHuwDatum", "10-05-1975"},
        {"KHuwPlaats", "3"},
        {"KHuwDatum", "11-05-1975"},
        {"OpmCode", "-8"}},
       "2",
       1,
       1,
       ", tr. Amsterdam 10-5-1975, tr.kerk Utrecht 11-5-1975"},
  };
  // HuwData is set before each relation is made so one case's setting never carries into the next.
  for (const auto& g : gevallen) {
    HM().HuwData = g.huwData;
    int16_t nr = relatie(g.velden);
    EXPECT_EQ(RelatieTekst(nr, g.volgnr, g.aantal), g.tekst) << g.naam;
  }
  EXPECT_TRUE(meldingen().empty());
}

// A relation with betrothal, civil and church marriage: the setting HuwData
// and the remarks choose which phrases are written.
TEST_F(InfoTekstTest, RelationWithThreeEvents) {
  const std::string otr = ", ondertr. Amsterdam 1-4-1975";
  const std::string wet = ", tr. Amsterdam 10-5-1975";
  const std::string kerk = ", tr.kerk Utrecht 11-5-1975";
  // Per the table: "0" merges betrothal and civil and omits the church event, "1" merges civil and
  // church and omits the betrothal, "2" and "" list the betrothal first and merge the other two;
  // some remark codes split a merge, as -16 under "0" and -32 under "1", while others leave it, as
  // -64 under "0" and -1 under "1".
  const struct {
    const char* huwData;
    int16_t opmCode;
    std::string tekst;
  } gevallen[] = {
      {"0", 0, " ondertr./tr. Amsterdam 1-4/10-5-1975"},
      {"0", -16, otr + wet},
      {"0", -64, " ondertr./tr. Amsterdam 1-4/10-5-1975"},
      {"1", 0, " tr./tr.kerk Amsterdam/Utrecht 10/11-5-1975"},
      {"1", -32, wet + kerk},
      {"1", -1, " tr./tr.kerk Amsterdam/Utrecht 10/11-5-1975"},
      {"2", 0, otr + ", tr./tr.kerk Amsterdam/Utrecht 10/11-5-1975"},
      {"", 0, otr + ", tr./tr.kerk Amsterdam/Utrecht 10/11-5-1975"},
      {"2", -2, otr + ", tr./tr.kerk Amsterdam/Utrecht 10/11-5-1975"},
      {"2", -64, kerk + ", ondertr./tr. Amsterdam 1-4/10-5-1975"},
      {"2", -66, otr + wet + kerk},
      {"2", -4, otr + wet + kerk},
  };
  for (const auto& g : gevallen) {
    HM().HuwData = g.huwData;
    // Same three events each time, only HuwData and the remark change.
    int16_t nr = relatie({{"OtrPlaats", "2"},
                          {"OtrDatum", "01-04-1975"},
                          {"WHuwPlaats", "2"},
                          {"WHuwDatum", "10-05-1975"},
                          {"KHuwPlaats", "3"},
                          {"KHuwDatum", "11-05-1975"},
                          {"OpmCode", std::to_string(g.opmCode)}});
    EXPECT_EQ(RelatieTekst(nr, 1, 1), g.tekst) << "HuwData " << g.huwData << ", OpmCode " << g.opmCode;
  }
}

TEST_F(InfoTekstTest, RelationBetweenTwoDates) {
  // Correction T with a church date gives the tussen form from the civil to the church event, with
  // no separate church phrase.
  int16_t nr = relatie({{"WHuwPlaats", "2"},
                        {"WHuwDatum", "10-05-1975"},
                        {"HuwCorr", "T"},
                        {"KHuwPlaats", "3"},
                        {"KHuwDatum", "11-06-1975"},
                        {"HuwSoort", "HV"}});
  EXPECT_EQ(RelatieTekst(nr, 1, 2), ", tr.(1)voorwaarden \xe9\xe9n Amsterdam tussen 10-5-1975 en Utrecht 11-6-1975");
  // HTML output writes the non-ASCII bytes of the kind name as entities.
  HM().HtmlUitvoer = -1;
  EXPECT_EQ(RelatieTekst(nr, 1, 1),
            ", tr.voorwaarden &eacute;&eacute;n Amsterdam tussen 10-5-1975 en Utrecht 11-6-1975");
  // Reset so the following expectations use plain output again.
  HM().HtmlUitvoer = 0;

  // A betrothal date without a place gives a phrase with the date only; the remark -64 lists the
  // betrothal apart.
  wijzigRelatie(nr, {{"OtrDatum", "01-04-1975"}, {"OpmCode", "-64"}});
  EXPECT_EQ(RelatieTekst(nr, 2, 2),
            ", ondertr.(2) 1-4-1975, tr.voorwaarden \xe9\xe9n Amsterdam tussen 10-5-1975 en Utrecht 11-6-1975");

  // Without a church date the qualifier is dropped.
  wijzigRelatie(nr, {{"KHuwDatum", "  -  -    "}, {"OtrDatum", "  -  -    "}, {"OpmCode", "0"}});
  // A date of blanks and dashes counts as no date, so the church event keeps only its place and
  // the tussen form is not used.
  EXPECT_EQ(RelatieTekst(nr, 1, 1), " tr.voorwaarden \xe9\xe9n Amsterdam 10-5-1975, tr.kerk Utrecht");
}

TEST_F(InfoTekstTest, NamesBesideAPersonNumberField) {
  maakGezin();
  // Set beforehand so the last check shows PersoonNaam, unlike PersoonTekst, leaves HM().PersNr
  // alone.
  HM().PersNr = 77;
  // Filled with x so each check shows all three outputs are overwritten.
  std::string voor = "x", achter = "x", nr = "x";
  PersoonNaam(marie, voor, achter, nr);
  EXPECT_EQ(voor + "|" + achter + "|" + nr, "Marie|de Vries|3");
  // Number 0 clears all three outputs.
  PersoonNaam(0, voor, achter, nr);
  EXPECT_EQ(voor + "|" + achter + "|" + nr, "||");
  // A person that cannot be read gets question marks for both names while the number is still
  // written.
  PersoonNaam(50, voor, achter, nr);
  EXPECT_EQ(voor + "|" + achter + "|" + nr, "?????|?????|50");
  EXPECT_EQ(HM().PersNr, 77);
}

}  // namespace
