// The descendant genealogy of a small family, per branch and per
// generation, as text and as HTML, against golden files; and the way
// through the tree, repeats, a cancel and a write error.
#include <gtest/gtest.h>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/OptieTeksten.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenMaakTemp.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenealogieSchrijver.h"
#include "support/GoldenText.h"
#include "support/HtmlVerwijzingen.h"
#include "tables/TabelSchrijven.h"

namespace {

using testsupport::FamilieVelden;

// A Voortgang that asks to stop before step n (0: never).
class StopBij : public Voortgang {
 public:
  // n is the step at which Afbreken first says yes. The counter starts at 1, so StopBij(2) lets
  // the first call pass and stops at the second, while n = 0 never matches.
  explicit StopBij(int n) : n_(n) {}
  // Each call counts one step; only the call whose count equals n returns true.
  bool Afbreken() override { return ++stappen_ == n_; }

 private:
  int n_;
  int stappen_ = 0;
};

class GenealogieTest : public genfam::GenTest {
 protected:
  void SetUp() override {
    GenTest::SetUp();
    GenParameters& gp = GP();
    gp.GenVolgZonen = 5;
    gp.GenVolgDochters = 4;
    gp.GenGrensLeeftijd = 15;
    gp.GenMaxGen = 80;
    gp.GenOokOpm = -1;
    gp.GenVerwijzing = -1;
    gp.GenTitelTekst = "Genealogie van Jan Jansen";
    gp.GenMaakTekst = kKwMaakTekst;
    gp.GenCopyrightTekst = CopyrightRegel();
  }

  // Three generations: the Stamouder with his parents, a marriage with
  // banns and civil marriage, a second one ended in divorce; a son who
  // lives together, a daughter married civilly and in church elsewhere, a
  // son whose relations have no partner, a grandson in a registered
  // partnership; remarks for the genealogy and for other reports.
  int16_t familie() {
    // Place numbers are turned into strings because the record fields are set as text.
    const std::string amsterdam = std::to_string(fam.Plaats("Amsterdam"));
    const std::string delft = std::to_string(fam.Plaats("Delft"));
    const int16_t piet = fam.Persoon("Piet", "Jansen", "M", {{"Beroep", "visser"}});
    const int16_t aaf = fam.Persoon("Aaf", "Smit", "V");
    const int16_t jan = fam.Persoon("Jan", "Jansen", "M",
                                    {{"GebDatum", "01-02-1850"},
                                     {"GebPlaats", amsterdam},
                                     {"Beroep", "landbouwer"},
                                     {"OvlDatum", "03-04-1920"},
                                     {"OvlPlaats", delft}});
    // Gives the Stamouder parents joined by a civil marriage, so his entry has parents to name.
    fam.Relatie(piet, aaf, {{"WHuwDatum", "05-05-1849"}}, {jan});
    const int16_t marie = fam.Persoon("Marie", "de Wit", "V", {{"GebDatum", "12-12-1855"}});
    const int16_t kees = fam.Persoon("Kees", "Jansen", "M", {{"GebDatum", "02-01-1876"}, {"GebPlaats", delft}});
    const int16_t anna = fam.Persoon("Anna", "Jansen", "V", {{"GebDatum", "03-03-1878"}});
    fam.Relatie(
        jan, marie,
        {{"OtrDatum", "01-03-1875"}, {"OtrPlaats", amsterdam}, {"WHuwDatum", "20-03-1875"}, {"WHuwPlaats", amsterdam}},
        {kees, anna});
    const int16_t truus = fam.Persoon("Truus", "Bos & Zn", "V");
    const int16_t dirk = fam.Persoon("Dirk", "Jansen", "M", {{"GebDatum", "07-07-1891"}});
    // The second marriage has a church date and the KHuwSch field set, which the golden files show
    // as a divorce.
    fam.Relatie(jan, truus, {{"WHuwDatum", "01-01-1890"}, {"KHuwDatum", "02-02-1900"}, {"KHuwSch", "1"}}, {dirk});
    const int16_t bert = fam.Persoon("Bert", "Kok", "M");
    fam.Relatie(bert, anna, {{"WHuwDatum", "04-04-1900"}, {"KHuwDatum", "05-04-1900"}, {"Religie", "RK"}});
    const int16_t lies = fam.Persoon("Lies", "Vos", "V");
    const int16_t wim = fam.Persoon("Wim", "Jansen", "M", {{"GebDatum", "09-09-1901"}});
    // The number of the cohabiting relation is kept so a relation remark can be attached to it
    // below.
    const int16_t kr = fam.Relatie(kees, lies, {{"HuwSwPs", "1"}}, {wim});
    fam.Relatie(wim, fam.Persoon("Els", "Smit", "V"), {{"HuwSwPs", "2"}, {"WHuwDatum", "06-06-1930"}});
    // A son of the second marriage with two relations that have no partner, the second of a
    // different kind.
    fam.Relatie(dirk, 0);
    fam.Relatie(dirk, 0, {{"HuwSwPs", "2"}});
    // Each remark is given a different set of flags; the texts say where each one is meant to
    // appear, and the golden files check that only those reach this report.
    fam.Opmerking(kees, 0, 4096, 4, {"Kees was molenaar", "in Delft."});
    fam.Opmerking(kees, 0, 4096, 1, {"Alleen in de kwartierstaat."});
    fam.Opmerking(kees, 0, 4, 4, {"(volgens de doopakte)"});
    fam.Opmerking(kees, 0, 2048, 4 | 64, {"Alleen in HTML."});
    // Person 0 with a relation number attaches the remark to the relation; its angle brackets must
    // come out as references in HTML.
    fam.Opmerking(0, kr, -256, 4, {"Zij woonden aan de <Gracht>."});
    return jan;
  }

  // Builds the tree, then writes it, expecting Klaar from both, and returns the report file that
  // was written.
  std::string genealogie(int16_t stamouder) {
    GP().StamouderNr = stamouder;
    Voortgang stil;
    bool maximum = false;
    EXPECT_EQ(BouwGenealogie(stil, maximum), GenOpbouw::Klaar);
    EXPECT_EQ(SchrijfGenealogie(GenRapportPad(), stil), SchrijfUitkomst::Klaar);
    return tijdelijk("GEN_DATA.TMP");
  }

  static void golden(const std::string& naam, const std::string& inhoud) {
    testsupport::ExpectGoldenText(inhoud, "reports/descendants/golden/" + naam);
  }
};

// Four golden files from one family. Each run changes only the options set before it, so the first
// HTML run is still per generation until GenPerGeneratie goes back to 0 for the last one.
TEST_F(GenealogieTest, AFamilyPerBranchAndPerGenerationAsTextAndHtml) {
  const int16_t jan = familie();
  golden("per_tak.txt", genealogie(jan));
  GP().GenPerGeneratie = -1;
  golden("per_generatie.txt", genealogie(jan));
  GP().GenHtmlUitvoer = -1;
  // Characters with a special meaning in HTML, in the introduction, test the escaping of page
  // texts.
  GP().GenInleiding3 = "Bron: <archief> & \"familie\"";
  GP().GenEmailAdres = "jan@voorbeeld.nl";
  GP().GenEmailTekst = "Mail:";
  golden("per_generatie.htm", genealogie(jan));
  GP().GenPerGeneratie = 0;
  golden("per_tak.htm", genealogie(jan));
}

// A separator the DOS program drew (a line of box characters, each a
// reference in HTML) and a link with many "&" are words longer than the
// line: in HTML they are written whole, never cut inside a reference.
TEST_F(GenealogieTest, InHtmlALongWordIsNeverCutInsideAReference) {
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  fam.Relatie(jan, fam.Persoon("Marie", "de Wit", "V"), {}, {fam.Persoon("Kees", "Jansen", "M")});
  // The second remark line is a link with many "&" signs; in HTML each becomes a reference, which
  // makes the word longer than the line.
  fam.Opmerking(jan, 0, 4096, 4, {"streep", "https://www.voorbeeld.nl/zoek?a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8&i=9&j=10"});
  PersoonMV77 persoon;
  ASSERT_TRUE(persoon.Lees(jan));
  // Writes an 80-character separator of one repeated byte into the person's remark record.
  fam.DosRegel(persoon.OpmRecord(), std::string(80, '\xCD'));
  GP().GenHtmlUitvoer = -1;
  const std::string html = genealogie(jan);
  // The separator must come out as references; GebrokenVerwijzing returns an empty string when no
  // reference has been cut in two.
  ASSERT_NE(html.find("&Iacute;"), std::string::npos);
  EXPECT_EQ(testsupport::GebrokenVerwijzing(html), "");
}

TEST_F(GenealogieTest, NumbersWithoutRemarksOrReferences) {
  const int16_t jan = familie();
  GP().GenOokNummers = -1;
  GP().GenOokOpm = 0;
  GP().GenVerwijzing = 0;
  GP().GenTitelTekst = "";
  GP().GenCopyrightTekst = "";
  golden("nummers.txt", genealogie(jan));
}

TEST_F(GenealogieTest, RepeatsPointToTheFirstEntry) {
  // Two descendants married to each other: their child is a node under the
  // first parent and a repeat under the second.
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  const int16_t zoon = fam.Persoon("Kees", "Jansen", "M");
  const int16_t dochter = fam.Persoon("Mien", "Jansen", "V");
  fam.Relatie(jan, 0, {}, {zoon, dochter});
  const int16_t kleinkind = fam.Persoon("Wim", "Jansen", "M");
  fam.Relatie(zoon, dochter, {}, {kleinkind});
  // A follow rule of 6 for daughters follows every daughter, so the grandchild is reached through
  // both parents.
  GP().GenVolgDochters = 6;
  GP().GenCopyrightTekst = "";
  GP().GenMaakTekst = "";
  GP().GenTitelTekst = "";
  golden("herhaling.txt", genealogie(jan));
}

// Numbers are right-aligned: one-digit numbers get one more leading blank than two-digit ones, so
// 1. has 13 blanks before it and 10. has 12.
TEST_F(GenealogieTest, TwentyNineChildrenAreNumberedToTheRight) {
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  const int16_t rel = fam.Relatie(jan, 0);
  Kindtab kinderen{};
  // Slot 0 of the Kindtab stays empty; the children fill slots 1 to 29.
  for (int i = 1; i <= 29; ++i) kinderen[i] = fam.Persoon("Kind" + std::to_string(i), "Jansen", "V");
  ASSERT_EQ(SchrijfKindtab(rel, kinderen), -1);
  GP().GenVolgDochters = 1;
  GP().GenVolgZonen = 2;
  GP().GenCopyrightTekst = "";
  GP().GenMaakTekst = "";
  GP().GenTitelTekst = "";
  const std::string tekst = genealogie(jan);
  EXPECT_NE(tekst.find("\r\n             1. Kind1 Jansen\r\n"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\r\n             9. Kind9 Jansen\r\n            10. Kind10 Jansen\r\n"), std::string::npos);
  // Only the last child in the list ends with a full stop.
  EXPECT_NE(tekst.find("\r\n            29. Kind29 Jansen.\r\n"), std::string::npos) << tekst;
}

TEST_F(GenealogieTest, TheWayThroughTheBranches) {
  // Node parents of a tree: 0 has 1, 2; 1 has 3, 4; 2 has 5; 4 has 6.
  GenBoom& boom = GB();
  // ouders[k] is the parent node of node k, and -1 marks the root.
  const int16_t ouders[] = {-1, 0, 0, 1, 1, 2, 4};
  boom.AantalHoofdpersonen = 7;
  for (int16_t k = 0; k < 7; ++k) boom.GenOuder[k] = ouders[k];
  std::vector<int16_t> volgorde;
  // VolgendeInTak goes depth first, visiting a node's children in index order before its siblings:
  // 0, 1, 3, 4, 6, 2, 5. It returns 0 when nothing follows, which ends the loop.
  for (int16_t k = VolgendeInTak(boom, 0); k > 0; k = VolgendeInTak(boom, k)) volgorde.push_back(k);
  EXPECT_EQ(volgorde, (std::vector<int16_t>{1, 3, 4, 6, 2, 5}));
  // With the root as the only node, nothing follows it.
  boom.AantalHoofdpersonen = 1;
  EXPECT_EQ(VolgendeInTak(boom, 0), 0);
}

TEST_F(GenealogieTest, AStopLeavesNoFootAndAWriteErrorIsReported) {
  const int16_t jan = familie();
  GP().StamouderNr = jan;
  Voortgang stil;
  bool maximum = false;
  ASSERT_EQ(BouwGenealogie(stil, maximum), GenOpbouw::Klaar);
  // A stop at the second progress check leaves a partial file with generation II but no generation
  // III and no closing made-with line.
  StopBij stop(2);
  EXPECT_EQ(SchrijfGenealogie(GenRapportPad(), stop), SchrijfUitkomst::Afgebroken);
  const std::string deel = tijdelijk("GEN_DATA.TMP");
  EXPECT_NE(deel.find("IIa."), std::string::npos);
  EXPECT_EQ(deel.find("IIIa."), std::string::npos);
  EXPECT_EQ(deel.find("Gemaakt met"), std::string::npos);
  // After the stop the output column is back at 0.
  EXPECT_EQ(HM().UitvoerKolom, 0);

  // These three values are set beforehand so the test can see that a failed write leaves them as
  // they were.
  HM().UitvoerNr = 7;
  HM().HangInspr = 3;
  HM().RegelBreedte = 60;
  // Every write to the report file fails as a full disk until Clear is called.
  files::faults::FailOnFile("GEN_DATA.TMP", files::faults::Op::Write, files::kDiskFull);
  // The error box is answered with OK in advance, since it appears during the write.
  backend.AnswerMessage(forms::vbOK);
  EXPECT_EQ(SchrijfGenealogie(GenRapportPad(), stil), SchrijfUitkomst::Fout);
  files::faults::Clear();
  const auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].second, forms::vbCritical);
  // The message starts with this fixed text and a carriage return, followed by further detail.
  EXPECT_EQ(getoond[0].first.rfind("Fout bij het schrijven van de tekst.\r", 0), 0u) << getoond[0].first;
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().UitvoerNr, 7);
  EXPECT_EQ(HM().HangInspr, 3);
  EXPECT_EQ(HM().RegelBreedte, 60);
}

// The writer's window shows no buttons; Escape asks "Opbouw Afbreken ?",
// and after Yes the window waits, with the cancel signal, until it is
// closed.
TEST_F(GenealogieTest, EscapeInTheWriterWindowStopsTheWriting) {
  using namespace headless;
  GP().StamouderNr = familie();
  Voortgang stil;
  bool maximum = false;
  ASSERT_EQ(BouwGenealogie(stil, maximum), GenOpbouw::Klaar);
  // Escape arrives at the first event pass of the writing, and Yes confirms the stop. The check
  // then sees the window still open, without buttons, and a second Escape closes it.
  backend.Queue({AtDoEvents(1, Key(forms::vbKeyEscape)), Answer(forms::vbYes),
                 Check("stopped",
                       [] {
                         const GenMaakTemp& venster = forms::get<GenMaakTemp>();
                         EXPECT_TRUE(venster.Visible());
                         EXPECT_FALSE(venster.OKButton.Visible());
                         EXPECT_FALSE(venster.BackButton.Visible());
                         EXPECT_EQ(HM().PersNr, -1);
                       }),
                 Key(forms::vbKeyEscape)});
  forms::get<GenMaakTemp>().Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<GenMaakTemp>());
  EXPECT_EQ(HM().PersNr, -1);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Opbouw Afbreken ?");
  // A stopped writing run never gets as far as the made-with line.
  EXPECT_EQ(tijdelijk("GEN_DATA.TMP").find("Gemaakt met"), std::string::npos);
}

}  // namespace
