// Finding a person: F2 in a person-number field, and the search by name with
// the confirmation window, over the small test set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse/OKPersoon.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerToetsen.h"
#include "platform/forms/Keys.h"
#include "platform/headless/Steps.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

// kVraag is the Yes/No question asked after each rejected candidate; kNietGevonden ends a search
// whose candidates have run out.
constexpr int kVraag = forms::vbYesNo + forms::vbQuestion;
const Melding kVerder{"Verder Zoeken ?", kVraag};
const Melding kNietGevonden{"Persoon niet gevonden", forms::vbExclamation};

class ZoekPersoonTest : public testsupport::ProefSetTest {
 protected:
  // A check that the confirmation window shows person nr with that name.
  static Step toont(const std::string& nr, const std::string& naam) {
    // The check runs only when the queue reaches it, so the confirmation window is open. Focus on
    // NeeButton means a bare Return rejects the candidate.
    return Check("OKPersoon " + nr, [=] {
      auto& venster = forms::get<OKPersoon>();
      EXPECT_EQ(headless::ActiveWindow().Name(), "OKPersoon");
      EXPECT_EQ(venster.Caption(), "Zoek Persoon op Naam");
      EXPECT_EQ(venster.PNr.Caption(), nr);
      EXPECT_EQ(venster.Naam.Caption(), naam);
      EXPECT_TRUE(venster.NeeButton.HasFocus());
    });
  }

  // The steps are queued first because ZoekPersoonOpNaam blocks in its modal windows and consumes
  // them. The names are then kept as the call leaves them, so 'anna' and ' VISSER ' come back as
  // 'Anna' and 'Visser'.
  int16_t zoek(std::string voornaam, std::string achternaam, const std::string& geslacht, std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    int16_t nr = ZoekPersoonOpNaam(voornaam, achternaam, geslacht);
    gevonden = {voornaam, achternaam};
    return nr;
  }

  std::pair<std::string, std::string> gevonden;
};

// Row 3 of the picker, which starts at person 2, is person 5. Its number replaces the field text,
// HM().PersNr is set and actie becomes kActieGeen.
TEST_F(ZoekPersoonTest, F2InAPersonNumberFieldPutsTheChosenNumberIn) {
  int16_t key = forms::vbKeyF2;
  std::string tekst = "oud";
  int16_t actie = 99;
  backend.Queue(Click("RecordNrPrs(3)"));
  VerwerkToets(key, tekst, actie, 0, kPersoonNrVeld);
  EXPECT_EQ(tekst, "5");
  EXPECT_EQ(HM().PersNr, 5);
  EXPECT_EQ(actie, kActieGeen);

  // Leaving the picker with Terug keeps the field text but resets HM().PersNr and HM().FilterAan
  // to 0.
  backend.Queue(Click("BackButton"));
  VerwerkToets(key, tekst, actie, 0, kPersoonNrVeld);
  EXPECT_EQ(tekst, "5");
  EXPECT_EQ(HM().PersNr, 0);
  EXPECT_EQ(HM().FilterAan, 0);
}

// Return answers Nee on person 5, and Yes to the question shows the next match, person 8. Alt with
// the J key, reached by its offset from vbKeyA, takes it.
TEST_F(ZoekPersoonTest, TwoCandidatesAndTheSecondIsTaken) {
  int16_t nr =
      zoek("anna", " VISSER ", "*",
           {toont("5", "Anna Visser"),
            Check("the information",
                  [] { EXPECT_EQ(forms::get<OKPersoon>().InfoTekst.Text().rfind("Anna Visser(5)", 0), 0u); }),
            Key(forms::vbKeyReturn),  // Nee holds the focus
            Answer(forms::vbYes), toont("8", "Anna Visser"), Key(forms::vbKeyA + ('J' - 'A'), forms::vbAltMask)});
  EXPECT_EQ(nr, 8);
  EXPECT_EQ(gevonden, (std::pair<std::string, std::string>{"Anna", "Visser"}));
  EXPECT_EQ(meldingen(), (std::vector<Melding>{kVerder}));
  EXPECT_EQ(HM().PersNr, 8);
}

TEST_F(ZoekPersoonTest, AConfirmedPersonWithRelationsIsTakenThoughItsTextReadOthers) {
  // Hendrik's text reads his continuation record and his partner.
  EXPECT_EQ(zoek("Hendrik", "Visser", "M", {Click("JaButton")}), 9);
  EXPECT_EQ(HM().PersNr, 9);
  // The close box counts as a confirmation.
  EXPECT_EQ(zoek("Hendrik", "", "*", {CloseBox()}), 9);
}

// Each expected number is checked, rejected with Nee, and the search is continued with Yes; when
// none is left, OK dismisses the not-found notice and the result is 0. First names compare without
// case: 'jan' finds only 2, 'jan*' also finds 13, and sex V with 'Jan*' leaves 13 alone.
TEST_F(ZoekPersoonTest, WhichPersonsAreOffered) {
  struct Geval {
    const char* voornaam;
    const char* achternaam;
    const char* geslacht;
    std::vector<std::string> nummers;
  } gevallen[] = {
      {"jan*", "", "*", {"2", "13"}},
      {"jan", "", "*", {"2"}},
      {"Jan*", "", "V", {"13"}},
      {"Jan *", "Jansen", "*", {"2"}},
      {"*", "Jansen", "V", {"11", "15"}},
      {"*", "Kok", "*", {"23"}},
      {"*", "Kok", "M", {}},
      {"", "de*", "*", {"4", "12", "18", "19"}},
      {"Pieter", "Jansen", "V", {}},
  };
  for (const Geval& g : gevallen) {
    std::vector<Step> stappen;
    for (const std::string& nr : g.nummers) {
      stappen.push_back(Check(nr, [nr] { EXPECT_EQ(forms::get<OKPersoon>().PNr.Caption(), nr); }));
      stappen.push_back(Click("NeeButton"));
      stappen.push_back(Answer(forms::vbYes));
    }
    stappen.push_back(Answer(forms::vbOK));
    EXPECT_EQ(zoek(g.voornaam, g.achternaam, g.geslacht, stappen), 0) << g.voornaam;
    // The messages expected are one question per rejected candidate, then the notice.
    std::vector<Melding> verwacht(g.nummers.size(), kVerder);
    verwacht.push_back(kNietGevonden);
    EXPECT_EQ(meldingen(), verwacht) << g.voornaam << " " << g.achternaam;
  }
}

// The names typed are looked for as a save would store them: "ã" and the
// tilde as the small tilde (\230) that the stored tilde reads as, a curly
// apostrophe as the straight one.
TEST_F(ZoekPersoonTest, TheNamesAreLookedForAsStored) {
  // The added person's number is kept as text, as the window's PNr caption shows it.
  const std::string nr =
      std::to_string(proef::VoegPersoonToe({{"Voornaam", "Jo\xE3o"}, {"Achternaam", "d\x92Oliveira"}}));
  const struct {
    const char* voornaam;
    const char* achternaam;
  } gevallen[] = {{"jo~ao", "D'OLIVEIRA"}, {"JO\xC3O*", ""}, {"", "d\x91oliveira"}};
  for (const auto& g : gevallen) {
    EXPECT_EQ(zoek(g.voornaam, g.achternaam, "*", {toont(nr, "Jo\230ao d'Oliveira"), Click("JaButton")}), std::stoi(nr))
        << g.voornaam << " " << g.achternaam;
  }
}

TEST_F(ZoekPersoonTest, NoSearchWithoutNamesAndNoFurtherSearchOnNo) {
  // Names that are blank after trimming start no search and raise no message.
  EXPECT_EQ(zoek("  ", "", "*", {}), 0);
  EXPECT_TRUE(meldingen().empty());
  // Escape rejects like Nee, and No to the question stops the search without the not-found notice.
  EXPECT_EQ(zoek("Anna", "Visser", "*", {Key(forms::vbKeyEscape), Answer(forms::vbNo)}), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{kVerder}));
  EXPECT_EQ(gevonden, (std::pair<std::string, std::string>{"Anna", "Visser"}));

  files::CloseAll();
  // On an empty set even '*' finds nothing, and only the notice appears.
  proef::OpenLegeSet();
  EXPECT_EQ(zoek("*", "", "*", {Answer(forms::vbOK)}), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{kNietGevonden}));
}

TEST_F(ZoekPersoonTest, TheNameLineShowsWhatIsThere) {
  struct Geval {
    const char* voornaam;
    const char* achternaam;
    const char* naam;
  } gevallen[] = {{" Jan ", "Jansen", "Jan Jansen"}, {"", "Jansen", "Jansen"}, {"Jan", " ", "Jan"}};
  for (const Geval& g : gevallen) {
    // BevestigPersoon answers -1 when confirmed. The name line joins the trimmed names with one
    // blank, and only when both are present.
    backend.Queue({toont("2", g.naam), Click("JaButton")});
    EXPECT_EQ(BevestigPersoon(2, g.voornaam, g.achternaam), -1);
  }
  backend.Queue(Key(forms::vbKeyEscape));
  // Escape answers 0, clears HM().PersNr and leaves the first name in HM().FilterVoorNm.
  EXPECT_EQ(BevestigPersoon(2, "Jan", "Jansen"), 0);
  EXPECT_EQ(HM().PersNr, 0);
  EXPECT_EQ(HM().FilterVoorNm, "Jan");
}

}  // namespace
