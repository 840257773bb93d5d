// The descendant tree: which children the rules follow, repeats,
// exclusions, the limits, and the window it is built in.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/descendants/GenBereken.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenParameters.h"

namespace {

class Boom : public genfam::GenTest {
 protected:
  void opties(int16_t stamouder, int16_t zonen = 5, int16_t dochters = 6) {
    GenParameters& gp = GP();
    gp.StamouderNr = stamouder;
    gp.GenVolgZonen = zonen;
    gp.GenVolgDochters = dochters;
    gp.GenGrensLeeftijd = 15;
    gp.GenMaxGen = 80;
  }
  GenOpbouw bouw() {
    Voortgang stil;
    return BouwGenealogie(stil, maximum);
  }
  // The persons of nodes 1 and up.
  static std::vector<int16_t> nodes() {
    const GenBoom& b = GB();
    return {b.GenPers.begin() + 1, b.GenPers.begin() + b.AantalHoofdpersonen};
  }
  bool maximum = false;
};

TEST(OuderDanGrens, TheDeathDateAgainstTheBirthDatePlusTheLimit) {
  struct Geval {
    int32_t geb, doop, ovl, begr;
    bool ja;
  } gevallen[] = {
      {19000601, 0, 19150602, 0, true},                                     // a day after the fifteenth birthday
      {19000601, 0, 19150601, 0, false},                                    // on the birthday
      {19000601, 0, 19150531, 0, false}, {19000601, 0, 19150701, 0, true},  // a later month
      {19000601, 0, 19160101, 0, true},  {19000601, 0, 19141231, 0, false},
      {19000601, 0, 0, 0, true},          // no death known
      {0, 0, 19100101, 0, true},          // no birth known
      {0, 19000601, 19150531, 0, false},  // the baptism counts when the birth is 0
      {19000601, 0, 0, 19150602, true},   // the burial when the death is 0
      {19000000, 0, 19150000, 0, false},  // missing day and month count as 0
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(OuderDanGrens(g.geb, g.doop, g.ovl, g.begr, 15), g.ja) << g.geb << " " << g.doop << " " << g.ovl;
  }
  EXPECT_TRUE(OuderDanGrens(19000601, 0, 19000602, 0, 0)) << "limit 0: any death after the birth";
}

// One family with a child of every kind, under every pair of rules.
TEST_F(Boom, TheSonsAndDaughtersRules) {
  const int16_t s = fam.Persoon("Stam", "Ouder", "M");
  const int16_t w = fam.Persoon("Vrouw", "Ouder", "V");
  const int16_t zoonKind = fam.Persoon("A", "Ouder", "M");  // a relation with a child
  const int16_t zoonRel = fam.Persoon("B", "Ouder", "M");   // a relation without children
  const int16_t zoon = fam.Persoon("C", "Ouder", "M", {{"GebDatum", "01-06-1900"}, {"OvlDatum", "01-06-1910"}});
  const int16_t dochterKind = fam.Persoon("D", "Ouder", "V");  // married, a child
  const int16_t moeder = fam.Persoon("E", "Ouder", "V");       // no man, a child
  const int16_t dochter = fam.Persoon("F", "Ouder", "V", {{"GebDatum", "01-06-1900"}, {"OvlDatum", "01-06-1910"}});
  const int16_t blanco = fam.Persoon("G", "Ouder", "");
  const int16_t anders = fam.Persoon("H", "Ouder", "Q");
  fam.Relatie(s, w, {}, {zoonKind, zoonRel, zoon, dochterKind, moeder, dochter, blanco, anders});
  const int16_t wa = fam.Persoon("Wa", "Wa", "V");
  const int16_t a1 = fam.Persoon("a1", "Ouder", "M");
  const int16_t wb = fam.Persoon("Wb", "Wb", "V");
  const int16_t md = fam.Persoon("Md", "Md", "M");
  const int16_t d1 = fam.Persoon("d1", "Md", "M");
  const int16_t e1 = fam.Persoon("e1", "Ouder", "V");
  fam.Relatie(zoonKind, wa, {}, {a1});
  fam.Relatie(zoonRel, wb);
  fam.Relatie(md, dochterKind, {}, {d1});
  fam.Relatie(0, moeder, {}, {e1});

  struct Geval {
    int16_t zonen, dochters;
    std::set<int16_t> gevolgd;
  } gevallen[] = {
      {1, 1, {anders}},
      {2, 2, {zoonKind, dochterKind, moeder, anders}},
      {3, 3, {zoonKind, zoonRel, dochterKind, moeder, anders}},
      {5, 4, {zoonKind, zoonRel, zoon, moeder, anders}},
      {5, 6, {zoonKind, zoonRel, zoon, dochterKind, moeder, dochter, blanco, anders}},
      {4, 5, {zoonKind, zoonRel, dochterKind, moeder, blanco, anders}},
      {5, 5, {zoonKind, zoonRel, zoon, dochterKind, moeder, anders}},
      {4, 6, {zoonKind, zoonRel, dochterKind, moeder, dochter, anders}},
  };
  for (const Geval& g : gevallen) {
    opties(s, g.zonen, g.dochters);
    GP().GenMaxGen = 2;
    ASSERT_EQ(bouw(), GenOpbouw::Klaar);
    const std::vector<int16_t> n = nodes();
    EXPECT_EQ(std::set<int16_t>(n.begin(), n.end()), g.gevolgd) << g.zonen << "/" << g.dochters;
  }
  // The sex bits of the last case (A, B, D, E, F, H): no bit for H.
  EXPECT_EQ(GB().GenKenmerk[0], 1 | kGenManBit);
  EXPECT_EQ(GB().GenKenmerk[1], 2 | kGenManBit);
  EXPECT_EQ(GB().GenKenmerk[5], 2 | kGenVrouwBit);
  EXPECT_EQ(GB().GenKenmerk[6], 2);
}

TEST_F(Boom, NumbersWithinTheGenerationAndTheEndMark) {
  const int16_t s = fam.Persoon("Stam", "Aa", "M");
  const int16_t a = fam.Persoon("A", "Aa", "M");
  const int16_t b = fam.Persoon("B", "Aa", "V");
  const int16_t a1 = fam.Persoon("A1", "Aa", "M");
  const int16_t b1 = fam.Persoon("B1", "Bb", "M");
  fam.Relatie(s, 0, {}, {a, b});
  fam.Relatie(a, 0, {}, {a1});
  fam.Relatie(0, b, {}, {b1});
  opties(s);
  GB().GenOuder.fill(99);
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  const GenBoom& g = GB();
  ASSERT_EQ(g.AantalHoofdpersonen, 5);
  EXPECT_EQ(nodes(), (std::vector<int16_t>{a, b, a1, b1}));
  EXPECT_EQ((std::vector<int32_t>(g.GenVolgNr.begin(), g.GenVolgNr.begin() + 5)),
            (std::vector<int32_t>{0, 1, 2, 1, 2}));
  EXPECT_EQ((std::vector<int16_t>(g.GenOuder.begin(), g.GenOuder.begin() + 5)), (std::vector<int16_t>{-1, 0, 0, 1, 2}));
  EXPECT_EQ(g.GenPers[5], 0) << "end mark";
  EXPECT_EQ(g.GenOuder[5], 99) << "beyond the last node nothing is cleared";
  EXPECT_EQ(GP().GenMaxGen, 3);

  // Only the Stamouder's generation: no relation is listed.
  opties(s);
  GP().GenMaxGen = 1;
  HM().PersNr = 55;
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  EXPECT_EQ(g.AantalHoofdpersonen, 1);
  EXPECT_EQ(GP().GenMaxGen, 1);
  EXPECT_EQ(HM().PersNr, 0);
}

TEST_F(Boom, RepeatsAndExclusions) {
  // A child listed twice, and a grandchild of two descendants who married.
  const int16_t s = fam.Persoon("Stam", "Aa", "M");
  const int16_t a = fam.Persoon("A", "Aa", "M");
  const int16_t b = fam.Persoon("B", "Aa", "V");
  const int16_t kleinkind = fam.Persoon("K", "Aa", "V");
  const int16_t achter = fam.Persoon("KK", "Aa", "M");
  fam.Relatie(s, 0, {}, {a, b, a});
  fam.Relatie(a, b, {}, {kleinkind});
  fam.Relatie(0, kleinkind, {}, {achter});
  opties(s);
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  // a, b, a again; the child of a and b under a and again under b.
  EXPECT_EQ(nodes(), (std::vector<int16_t>{a, b, -1, kleinkind, -4, achter}));
  EXPECT_EQ(GB().GenOuder[5], 2);

  GP().GenVolgHerh = -1;
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  // The repeated a (node 3) and the repeated grandchild are followed again,
  // as references.
  EXPECT_EQ(nodes(), (std::vector<int16_t>{a, b, -1, kleinkind, -4, -4, achter, -7, -7}));
  EXPECT_EQ(GB().Persoon(9), achter);

  // b excluded: her node stays, her children are not looked at.
  GP().GenVolgHerh = 0;
  GP().GenRecordNrVolgNiet = {0, 0, b};
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  EXPECT_EQ(nodes(), (std::vector<int16_t>{a, b, -1, kleinkind, -4, achter})) << "the list needs GenUitsluiten";
  GP().GenUitsluiten = -1;
  GP().GenRecordNrVolgNiet = {0, 0, a};
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  EXPECT_EQ(nodes(), (std::vector<int16_t>{a, b, -1, kleinkind, achter}));
  GP().GenRecordNrVolgNiet = {s};
  HM().PersNr = 55;
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  EXPECT_EQ(GB().AantalHoofdpersonen, 1);
  EXPECT_EQ(HM().PersNr, 0) << "an excluded Stamouder lists no relations";
}

// A person recorded as his own child: followed again, every generation
// adds one repeat, but never past the 63 generations the tree can hold.
TEST_F(Boom, GenerationsStayWithinTheirSixBits) {
  const int16_t s = fam.Persoon("Kring", "Aa", "M");
  fam.Relatie(s, 0, {}, {s});
  opties(s);
  GP().GenVolgHerh = -1;
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  const GenBoom& g = GB();
  EXPECT_EQ(g.GenPers[1], s) << "node 0 is not searched for repeats";
  EXPECT_EQ(g.GenPers[2], -1);
  ASSERT_EQ(g.AantalHoofdpersonen, 63);
  EXPECT_EQ(g.GenKenmerk[62], 63 | kGenManBit);
  EXPECT_EQ(GP().GenMaxGen, 63);
}

TEST_F(Boom, TheNodeLimit) {
  const int16_t s = fam.Persoon("Kring", "Aa", "M");
  fam.Relatie(s, 0, {}, {s, s, s, s, s, s, s, s, s, s, s, s, s, s});
  opties(s);
  GP().GenVolgHerh = -1;
  GB().GenPers[kMaxHoofdpersonen] = 77;
  ASSERT_EQ(bouw(), GenOpbouw::Klaar);
  EXPECT_TRUE(maximum);
  EXPECT_EQ(GB().AantalHoofdpersonen, kMaxHoofdpersonen);
  EXPECT_EQ(GB().GenPers[kMaxHoofdpersonen], 77) << "no end mark at the limit";
}

TEST_F(Boom, UnreadableRecords) {
  const int16_t s = fam.Persoon("Stam", "Aa", "M");
  const int16_t a = fam.Persoon("A", "Aa", "M");
  fam.Relatie(s, 0, {}, {a, 900});
  opties(s);
  GB().AantalHoofdpersonen = 7;
  backend.Queue({headless::Answer(forms::vbOK)});
  EXPECT_EQ(bouw(), GenOpbouw::Gestopt);
  EXPECT_NE(HM().PersNr, -1);
  EXPECT_EQ(GP().GenMaxGen, 80) << "kept";
  EXPECT_EQ(GB().AantalHoofdpersonen, 2);

  opties(900);
  backend.Queue({headless::Answer(forms::vbOK)});
  EXPECT_EQ(bouw(), GenOpbouw::GeenStamouder);
  EXPECT_EQ(HM().PersNr, -1);
}

class Venster : public Boom {};

TEST_F(Venster, ACompletedBuildClosesTheWindow) {
  const int16_t s = fam.Persoon("Kring", "Aa", "M");
  fam.Relatie(s, 0, {}, {s, s, s, s, s, s, s, s, s, s, s, s, s, s});
  opties(s);
  GP().GenVolgHerh = -1;
  forms::get<GenBereken>().Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<GenBereken>());
  EXPECT_TRUE(backend.Messages().empty());
  EXPECT_EQ(HM().PersNr, s);
  EXPECT_EQ(GB().AantalHoofdpersonen, kMaxHoofdpersonen);

  // Escape, then Yes: the window stays until a button is pressed.
  backend.Queue({headless::AtDoEvents(3, headless::Key(forms::vbKeyEscape)), headless::Answer(forms::vbYes),
                 headless::Click("OKButton")});
  forms::get<GenBereken>().Show(forms::vbModal);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Opbouw Afbreken ?");
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_FALSE(forms::isLoaded<GenBereken>());

  // A Stamouder that cannot be read closes it at once.
  backend.ClearRecords();
  opties(900);
  backend.Queue({headless::Answer(forms::vbOK)});
  forms::get<GenBereken>().Show(forms::vbModal);
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_FALSE(forms::isLoaded<GenBereken>());
}

}  // namespace
