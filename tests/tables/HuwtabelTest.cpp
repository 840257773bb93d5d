// A person's relations written back with their continuation record, ordered,
// changed one at a time, and the relation between two partners found or
// created, on real record files.
#include <array>

#include "support/FamilieTest.h"
#include "support/Golden.h"
#include "tables/Huwtabel.h"
#include "tables/TabelHulp.h"
#include "tables/TabelSchrijven.h"
#include "tables/TabelSorteren.h"
#include "tables/VerplaatsKind.h"

namespace {

using testsupport::Melding;

// The flags expected with the yes/no question; messages are compared as both text and flags.
const int kVraag = forms::vbYesNo + forms::vbQuestion;
const int kLet = forms::vbExclamation;
// The question asked when neither partner's table lists a relation shared with the other.
const char* const kGeenRelatie = "Geen relatie bekend tussen deze partners.\r\nRelatie aanmaken ?";

// Each test builds persons and relations on real record files through the FamilieTest helpers,
// then checks tables, raw record bytes and the messages the user was shown.
class HuwtabelTest : public testsupport::FamilieTest {
 protected:
  // A person with the relations in its record fields (a negative third one
  // refers to a continuation record).
  int16_t metRelaties(int16_t r1, int16_t r2 = 0, int16_t r3 = 0) {
    // Each relation number is passed as text for the person's record field; the number of the
    // person made is returned.
    return persoon(
        {{"Relatie1", std::to_string(r1)}, {"Relatie2", std::to_string(r2)}, {"Relatie3", std::to_string(r3)}});
  }

  // Slot 0 stays 0 in every expected table below, so a person's relations sit in slots 1 to 5.
  Huwtab tabel(int16_t persoonNr) {
    Huwtab huwtab{};
    PersoonMV77().VulHuwtab(persoonNr, huwtab);
    return huwtab;
  }

  // Records are numbered from 1: record 3 of length 128 is bytes 256 to 383.
  static std::string record(const std::string& bestand, int16_t nr, size_t lengte) {
    return bestand.substr((nr - 1) * lengte, lengte);
  }
  std::string persoonRecord(int16_t nr) const { return record(bytes(kPrs), nr, 128); }
};

// The continuation record holds nothing but the marker and relations 3 to 5.
std::string vervolgRecord(int16_t r3, int16_t r4, int16_t r5) {
  // Only the three relation numbers vary; the rest of the pattern is the same fixed record each
  // time.
  return testsupport::GoldenBytes(
      "20*25 20*30 i16:0 i16:0 i16:0 \"Z\" i16:0*6 20 i16:0*3 20 20 20 i16:" + std::to_string(r3) +
      " i16:" + std::to_string(r4) + " i16:" + std::to_string(r5) + " i16:0 20*30 i16:0 i16:0 20 20");
}

// Jan already fills all three record fields, so a fourth relation cannot fit in his own record.
TEST_F(HuwtabelTest, AFourthAndFifthRelationUseAContinuationRecord) {
  int16_t jan = metRelaties(11, 12, 13);
  int16_t buur = persoon({{"Achternaam", "Buur"}});
  Huwtab huwtab = tabel(jan);
  // A return of -1 means the change was made; 0 means it was refused.
  ASSERT_EQ(WijzigHuwtab(14, huwtab, 1), -1);
  HM().PersNr = 0;
  // Writing sets PersNr to the owner, which the check below relies on by clearing it first.
  ASSERT_EQ(SchrijfHuwtab(jan, huwtab), -1);
  EXPECT_EQ(HM().PersNr, jan);

  // Made at the end of the file and counted there; the owner refers to it.
  const int16_t vervolg = buur + 1;
  // Buur was the last record made, so the continuation record lands right after it and the record
  // count grows by one.
  EXPECT_EQ(PersoonMV77().AantalRecords(), vervolg);
  EXPECT_EQ(bytes(kPrs).size(), 128u * vervolg);
  EXPECT_EQ(persoonRecord(vervolg), vervolgRecord(13, 14, 0));
  PersoonMV77 p;
  ASSERT_EQ(p.Lees(jan), -1);
  // Relation 3 now holds the continuation record's number negated: record 5 would read "-5".
  EXPECT_EQ(p.relatie1() + " " + p.relatie2() + " " + p.relatie3(), "11 12 " + std::to_string(-vervolg));
  EXPECT_EQ(tabel(jan), (Huwtab{0, 11, 12, 13, 14, 0}));

  // The fifth reuses it.
  huwtab = tabel(jan);
  ASSERT_EQ(WijzigHuwtab(15, huwtab, 1), -1);
  ASSERT_EQ(SchrijfHuwtab(jan, huwtab), -1);
  EXPECT_EQ(bytes(kPrs).size(), 128u * vervolg);
  EXPECT_EQ(persoonRecord(vervolg), vervolgRecord(13, 14, 15));
  EXPECT_EQ(tabel(jan), (Huwtab{0, 11, 12, 13, 14, 15}));
  // With five relations the table is full, so a sixth is refused with 0.
  EXPECT_EQ(WijzigHuwtab(16, huwtab, 1), 0);
  EXPECT_TRUE(meldingen().empty());
}

// After two removals three relations remain, all of which fit in the owner's record.
TEST_F(HuwtabelTest, ShrinkingLeavesTheContinuationRecordAndGrowingMakesANewOne) {
  int16_t jan = metRelaties(11, 12, 13);
  Huwtab huwtab{0, 11, 12, 13, 14, 15};
  ASSERT_EQ(SchrijfHuwtab(jan, huwtab), -1);
  // Jan is the last record before the write, so the continuation record follows him.
  const int16_t vervolg = jan + 1;

  huwtab = tabel(jan);
  ASSERT_EQ(WijzigHuwtab(14, huwtab, -1), -1);
  ASSERT_EQ(WijzigHuwtab(15, huwtab, -1), -1);
  ASSERT_EQ(SchrijfHuwtab(jan, huwtab), -1);
  PersoonMV77 p;
  ASSERT_EQ(p.Lees(jan), -1);
  EXPECT_EQ(p.relatie3(), "13");
  EXPECT_EQ(persoonRecord(vervolg), vervolgRecord(13, 14, 15));  // unchanged, no longer referred to
  EXPECT_EQ(tabel(jan), (Huwtab{0, 11, 12, 13, 0, 0}));

  // Four relations again: the old continuation record is not reused and a new one is added at
  // vervolg + 1.
  huwtab[4] = 16;
  ASSERT_EQ(SchrijfHuwtab(jan, huwtab), -1);
  EXPECT_EQ(persoonRecord(vervolg + 1), vervolgRecord(13, 16, 0));
  EXPECT_EQ(tabel(jan), (Huwtab{0, 11, 12, 13, 16, 0}));
}

// The written table is also handed back in huwtab; gaps close up and repeats are dropped. In the
// third case, five 21s become one.
TEST_F(HuwtabelTest, TablesAreWrittenWithoutRepeatsOrGaps) {
  const struct {
    Huwtab voor, na;
  } gevallen[] = {
      {{0, 0, 21, 0, 22, 0}, {0, 21, 22, 0, 0, 0}},
      {{0, 21, 22, 21, 23, 0}, {0, 21, 22, 23, 0, 0}},
      {{0, 21, 21, 21, 21, 21}, {0, 21, 0, 0, 0, 0}},
      {{0, 0, 0, 0, 21, 22}, {0, 21, 22, 0, 0, 0}},
  };
  // Each case gets a fresh person, so no case sees another's continuation record.
  for (const auto& g : gevallen) {
    int16_t nr = metRelaties(0);
    Huwtab huwtab = g.voor;
    ASSERT_EQ(SchrijfHuwtab(nr, huwtab), -1);
    EXPECT_EQ(huwtab, g.na);
    EXPECT_EQ(tabel(nr), g.na);
  }
}

// Person 40 lies past the file: the write returns 0 without touching it, though PersNr is still
// set.
TEST_F(HuwtabelTest, AnUnreadableOwnerIsNotWritten) {
  metRelaties(11);
  const std::string voor = bytes(kPrs);
  Huwtab huwtab{0, 11, 12, 13, 14, 0};
  EXPECT_EQ(SchrijfHuwtab(40, huwtab), 0);
  EXPECT_EQ(HM().PersNr, 40);
  EXPECT_EQ(bytes(kPrs), voor);
}

// Direction 1 adds a relation, -1 removes one, and 0 changes nothing.
TEST_F(HuwtabelTest, WijzigHuwtabAddsAndRemovesOneRelation) {
  Huwtab vol{0, 1, 2, 3, 4, 5};
  // The table is full, so the add is refused.
  EXPECT_EQ(WijzigHuwtab(9, vol, 1), 0);
  EXPECT_EQ(vol, (Huwtab{0, 1, 2, 3, 4, 5}));

  Huwtab drie{0, 7, 8, 9, 0, 0};
  // Removing a number that is not there returns 0.
  EXPECT_EQ(WijzigHuwtab(6, drie, -1), 0);
  EXPECT_EQ(WijzigHuwtab(8, drie, 0), 0);
  EXPECT_EQ(drie, (Huwtab{0, 7, 8, 9, 0, 0}));
  EXPECT_EQ(WijzigHuwtab(8, drie, -1), -1);
  EXPECT_EQ(drie, (Huwtab{0, 7, 9, 0, 0, 0}));
  EXPECT_EQ(WijzigHuwtab(7, drie, 1), -1);  // a number already there is added again
  EXPECT_EQ(drie, (Huwtab{0, 7, 9, 7, 0, 0}));
  EXPECT_EQ(WijzigHuwtab(7, drie, -1), -1);  // the first one goes
  EXPECT_EQ(drie, (Huwtab{0, 9, 7, 0, 0, 0}));

  Huwtab gat{0, 0, 5, 0, 0, 0};
  // An add goes into the first empty slot, here slot 1 ahead of the 5.
  EXPECT_EQ(WijzigHuwtab(6, gat, 1), -1);
  EXPECT_EQ(gat, (Huwtab{0, 6, 5, 0, 0, 0}));
}

// Each relation counts a year taken from its dates; a relation or slot with no year counts 0 and
// is sorted first.
TEST_F(HuwtabelTest, RelationsAreOrderedByMarriageDate) {
  int16_t kerk = relatie({{"KHuwDatum", "01-01-1980"}, {"OtrDatum", "01-01-1970"}});
  int16_t wet = relatie({{"WHuwDatum", "  -  -1975"}, {"KHuwDatum", "01-01-1960"}});
  int16_t otr = relatie({{"OtrDatum", "05-06-1990"}});
  int16_t niets = relatie({{"WHuwDatum", "10-05-  00"}});
  // The relation without a year and the empty slot both count 0; of equal
  // values the exchanges decide the order.
  Huwtab huwtab{0, kerk, wet, otr, niets, 0};
  EXPECT_EQ(SorteerHuwtab(2, huwtab, 5), -1);
  EXPECT_EQ(huwtab, (Huwtab{0, niets, 0, wet, kerk, otr}));

  // Only the first `aantal` slots take part.
  huwtab = {0, otr, kerk, wet, 0, 0};
  EXPECT_EQ(SorteerHuwtab(2, huwtab, 2), -1);
  EXPECT_EQ(huwtab, (Huwtab{0, kerk, otr, wet, 0, 0}));
  EXPECT_TRUE(meldingen().empty());
}

// Counts of 0 and 1 return -1 without reading anything; counts outside 0 to 5 are refused with 0.
TEST_F(HuwtabelTest, OrderingRefusesBadCountsAndUnreadableRelations) {
  int16_t a = relatie({{"WHuwDatum", "01-01-1990"}});
  int16_t b = relatie({{"WHuwDatum", "01-01-1980"}});
  // Counts below 2 read nothing, so an unreadable relation does not matter.
  Huwtab huwtab{0, 40, a, 0, 0, 0};
  EXPECT_EQ(SorteerHuwtab(2, huwtab, 1), -1);
  EXPECT_EQ(SorteerHuwtab(2, huwtab, 0), -1);
  EXPECT_EQ(SorteerHuwtab(2, huwtab, 6), 0);
  EXPECT_EQ(SorteerHuwtab(2, huwtab, -1), 0);
  huwtab = {0, a, b, 40, 0, 0};
  // Relation 40 cannot be read, so the sort is refused and the table is left unchanged.
  EXPECT_EQ(SorteerHuwtab(2, huwtab, 3), 0);
  EXPECT_EQ(huwtab, (Huwtab{0, a, b, 40, 0, 0}));
  EXPECT_TRUE(meldingen().empty());
}

// Relation 6 is in both tables, so it is returned without asking the user and nothing is written.
TEST_F(HuwtabelTest, PartnersWhoShareARelationGetItWithoutAQuestion) {
  int16_t jan = metRelaties(5, 6);
  int16_t marie = metRelaties(7, 8, 6);
  const std::string voor = bytes(kPrs) + bytes(kRlt);
  EXPECT_EQ(MaakRelatie(jan, marie), 6);
  EXPECT_EQ(bytes(kPrs) + bytes(kRlt), voor);
  EXPECT_TRUE(meldingen().empty());
  // With no partners given, 0 comes back and nothing is shown.
  EXPECT_EQ(MaakRelatie(0, 0), 0);
  EXPECT_TRUE(meldingen().empty());
}

// Marie has five relations and then drops one, so she has exactly one free slot.
TEST_F(HuwtabelTest, ANewRelationIsListedLastForBothPartners) {
  int16_t bestaand = relatie({});
  int16_t jan = metRelaties(bestaand);
  int16_t marie = persoon({});
  Huwtab vijf{0, 31, 32, 33, 34, 35};
  ASSERT_EQ(SchrijfHuwtab(marie, vijf), -1);  // she has five, but will lose one
  Huwtab vier = tabel(marie);
  ASSERT_EQ(WijzigHuwtab(33, vier, -1), -1);
  ASSERT_EQ(SchrijfHuwtab(marie, vier), -1);

  antwoord(forms::vbYes);
  // The new relation is added as the last record of the relation file. Its man is the first
  // argument and its woman the second.
  const int16_t nieuw = MaakRelatie(jan, marie);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kGeenRelatie, kVraag}}));
  EXPECT_EQ(nieuw, bestaand + 1);
  EXPECT_EQ(RelatieMV77().AantalRecords(), nieuw);
  EXPECT_EQ(tabel(jan), (Huwtab{0, bestaand, nieuw, 0, 0, 0}));
  EXPECT_EQ(tabel(marie), (Huwtab{0, 31, 32, 34, 35, nieuw}));
  RelatieMV77 r;
  ASSERT_EQ(r.Lees(nieuw), -1);
  EXPECT_EQ(r.ManNr(), jan);
  EXPECT_EQ(r.VrouwNr(), marie);
}

// A partner given as 0 is stored as man 0 in the new relation.
TEST_F(HuwtabelTest, APartnerGivenAloneGetsANewRelationOfTheirOwn) {
  int16_t marie = metRelaties(5);
  antwoord(forms::vbYes);
  const int16_t nieuw = MaakRelatie(0, marie);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kGeenRelatie, kVraag}}));
  EXPECT_EQ(tabel(marie), (Huwtab{0, 5, nieuw, 0, 0, 0}));
  RelatieMV77 r;
  ASSERT_EQ(r.Lees(nieuw), -1);
  EXPECT_EQ(r.ManNr(), 0);
  EXPECT_EQ(r.VrouwNr(), marie);

  // A number past the person file is not read and not linked.
  antwoord(forms::vbYes);
  // Person 40 is past the file, so the new relation records man 0 and only Marie's table lists it.
  const int16_t tweede = MaakRelatie(40, marie);
  EXPECT_EQ(tabel(marie), (Huwtab{0, 5, nieuw, tweede, 0, 0}));
  ASSERT_EQ(r.Lees(tweede), -1);
  EXPECT_EQ(r.ManNr(), 0);
  meldingen();
}

// A refusal returns 0. A full partner is named by role: the first argument is the man and the
// second the woman. Either way nothing is written.
TEST_F(HuwtabelTest, NoNewRelationWhenRefusedOrAPartnerHasFive) {
  int16_t jan = metRelaties(5);
  int16_t vol = persoon({});
  Huwtab vijf{0, 31, 32, 33, 34, 35};
  ASSERT_EQ(SchrijfHuwtab(vol, vijf), -1);
  const std::string voor = bytes(kPrs) + bytes(kRlt);

  antwoord(forms::vbNo);
  EXPECT_EQ(MaakRelatie(jan, vol), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kGeenRelatie, kVraag}}));

  antwoord(forms::vbYes);
  antwoord(forms::vbOK);
  EXPECT_EQ(MaakRelatie(vol, jan), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kGeenRelatie, kVraag}, {"De Man heeft al 5 Relaties", kLet}}));

  antwoord(forms::vbYes);
  antwoord(forms::vbOK);
  EXPECT_EQ(MaakRelatie(jan, vol), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kGeenRelatie, kVraag}, {"De Vrouw heeft al 5 Relaties", kLet}}));
  EXPECT_EQ(bytes(kPrs) + bytes(kRlt), voor);
}

// Relation 3 at -40 points to continuation record 40, which does not exist; the read error names
// 40 and the call returns 0.
TEST_F(HuwtabelTest, AnUnreadableContinuationRecordIsReported) {
  int16_t jan = metRelaties(5, 6, -40);
  int16_t marie = metRelaties(7);
  antwoord(forms::vbOK);
  EXPECT_EQ(MaakRelatie(jan, marie), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het lezen van Persoon 40", kLet}}));
}

}  // namespace

namespace {

// Moving one entry by hand: it leaves its slot, the later ones close up,
// and it goes in at the new slot (beyond the last: last).
TEST(Verschuif, MovesOneEntryAndKeepsTheOthersInOrder) {
  // Van and naar are 1-based slots in a table of three entries.
  struct Geval {
    int van, naar;
    std::array<int16_t, 6> verwacht;
  };
  // A, B, C = 11, 12, 13
  const Geval gevallen[] = {
      {3, 1, {0, 13, 11, 12, 0, 0}}, {1, 5, {0, 12, 13, 11, 0, 0}}, {2, 2, {0, 11, 12, 13, 0, 0}},
      {1, 3, {0, 12, 13, 11, 0, 0}}, {3, 3, {0, 11, 12, 13, 0, 0}},
  };
  for (const Geval& g : gevallen) {
    std::array<int16_t, 6> tabel{0, 11, 12, 13, 0, 0};
    // From 1 to 5: 11 leaves, 12 and 13 close up, and 5 lies past the last slot, 3, so 11 goes
    // into slot 3.
    Verschuif(tabel, g.van, 3, g.naar);
    EXPECT_EQ(tabel, g.verwacht) << g.van << " to " << g.naar;
  }
}

}  // namespace
