// The chains of the ahnentafel index, chart and sheets from their menu
// items to the viewer or the sheet window, and the options of the index
// and the chart.
#include <gtest/gtest.h>

#include <filesystem>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/ahnentafel/KwstBladen.h"
#include "reports/ahnentafel/KwstBldPrs.h"
#include "reports/ahnentafel/KwstIdxParam.h"
#include "reports/ahnentafel/KwstIdxPrs.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstSchParam.h"
#include "reports/ahnentafel/KwstSchPrs.h"
#include "reports/ahnentafel/KwstTxtParam.h"
#include "reports/common/HtmlVoetParam.h"
#include "settings/IniClass.h"
#include "shell/MenuWindow.h"

namespace {

using namespace headless;

// Uses the full family built by stamboom, with Jan as the proband.
class Ketens : public kwfam::KwstTest {
 protected:
  void SetUp() override {
    KwstTest::SetUp();
    jan = stamboom();
  }
  std::vector<ShownWindow> viewers() const {
    std::vector<ShownWindow> getoond;
    for (const ShownWindow& w : backend.Windows()) {
      if (!w.documentFile.empty()) getoond.push_back(w);
    }
    return getoond;
  }
  // Every window shown during the run, dialogs included, by caption.
  std::vector<std::string> captions() const {
    std::vector<std::string> getoond;
    for (const ShownWindow& w : backend.Windows()) getoond.push_back(w.caption);
    return getoond;
  }
  static bool getoond(const std::vector<std::string>& titels, const std::string& titel) {
    return std::find(titels.begin(), titels.end(), titel) != titels.end();
  }
  // Jan's number as the text typed into RecordNr.
  std::string nr() const { return std::to_string(jan); }
  int16_t jan = 0;
};

TEST_F(Ketens, TheMenuItemsOpenTheirProbandDialogs) {
  struct Geval {
    Step keuze;
    const char* dialoog;
  };
  // The index is opened by its menu item, the chart by Ctrl+L and the sheets by Ctrl+M. Each leads
  // to a proband dialog captioned Nummer Proband.
  const Geval gevallen[] = {{ChooseMenu("IndexKwst"), "KwstIdxPrs"},
                            {Key('L', forms::vbCtrlMask), "KwstSchPrs"},
                            {Key('M', forms::vbCtrlMask), "KwstBldPrs"}};
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.SetGeopend();
  hoofd.Show();
  for (const Geval& g : gevallen) {
    backend.Queue({g.keuze,
                   Check(g.dialoog,
                         [&g] {
                           EXPECT_EQ(forms::ActiveWindow()->Name(), g.dialoog);
                           EXPECT_EQ(forms::ActiveWindow()->Caption(), "Nummer Proband");
                         }),
                   Click("BackButton")});
    // Each case is played separately and ends with Terug closing its dialog.
    backend.Run();
  }
}

// The index chain asks for the footer texts in its own dialog and shows
// KWSTINDX.TMP; the HTML choice is stored for the text report too.
TEST_F(Ketens, TheIndexAsHtmlEndsInTheViewer) {
  // The steps are: number, OK, HTML Ja, a file name with leading blanks, OK in the options, OK in
  // the index's footer dialog, then Terug to close the viewer.
  backend.Queue({Type("RecordNr", nr()), Click("OKButton"), Pick("InHTMLBox", "Ja"), Type("HTMLfileTekst", "  kw.htm"),
                 Click("OKButton"), Click("OKButton"), Click("BackButton")});
  forms::get<KwstIdxPrs>().Show(forms::vbModal);
  const auto titels = captions();
  EXPECT_TRUE(getoond(titels, "Uitvoeropties voor Index op Kwartierstaat in Tekstvorm"));
  EXPECT_TRUE(getoond(titels, "Kwartierstaatindex Uitvoeropties voor Internet"));
  // The text report's own footer dialog is not used in the index chain.
  EXPECT_FALSE(getoond(titels, "Kwartierstaat Uitvoeropties voor Internet"));
  EXPECT_TRUE(getoond(titels, "Index van Kwartierstaat Schrijven"));
  ASSERT_EQ(viewers().size(), 1u);
  EXPECT_EQ(viewers()[0].caption, "Index op Kwartierstaat in Tekstvorm");
  EXPECT_EQ(viewers()[0].documentFile, dir / "TEMP/KWSTINDX.TMP");
  // The leading blanks of "  kw.htm" are dropped: the index links to kw.htm#2.
  EXPECT_NE(viewers()[0].document.find("HREF=\"kw.htm#2\""), std::string::npos);
  EXPECT_FALSE(forms::isLoaded<KwstIdxPrs>());
  EXPECT_EQ(IniClass().IniWaarde("KWST", "HTML"), "J");
}

TEST_F(Ketens, TheChartEndsInTheViewer) {
  backend.Queue({Type("RecordNr", nr()), Click("OKButton"), Click("OKButton"), Click("BackButton")});
  forms::get<KwstSchPrs>().Show(forms::vbModal);
  EXPECT_TRUE(getoond(captions(), "Schema Kwartierstaat Uitvoeropties"));
  ASSERT_EQ(viewers().size(), 1u);
  EXPECT_EQ(viewers()[0].caption, "Schema Kwartierstaat");
  EXPECT_EQ(viewers()[0].documentFile, dir / "TEMP/KWSTDATA.TMP");
  // Pieter, Jan's father, stands at quarter 2 in the chart.
  EXPECT_NE(viewers()[0].document.find("/=======+> 2. Pieter Jansen"), std::string::npos) << viewers()[0].document;
}

// Terug in the options ends the chain; the dialog stays loaded and hidden
// and comes back with its number.
TEST_F(Ketens, TerugInTheChartOptionsKeepsTheProbandDialog) {
  backend.Queue({Type("RecordNr", nr()), Click("OKButton"), Click("BackButton")});
  forms::get<KwstSchPrs>().Show(forms::vbModal);
  EXPECT_TRUE(viewers().empty());
  ASSERT_TRUE(forms::isLoaded<KwstSchPrs>());
  EXPECT_FALSE(forms::get<KwstSchPrs>().Visible());
  EXPECT_EQ(forms::get<KwstSchPrs>().RecordNr.Text(), nr());
}

// The sheets are built with 80 generations whatever the options said; OK
// in the sheet window closes the chain, Terug leaves the dialog hidden.
TEST_F(Ketens, TheSheetChain) {
  // A stored limit of 2 generations, which the sheet chain overrides with 80.
  KP().KwMaxGen = 2;
  backend.Queue({Type("RecordNr", nr()), Click("OKButton"),
                 Check("sheet",
                       [] {
                         EXPECT_EQ(forms::ActiveWindow()->Caption(), "Kwartierblad");
                         // Quarter 4 is in the third generation (1; 2–3; 4–7), so it only shows
                         // when more than 2 generations are built.
                         EXPECT_EQ(forms::get<KwstBladen>().KW_Nr(4).Caption(), "4");
                         EXPECT_TRUE(forms::get<KwstBladen>().Kwartier(4).Visible()) << "the third generation";
                       }),
                 Click("BackButton")});
  forms::get<KwstBldPrs>().Show(forms::vbModal);
  EXPECT_EQ(KP().KwMaxGen, 80);
  EXPECT_TRUE(forms::isLoaded<KwstBldPrs>());
  EXPECT_FALSE(forms::get<KwstBldPrs>().Visible());
  // A second pass: OK in the proband dialog, then OK in the sheet window, which ends the chain and
  // unloads the dialog.
  backend.Queue({Click("OKButton"), Click("OKButton")});
  forms::get<KwstBldPrs>().Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<KwstBldPrs>());
  EXPECT_EQ(HM().PersNr, 0);
}

// Each number field of the chart options: what it refuses with which
// message, and what the field holds afterwards.
TEST_F(Ketens, TheChartOptionsCheckTheirNumbers) {
  struct Geval {
    const char* veld;
    const char* getypt;
    const char* melding;
    const char* daarna;
  };
  // The chart's defaults are 1, 4 and 6. Generations and column width must each lie in 2 to 10,
  // with 2 and 10 accepted.
  const Geval gevallen[] = {
      {"KwNrProband", "", "Het kwartiernummer van de proband is verplicht", "1"},
      {"KwNrProband", "1a", "Onjuist kwartiernummer (geen getal)", "1a"},
      {"MaxGen", "", "Het maximum aantal generaties is verplicht", "4"},
      {"MaxGen", "1", "Onjuist aantal generaties (2-10)", "1"},
      {"MaxGen", "11", "Onjuist aantal generaties (2-10)", "11"},
      {"MaxGen", "2", nullptr, "2"},
      {"MaxGen", "10", nullptr, "10"},
      {"BreedteGen", "", "De breedte van een kolom voor een generaties is verplicht", "6"},
      {"BreedteGen", "1", "Onjuiste breedte voor een kolom (2-10)", "1"},
      {"BreedteGen", "11", "Onjuiste breedte voor een kolom (2-10)", "11"},
      {"BreedteGen", "10", nullptr, "10"},
  };
  KP().ProbandNr = jan;
  for (const Geval& g : gevallen) {
    backend.ClearRecords();
    std::vector<Step> stappen{Type(g.veld, g.getypt)};
    if (*g.getypt == '\0') stappen.push_back(Key(forms::vbKeyF9));
    stappen.push_back(Key(forms::vbKeyTab));
    if (g.melding != nullptr) stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Check("after", [&g] {
      auto& dialoog = forms::get<KwstSchParam>();
      EXPECT_EQ(static_cast<forms::TextBox*>(dialoog.FindControl(g.veld))->Text(), g.daarna) << g.veld << g.getypt;
    }));
    stappen.push_back(Key(forms::vbKeyEscape));
    backend.Queue(stappen);
    forms::get<KwstSchParam>().Show(forms::vbModal);
    // ASSERT rather than EXPECT, so Messages()[0] is read only when a message was shown.
    ASSERT_EQ(backend.Messages().size(), g.melding ? 1u : 0u) << g.veld << " '" << g.getypt << "'";
    if (g.melding) {
      EXPECT_EQ(backend.Messages()[0].text, g.melding);
    }
  }
}

// OK checks the fields again: the chart writer never gets more than 10
// generations.
TEST_F(Ketens, TheChartOptionsOkRechecksTheFields) {
  KP().ProbandNr = jan;
  KwstSchParam& dialoog = forms::get<KwstSchParam>();
  // 12 generations passes no leave check because nothing is typed; the check on OK is what refuses
  // it.
  dialoog.MaxGen.SetText("12");
  backend.AnswerMessage(forms::vbOK);
  dialoog.OKButton.Press();
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Onjuist aantal generaties (2-10)");
  EXPECT_TRUE(forms::isLoaded<KwstSchParam>());
  // KwMaxGen keeps its untouched 0.
  EXPECT_EQ(KP().KwMaxGen, 0);
}

// The chart keeps its choices in KWGR, apart from the text and index; the
// generations and width are never stored.
TEST_F(Ketens, TheChartOptionsStoreTheirOwnChoices) {
  KP().ProbandNr = jan;
  backend.Queue({Type("MaxGen", "6"), Type("BreedteGen", "3"), Pick("UitlijnBox", "Nee"), Pick("OokJaarBox", "Nee"),
                 Pick("InHTMLBox", "Ja"), Click("OKButton")});
  forms::get<KwstSchParam>().Show(forms::vbModal);
  const KwstParameters& kp = KP();
  EXPECT_EQ(kp.KwMaxGen, 6);
  EXPECT_EQ(kp.KwBreedteGen, 3);
  EXPECT_EQ(kp.KwUitlijnen, 0);
  EXPECT_NE(HM().HtmlUitvoer, 0);
  IniClass ini;
  EXPECT_EQ(ini.IniWaarde("KWGR", "Uitlijnen"), "N");
  EXPECT_EQ(ini.IniWaarde("KWGR", "HTML"), "J");
  // The typed 6 and 3 are used for this run only; KWGR keeps 4 and 8.
  EXPECT_EQ(ini.IniWaarde("KWGR", "Generaties"), "4");
  EXPECT_EQ(ini.IniWaarde("KWGR", "Breedte"), "8");
  EXPECT_EQ(ini.IniWaarde("KWST", "HTML"), "N");
  backend.Queue({Check("next",
                       [] {
                         const KwstSchParam& d = forms::get<KwstSchParam>();
                         // The next Show offers 4 and 8 again, while the alignment and HTML picks
                         // come back from KWGR.
                         EXPECT_EQ(d.MaxGen.Text(), "4");
                         EXPECT_EQ(d.BreedteGen.Text(), "8");
                         EXPECT_EQ(d.UitlijnBox.Text(), "Nee");
                         EXPECT_EQ(d.InHTMLBox.Text(), "Ja");
                       }),
                 Click("BackButton")});
  forms::get<KwstSchParam>().Show(forms::vbModal);
}

// The index and text options share their KWST choices; the index never
// touches the remarks choice.
TEST_F(Ketens, TheIndexAndTextOptionsShareTheirChoices) {
  KP().ProbandNr = jan;
  // KwOokOpm and the INI disagree on purpose, so the test can tell which of the two the index
  // options write.
  KP().KwOokOpm = -1;
  IniClass ini;
  ini.IniZet("KWST", "OokOpm", "N");
  // The index options suggest KWSTDATA.HTM as the HTML file name.
  backend.Queue({Check("defaults", [] { EXPECT_EQ(forms::get<KwstIdxParam>().HTMLfileTekst.Text(), "KWSTDATA.HTM"); }),
                 Pick("InHTMLBox", "Ja"), Pick("OokNrsBox", "Ja"), Pick("KwHerhaalBox", "Ja"), Click("OKButton")});
  forms::get<KwstIdxParam>().Show(forms::vbModal);
  // OK in the index options leaves the remarks choice untouched in both places.
  EXPECT_EQ(ini.IniWaarde("KWST", "OokOpm"), "N");
  EXPECT_EQ(KP().KwOokOpm, -1);
  backend.Queue({Check("text defaults",
                       [] {
                         const KwstTxtParam& d = forms::get<KwstTxtParam>();
                         EXPECT_EQ(d.InHTMLBox.Text(), "Ja");
                         EXPECT_EQ(d.OokNrsBox.Text(), "Ja");
                         EXPECT_EQ(d.KwHerhaalBox.Text(), "Ja");
                         // The text options' remarks box follows the INI's N, not KwOokOpm's -1.
                         EXPECT_EQ(d.OokOpmBox.Text(), "Nee");
                       }),
                 Click("BackButton")});
  forms::get<KwstTxtParam>().Show(forms::vbModal);
}

}  // namespace
