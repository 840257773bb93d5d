// The person picker over the small test set: pages, parent jumps, the name
// filter, the go-to-number prompt, the information window, and what it
// leaves in the shared variables.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "browse/PersInfoForm.h"
#include "browse/VraagFilter.h"
#include "browse/ZoekPersoon.h"
#include "browse/ZoekPrs.h"
#include "platform/headless/Steps.h"
#include "repair/VraagPersRecord.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

// The rows shown, by their numbers; "10x" for a row whose number button is
// disabled (a continuation record).
std::vector<std::string> Rijen() {
  // Walks all kRijen number buttons and skips the hidden ones, which are the rows past the end of
  // the list.
  auto& picker = forms::get<ZoekPrs>();
  std::vector<std::string> rijen;
  for (int i = 0; i < ZoekPrs::kRijen; ++i) {
    const auto& knop = picker.RecordNrPrs(i);
    if (knop.Visible()) rijen.push_back(knop.Caption() + (knop.Enabled() ? "" : "x"));
  }
  return rijen;
}

// Rows van to tot of the unfiltered list of the test set.
std::vector<std::string> Nummers(int van, int tot) {
  std::vector<std::string> nummers;
  for (int nr = van; nr <= tot; ++nr) {
    // Assumes the unfiltered list runs in number order with no gaps, so only the continuation
    // record needs its mark.
    nummers.push_back(std::to_string(nr) + (nr == proef::kPersoonVervolg ? "x" : ""));
  }
  return nummers;
}

class ZoekPrsTest : public testsupport::ProefSetTest {
 protected:
  // Runs the picker with the steps; answers what ZoekPersoon returned.
  int32_t zoek(std::vector<Step> stappen) {
    // The steps are queued before the call because ZoekPersoon shows the picker modally and
    // returns only after the steps have closed it.
    backend.Queue(std::move(stappen));
    return ZoekPersoon();
  }
};

TEST_F(ZoekPrsTest, PagesForwardAndBackAndAContinuationRecordCannotBeChosen) {
  // The picker must leave this RelNr as it found it.
  HM().RelNr = 77;
  // The first page holds 15 rows, persons 2 to 16. Row 8 is then person 10, the continuation
  // record, whose info button is disabled and whose name and parent columns are hidden.
  std::vector<std::string> eerste = Nummers(2, 16);
  int32_t gekozen = zoek({
      Check("first page",
            [&] {
              auto& picker = forms::get<ZoekPrs>();
              EXPECT_EQ(picker.Caption(), "Zoek Persoon");
              EXPECT_EQ(Rijen(), eerste);
              EXPECT_FALSE(picker.Vorige.Enabled());
              EXPECT_TRUE(picker.Volgende.Enabled());
              EXPECT_TRUE(picker.FilterButton.HasFocus());
              EXPECT_EQ(picker.VoorNmPrs(0).Caption(), "Jan");
              EXPECT_EQ(picker.AchterNmPrs(0).Caption(), "Jansen");
              EXPECT_EQ(picker.Periode(0).Caption(), "1901-1970");
              EXPECT_EQ(picker.Periode(4).Caption(), "1905-    ");
              EXPECT_EQ(picker.NaarPa(0).Caption(), "3");
              EXPECT_EQ(picker.NaarMa(0).Caption(), "4");
              EXPECT_FALSE(picker.NaarPa(1).Visible());  // no parents
              EXPECT_FALSE(picker.NaarPa(6).Visible());  // a mother only
              EXPECT_EQ(picker.NaarMa(6).Caption(), "7");
              EXPECT_FALSE(picker.InfoPersoon(8).Enabled());
              EXPECT_FALSE(picker.VoorNmPrs(8).Visible());
              EXPECT_FALSE(picker.NaarMa(8).Visible());
            }),
      Click("Volgende"),
      Check("last page",
            [] {
              auto& picker = forms::get<ZoekPrs>();
              // Persons 17 to 23 fill seven rows, so row 7 onwards is hidden and Volgende is off.
              EXPECT_EQ(Rijen(), Nummers(17, 23));
              EXPECT_FALSE(picker.InfoPersoon(7).Visible());
              EXPECT_TRUE(picker.Vorige.Enabled());
              EXPECT_FALSE(picker.Volgende.Enabled());
            }),
      Click("Vorige"),
      Check("first page again", [&] { EXPECT_EQ(Rijen(), eerste); }),
      Click("RecordNrPrs(2)"),
  });
  // Row 2 of the first page is person 4, which becomes both the answer and HM().PersNr.
  EXPECT_EQ(gekozen, 4);
  EXPECT_EQ(HM().PersNr, 4);
  EXPECT_EQ(HM().RelNr, 77);
  EXPECT_FALSE(forms::isLoaded<ZoekPrs>());
}

TEST_F(ZoekPrsTest, AParentJumpStartsTheListAtTheParent) {
  // The father of person 2 is 3, so the list restarts at 3. Row 5 is then person 8, whose mother 7
  // starts the next list, 7 to 21.
  int32_t gekozen = zoek({Click("NaarPa(0)"), Check("from the father", [] { EXPECT_EQ(Rijen(), Nummers(3, 17)); }),
                          Click("NaarMa(5)"), Check("from the mother", [] { EXPECT_EQ(Rijen(), Nummers(7, 21)); }),
                          Key(forms::vbKeyEscape)});
  // Escape chooses nobody: the answer is 0 and HM().PersNr is set to -1.
  EXPECT_EQ(gekozen, 0);
  EXPECT_EQ(HM().PersNr, -1);
}

TEST_F(ZoekPrsTest, TerugAndTheCloseBoxChooseNobody) {
  // Terug after paging answers 0 and sets HM().PersNr to -1, while the close box leaves it at 0.
  EXPECT_EQ(zoek({Click("Volgende"), Click("BackButton")}), 0);
  EXPECT_EQ(HM().PersNr, -1);
  // The close box leaves no page position behind that would pass for a choice.
  EXPECT_EQ(zoek({Click("Volgende"), CloseBox()}), 0);
  EXPECT_EQ(HM().PersNr, 0);
}

TEST_F(ZoekPrsTest, TheFilterOnASurnameListsOnlyThoseAndSwitchesOffAgain) {
  HM().RelNr = 5;
  // Six Jansens fit on one page, so Volgende is off. The parent columns and their header are
  // hidden while the filter is on, and HM().FilterAan reads -1.
  int32_t gekozen = zoek({
      Click("FilterButton"),
      Check("the filter dialog",
            [] {
              auto& filter = headless::ActiveWindow();
              EXPECT_EQ(filter.Caption(), "Zoek Persoon - Filter op Naam");
              EXPECT_EQ(Find("VoorNm").Parent().Name(), "VraagFilter");
              EXPECT_TRUE(Find("VoorNm").HasFocus());
            }),
      Type("AchterNm", "Jansen"),
      Key(forms::vbKeyReturn),
      Check("filtered",
            [] {
              auto& picker = forms::get<ZoekPrs>();
              EXPECT_EQ(picker.FilterButton.Caption(), "Filter Uit");
              EXPECT_EQ(Rijen(), (std::vector<std::string>{"2", "3", "6", "11", "15", "20"}));
              EXPECT_FALSE(picker.VaderLabel.Visible());
              EXPECT_FALSE(picker.NaarPa(0).Visible());
              EXPECT_FALSE(picker.Volgende.Enabled());
              EXPECT_EQ(HM().FilterAchterNm, "Jansen");
              EXPECT_EQ(HM().FilterAan, -1);
            }),
      Click("FilterButton"),
      Check("unfiltered from where the walk stopped",
            [] {
              auto& picker = forms::get<ZoekPrs>();
              // Switching the filter off clears HM().FilterAchterNm and shows the parent columns
              // again; the list is back at persons 2 to 16.
              EXPECT_EQ(picker.FilterButton.Caption(), "Start Filter");
              EXPECT_TRUE(picker.VaderLabel.Visible());
              EXPECT_EQ(Rijen(), Nummers(2, 16));
              EXPECT_EQ(HM().FilterAchterNm, "");
            }),
      Click("RecordNrPrs(0)"),
  });
  // The choice switches the filter flag off again and leaves RelNr untouched.
  EXPECT_EQ(gekozen, 2);
  EXPECT_EQ(HM().FilterAan, 0);
  EXPECT_EQ(HM().RelNr, 5);
}

TEST_F(ZoekPrsTest, NaarNrStartsAtAValidNumberAndKeepsThePageWhenCancelled) {
  // Typing 10 is refused with a notice because it is the continuation record, and the prompt stays
  // open for another number. Typing 20 starts the list there with four rows, and row 1 is 21.
  int32_t gekozen = zoek({
      Click("NaarNr"),
      Check("the prompt",
            [] {
              EXPECT_EQ(headless::ActiveWindow().Name(), "VraagPersRecord");
              EXPECT_EQ(headless::ActiveWindow().Caption(), "Ga naar Persoonsrecord");
            }),
      Type("RecordNr", "10"),
      Click("OKButton"),
      Answer(forms::vbOK),  // a continuation record is refused
      Type("RecordNr", "20"),
      Click("OKButton"),
      Check("from 20", [] { EXPECT_EQ(Rijen(), Nummers(20, 23)); }),
      Click("NaarNr"),
      Key(forms::vbKeyEscape),
      Check("the same page", [] { EXPECT_EQ(Rijen(), Nummers(20, 23)); }),
      Click("RecordNrPrs(1)"),
  });
  EXPECT_EQ(gekozen, 21);
  // Only the refusal of 10 raised a notice.
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Record is een vervolgrecord", forms::vbExclamation}}));
}

TEST_F(ZoekPrsTest, TheInformationWindowLeavesTheCursorOnItsPerson) {
  HM().RelNr = 3;
  // InfoPersoon(7) on the first page is person 9, and closing that window moves HM().PersNr to 9.
  // Volgende then lists from the row after it, 10 to 23, where InfoPersoon(1) and RecordNrPrs(1)
  // are both person 11.
  int32_t gekozen = zoek({
      Click("InfoPersoon(7)"),
      Check("the information",
            [] {
              auto& info = forms::get<PersInfoForm>();
              EXPECT_EQ(headless::ActiveWindow().Name(), "PersInfoForm");
              EXPECT_EQ(info.Caption(), "Info Persoon");
              EXPECT_EQ(info.PNr.Caption(), "9");
              EXPECT_EQ(info.InfoTekst.Text().rfind("Hendrik Visser(9)", 0), 0u) << info.InfoTekst.Text();
              EXPECT_TRUE(info.OKButton.HasFocus());
            }),
      Key(forms::vbKeyEscape),
      Check("the cursor", [] { EXPECT_EQ(HM().PersNr, 9); }),
      Click("Volgende"),
      Check("after the person shown", [] { EXPECT_EQ(Rijen(), Nummers(10, 23)); }),
      Click("InfoPersoon(1)"),
      Key(forms::vbKeyReturn),
      Check("OK closes it as well", [] { EXPECT_FALSE(forms::isLoaded<PersInfoForm>()); }),
      Click("RecordNrPrs(1)"),
  });
  EXPECT_EQ(gekozen, 11);
  // Neither the info window nor the choice changes RelNr.
  EXPECT_EQ(HM().RelNr, 3);
}

// The go-to-number prompt exists once: F2 in it does not open a second
// picker, and a picker opened from it cannot show it again.
TEST_F(ZoekPrsTest, ThePickerAndItsPromptNeverOpenTwice) {
  // F2 inside the prompt opened from the picker is ignored. OK with 5 restarts the list at 5, so
  // row 0 is the answer.
  int32_t gekozen = zoek({
      Click("NaarNr"),
      Type("RecordNr", "5"),
      Key(forms::vbKeyF2),
      Check("no second picker", [] { EXPECT_EQ(headless::ActiveWindow().Name(), "VraagPersRecord"); }),
      Check("the typed number stays", [] { EXPECT_EQ(forms::get<VraagPersRecord>().RecordNr.Text(), "5"); }),
      Click("OKButton"),
      Click("RecordNrPrs(0)"),
  });
  EXPECT_EQ(gekozen, 5);

  // The prompt shown on its own does open a picker with F2, but that picker's NaarNr is off. Row 3
  // gives 5, which goes back into the prompt, and OK puts it in HM().PersNr.
  backend.Queue({Key(forms::vbKeyF2), Check("NaarNr", [] { EXPECT_FALSE(forms::get<ZoekPrs>().NaarNr.Enabled()); }),
                 Click("RecordNrPrs(3)"),
                 Check("the chosen number", [] { EXPECT_EQ(forms::get<VraagPersRecord>().RecordNr.Text(), "5"); }),
                 Click("OKButton")});
  HM().PersNr = 0;
  forms::get<VraagPersRecord>().Show(forms::vbModal);
  EXPECT_EQ(HM().PersNr, 5);
}

TEST_F(ZoekPrsTest, AnEmptyPersonFileShowsNoRows) {
  files::CloseAll();
  proef::OpenLegeSet();
  int32_t gekozen = zoek({Check("empty",
                                [] {
                                  auto& picker = forms::get<ZoekPrs>();
                                  // The person file holds nothing, so there are no rows and both
                                  // paging buttons are off.
                                  EXPECT_TRUE(Rijen().empty());
                                  EXPECT_FALSE(picker.Vorige.Enabled());
                                  EXPECT_FALSE(picker.Volgende.Enabled());
                                }),
                          Click("BackButton")});
  EXPECT_EQ(gekozen, 0);
}

// First names as the filter compares them: by character code, a trailing
// "*" by prefix, any other "*" literal.
TEST_F(ZoekPrsTest, FilterPatterns) {
  files::CloseAll();
  proef::OpenLegeSet();
  for (const char* voornaam : {"Jan", "Janneke", "jan", "Jan Willem", "Adriaan Jan", "Jan*"}) {
    // Added to the empty set, these become persons 2 to 7 in the order listed.
    proef::VoegPersoonToe({{"Voornaam", voornaam}, {"Achternaam", "Smit"}});
  }
  // 'Jan*' matches 2, 3, 5 and 7 but not the lower-case 'jan' (4). 'Jan *' takes 'Jan' as well as
  // 'Jan Willem', so the short name compares as if followed by a blank. 'Jan**' matches only the
  // literal 'Jan*' (7), a leading '*' matches nothing, and the surname compare also counts case.
  struct Geval {
    const char* voornaam;
    const char* achternaam;
    std::vector<std::string> rijen;
  } gevallen[] = {
      {"Jan*", "", {"2", "3", "5", "7"}},
      {"Jan", "", {"2"}},
      {"jan*", "", {"4"}},
      {"Jan *", "", {"2", "5"}},
      {"*", "", {"2", "3", "4", "5", "6", "7"}},
      {"Jan**", "", {"7"}},
      {"*an", "", {}},
      {"", "Smit", {"2", "3", "4", "5", "6", "7"}},
      {"Jan", "smit", {}},
  };
  for (const Geval& g : gevallen) {
    // Each case runs a fresh picker, fills both boxes and leaves with Terug.
    zoek({Click("FilterButton"), Type("VoorNm", g.voornaam), Type("AchterNm", g.achternaam), Click("OKButton"),
          Check(g.voornaam, [&] { EXPECT_EQ(Rijen(), g.rijen) << g.voornaam; }), Click("BackButton")});
  }
}

// The patterns are compared as a save would store them: a curly apostrophe
// as the straight one, and a typed tilde or "ã" as the tilde that the DOS
// program writes for "ã", which reads as the small tilde (\230).
TEST_F(ZoekPrsTest, FilterPatternsAreComparedAsStored) {
  files::CloseAll();
  proef::OpenLegeSet();
  for (const auto& [voornaam, achternaam] :
       {std::pair{"Jo~ao", "d'Oliveira"}, std::pair{"Joao", "d\x92Oliveira"}, std::pair{"Jo~ao Pedro", "Smit"}}) {
    // These become persons 2, 3 and 4.
    proef::VoegPersoonToe({{"Voornaam", voornaam}, {"Achternaam", achternaam}});
  }
  // The three spellings of the first name all find person 2, and with a trailing '*' they also
  // find 4; the lower-case pattern finds nothing, because case still counts. Either apostrophe in
  // the surname finds 2 and 3, whose stored surnames compare equal.
  struct Geval {
    const char* voornaam;
    const char* achternaam;
    std::vector<std::string> rijen;
  } gevallen[] = {
      {"Jo~ao", "", {"2"}},
      {"Jo\xE3o", "", {"2"}},
      {"Jo\230ao*", "", {"2", "4"}},
      {"jo~ao*", "", {}},
      {"", "d\x92Oliveira", {"2", "3"}},
      {"", "d'Oliveira", {"2", "3"}},
      {"", "d\x91*", {"2", "3"}},
      {"Jo\xE3o", "d\x92Oliveira", {"2"}},
  };
  for (const Geval& g : gevallen) {
    zoek({Click("FilterButton"), Type("VoorNm", g.voornaam), Type("AchterNm", g.achternaam), Click("OKButton"),
          Check(g.voornaam, [&] { EXPECT_EQ(Rijen(), g.rijen) << g.voornaam << " " << g.achternaam; }),
          Click("BackButton")});
  }
}

TEST_F(ZoekPrsTest, AFilterLeftBlankStaysOff) {
  // The dialog opens with its boxes padded to their widths, 30 blanks for the first name and 25
  // for the surname. Escape then leaves the button caption, HM().FilterAan and the parent column
  // as they are when unfiltered.
  zoek({Click("Volgende"), Click("FilterButton"),
        Check("blank patterns", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "VraagFilter"); }),
        Check("padded",
              [] {
                EXPECT_EQ(forms::get<VraagFilter>().VoorNm.Text(), std::string(30, ' '));
                EXPECT_EQ(forms::get<VraagFilter>().AchterNm.Text(), std::string(25, ' '));
              }),
        Key(forms::vbKeyEscape),
        Check("still unfiltered",
              [] {
                EXPECT_EQ(forms::get<ZoekPrs>().FilterButton.Caption(), "Start Filter");
                EXPECT_EQ(HM().FilterAan, 0);
                EXPECT_TRUE(forms::get<ZoekPrs>().VaderLabel.Visible());
              }),
        CloseBox()});
}

// With more than a page of matches the filtered pages follow each other
// without a gap, and Vorige goes back exactly one page.
TEST_F(ZoekPrsTest, FilteredPagesFollowEachOtherWithoutAGap) {
  files::CloseAll();
  proef::OpenLegeSet();
  std::vector<std::string> jansens;
  // Every i with i % 3 == 1 gets Smit, 17 of the 50, so 33 are Jansen, in pages of 15, 15 and 3.
  for (int i = 0; i < 50; ++i) {
    bool jansen = i % 3 != 1;
    int16_t nr =
        proef::VoegPersoonToe({{"Voornaam", "P" + std::to_string(i)}, {"Achternaam", jansen ? "Jansen" : "Smit"}});
    if (jansen) jansens.push_back(std::to_string(nr));
  }
  // Slices the expected Jansens and clamps the end, so the last page of 3 does not run past the
  // vector.
  auto pagina = [&](size_t van, size_t aantal) {
    return std::vector<std::string>(jansens.begin() + van, jansens.begin() + std::min(van + aantal, jansens.size()));
  };
  // Going back from page 3 must give page 2's fifteen matches, not fifteen persons of the whole
  // file.
  zoek({Click("FilterButton"), Type("AchterNm", "Jansen"), Key(forms::vbKeyReturn),
        Check("page 1", [&] { EXPECT_EQ(Rijen(), pagina(0, 15)); }), Click("Volgende"),
        Check("page 2", [&] { EXPECT_EQ(Rijen(), pagina(15, 15)); }),
        Check("Volgende", [] { EXPECT_TRUE(forms::get<ZoekPrs>().Volgende.Enabled()); }), Click("Volgende"),
        Check("page 3", [&] { EXPECT_EQ(Rijen(), pagina(30, 15)); }),
        Check("the end", [] { EXPECT_FALSE(forms::get<ZoekPrs>().Volgende.Enabled()); }), Click("Vorige"),
        Check("page 2 again", [&] { EXPECT_EQ(Rijen(), pagina(15, 15)); }), Click("Vorige"),
        Check("page 1 again",
              [&] {
                EXPECT_EQ(Rijen(), pagina(0, 15));
                EXPECT_FALSE(forms::get<ZoekPrs>().Vorige.Enabled());
              }),
        Click("BackButton")});
}

}  // namespace
