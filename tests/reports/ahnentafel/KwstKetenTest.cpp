// The ahnentafel text chain from the proband dialog to the viewer, and the
// dialogs on its way.
#include <gtest/gtest.h>

#include <filesystem>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/ahnentafel/KwHTMLParam.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstTxtParam.h"
#include "reports/ahnentafel/KwstTxtPrs.h"
#include "settings/IniClass.h"
#include "shell/MenuWindow.h"

namespace {

using namespace headless;

// Adds a two-person family on top of the base setup: Piet is linked to Jan so that the report
// places Piet at quarter number 2. The full-report test checks that placement.
class Keten : public kwfam::KwstTest {
 protected:
  void SetUp() override {
    KwstTest::SetUp();
    jan = fam.Persoon("Jan", "Jansen", "M");
    const int16_t piet = fam.Persoon("Piet", "Jansen", "M");
    fam.Relatie(piet, 0, {}, {jan});
  }
  // Steps must be queued on the backend before this call. The checks after it see the state once
  // the modal proband dialog has returned.
  void start() { forms::get<KwstTxtPrs>().Show(forms::vbModal); }
  // The viewers shown, with their captions.
  std::vector<ShownWindow> viewers() const {
    std::vector<ShownWindow> getoond;
    for (const ShownWindow& w : backend.Windows()) {
      // Only a window that showed a document has a documentFile, so the dialogs of the chain are
      // left out.
      if (!w.documentFile.empty()) getoond.push_back(w);
    }
    return getoond;
  }
  // Jan's record number, typed into RecordNr by most tests.
  int16_t jan = 0;
};

TEST_F(Keten, CtrlKInTheMainWindowOpensTheProbandDialog) {
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.SetGeopend();
  hoofd.Show();
  backend.Queue({Key('K', forms::vbCtrlMask),
                 Check("dialog",
                       [] {
                         EXPECT_EQ(forms::ActiveWindow()->Name(), "KwstTxtPrs");
                         EXPECT_EQ(forms::ActiveWindow()->Caption(), "Nummer Proband");
                       }),
                 Click("BackButton")});
  // The main window is shown modelessly, so Run plays the queued steps here.
  backend.Run();
  // Terug in the proband dialog unloads it, unlike Terug in the options, which leaves it loaded
  // and hidden.
  EXPECT_FALSE(forms::isLoaded<KwstTxtPrs>());
}

TEST_F(Keten, AReportWrittenInFullIsShownInTheViewer) {
  // The steps are: proband number, OK in the proband dialog, OK in the options, a check that the
  // viewer is active, then Terug to close the viewer.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Click("OKButton"),
                 Check("viewer", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "ToonTekst"); }), Click("BackButton")});
  start();
  const auto getoond = viewers();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].caption, "Kwartierstaat in Tekstvorm");
  // The text reaches the viewer through KWSTDATA.TMP under the test directory's TEMP folder.
  EXPECT_EQ(getoond[0].documentFile, dir / "TEMP/KWSTDATA.TMP");
  EXPECT_NE(getoond[0].document.find("     2  Piet Jansen."), std::string::npos) << getoond[0].document;
  // After a full chain the proband dialog is unloaded and PersNr is back at 0. Compare the options
  // dialog shown alone, which leaves it at -1.
  EXPECT_FALSE(forms::isLoaded<KwstTxtPrs>());
  EXPECT_EQ(HM().PersNr, 0);
}

// With one generation nobody is read after the proband, so PersNr stays 0:
// the report was still written in full and is shown.
TEST_F(Keten, AProbandOnlyReportIsShownToo) {
  // MaxGen 1 limits the report to the proband, so the father may not appear.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Type("MaxGen", "1"), Click("OKButton"),
                 Click("BackButton")});
  start();
  ASSERT_EQ(viewers().size(), 1u);
  EXPECT_EQ(viewers()[0].document.find("Piet"), std::string::npos);
}

TEST_F(Keten, TerugInTheOptionsEndsTheChainAndKeepsTheProbandDialog) {
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Click("BackButton")});
  start();
  EXPECT_TRUE(viewers().empty());
  ASSERT_TRUE(forms::isLoaded<KwstTxtPrs>());
  EXPECT_FALSE(forms::get<KwstTxtPrs>().Visible());
  // Leaving by Terug writes no temporary file at all.
  EXPECT_FALSE(std::filesystem::exists(dir / "TEMP/KWSTDATA.TMP"));
  // The next use shows the dialog again as it was.
  backend.Queue({Check("kept", [this] { EXPECT_EQ(forms::get<KwstTxtPrs>().RecordNr.Text(), std::to_string(jan)); }),
                 Click("BackButton")});
  start();
  EXPECT_FALSE(forms::isLoaded<KwstTxtPrs>());
}

TEST_F(Keten, EscapeDuringTheBuildWithYesShowsNothing) {
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Click("OKButton"),
                 AtDoEvents(1, Key(forms::vbKeyEscape)), Answer(forms::vbYes), Click("OKButton")});
  start();
  // The one message is the question answered Yes. The build shows no viewer and the proband dialog
  // stays loaded.
  EXPECT_EQ(backend.Messages().size(), 1u);
  EXPECT_TRUE(viewers().empty());
  EXPECT_TRUE(forms::isLoaded<KwstTxtPrs>());
}

TEST_F(Keten, HtmlAsksForTheFooterTexts) {
  // Picking Ja for HTML adds the footer dialog to the chain; the address typed there ends up in
  // the document's mailto link.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Pick("InHTMLBox", "Ja"), Click("OKButton"),
                 Type("EmailAdres", "jan@voorbeeld.nl"), Click("OKButton"), Click("BackButton")});
  start();
  ASSERT_EQ(viewers().size(), 1u);
  EXPECT_NE(viewers()[0].document.find("HREF=\"mailto:jan@voorbeeld.nl\""), std::string::npos);
  EXPECT_EQ(IniClass().IniWaarde("KWST", "HTML"), "J");
  // The stored address is padded with blanks: 16 characters plus 65 gives a value of 81.
  EXPECT_EQ(IniClass().IniWaarde("INTERNET", "Email"), "jan@voorbeeld.nl" + std::string(65, ' '));
}

TEST_F(Keten, NoNumberAndNoNamesIsRefused) {
  // OK with an empty number field gets one message, answered OK; Terug then leaves.
  backend.Queue({Click("OKButton"), Answer(forms::vbOK), Click("BackButton")});
  start();
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Geen Persoonsnummer opgegeven");
}

// Each number field's leave check: what it refuses with which message, and
// what the field holds afterwards.
TEST_F(Keten, TheOptionFieldsCheckTheirNumbers) {
  // One case per row: the field's name, the text typed, the messages expected in order, and the
  // field's text after leaving it.
  struct Geval {
    const char* veld;
    const char* getypt;
    std::vector<std::string> meldingen;
    const char* daarna;
  };
  const std::string geenGetal = "Onjuist kwartiernummer (geen getal)";
  const std::string kleiner = "Het eerst uit te voeren kwartiernummer mag niet kleiner zijn dan dat van de proband";
  // Per the table, an emptied field gets its default back (1, 1 or 80). "0" and "000" are refused
  // as no number while "007" passes. VanafKwartier "0" draws two messages in a row, and "7x"
  // passes MaxGen.
  const Geval gevallen[] = {
      {"KwNrProband", "", {"Het kwartiernummer van de proband is verplicht"}, "1"},
      {"KwNrProband", "0", {geenGetal}, "0"},
      {"KwNrProband", "000", {geenGetal}, "000"},
      {"KwNrProband", "12a", {geenGetal}, "12a"},
      {"KwNrProband", "1 2", {geenGetal}, "1 2"},
      {"KwNrProband", "007", {}, "007"},
      {"VanafKwartier", "", {"Het eerst uit te voeren kwartiernummer is verplicht"}, "1"},
      {"VanafKwartier", "0", {geenGetal, kleiner}, "0"},
      {"VanafKwartier", "12", {}, "12"},
      {"MaxGen", "", {"Het maximum aantal generaties is verplicht"}, "80"},
      {"MaxGen", "0", {"Onjuist aantal generaties (1-80)"}, "0"},
      {"MaxGen", "81", {"Onjuist aantal generaties (1-80)"}, "81"},
      {"MaxGen", "x", {"Onjuist aantal generaties (1-80)"}, "x"},
      {"MaxGen", "7x", {}, "7x"},
  };
  KP().ProbandNr = jan;
  for (const Geval& g : gevallen) {
    // Cleared per case, so Messages() holds only this case's boxes.
    backend.ClearRecords();
    // An empty field is typed as F9, which empties it.
    std::vector<Step> stappen{Type(g.veld, g.getypt)};
    if (*g.getypt == '\0') stappen.push_back(Key(forms::vbKeyF9));
    stappen.push_back(Key(forms::vbKeyTab));
    // One OK answer per expected message keeps the queue in step with the message boxes.
    for (size_t i = 0; i < g.meldingen.size(); ++i) stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Check("after", [&] {
      auto& dialoog = forms::get<KwstTxtParam>();
      EXPECT_EQ(static_cast<forms::TextBox*>(dialoog.FindControl(g.veld))->Text(), g.daarna) << g.veld << g.getypt;
      if (!g.meldingen.empty()) {
        // After a refusal the focus stays on the refused field.
        EXPECT_EQ(dialoog.ActiveControl(), dialoog.FindControl(g.veld)) << g.veld << " " << g.getypt;
      }
    }));
    // Escape closes the dialog, so each case starts from a fresh Show.
    stappen.push_back(Key(forms::vbKeyEscape));
    backend.Queue(stappen);
    forms::get<KwstTxtParam>().Show(forms::vbModal);
    std::vector<std::string> getoond;
    for (const auto& m : backend.Messages()) getoond.push_back(m.text);
    EXPECT_EQ(getoond, g.meldingen) << g.veld << " '" << g.getypt << "'";
    // Showing the options dialog alone leaves PersNr at -1.
    EXPECT_EQ(HM().PersNr, -1);
  }
}

TEST_F(Keten, LeavingTheProbandNumberResetsTheFirstNumberAndOkStoresTheChoices) {
  KP().ProbandNr = jan;
  // Leaving KwNrProband with 5 overwrites the 9 typed into VanafKwartier with 5.
  backend.Queue({Type("VanafKwartier", "9"), Type("KwNrProband", "5"), Key(forms::vbKeyTab),
                 Check("reset", [] { EXPECT_EQ(forms::get<KwstTxtParam>().VanafKwartier.Text(), "5"); }),
                 Pick("CopyrightBox", "Nee"), Pick("BroerZusBox", "Met Alle Broers en Zussen"), Click("OKButton")});
  forms::get<KwstTxtParam>().Show(forms::vbModal);
  const KwstParameters& kp = KP();
  EXPECT_EQ(kp.KwNrProband, "5");
  EXPECT_EQ(kp.KwVanafKwartier, "5");
  // "Met Alle Broers en Zussen" is stored as KwSoortUitv 3, both in the parameters and in the INI.
  EXPECT_EQ(kp.KwSoortUitv, 3);
  EXPECT_TRUE(IsBlanco(kp.KwCopyrightTekst.Tekst()));
  // The make and title texts are filled in even though they were never typed.
  EXPECT_EQ(Getrimd(kp.KwMaakTekst.Tekst()), "Gemaakt met MV77 voor Windows");
  EXPECT_EQ(Getrimd(kp.KwTitelTekst.Tekst()), "Kwartierstaat van Jan Jansen");
  EXPECT_EQ(kp.KwMaxGen, 80);
  IniClass ini;
  EXPECT_EQ(ini.IniWaarde("KWST", "OokCopyRt"), "N");
  EXPECT_EQ(ini.IniWaarde("KWST", "SoortUitv"), "3");
  // The choice is written to MORIVANT.INI on disk, not only kept in memory.
  EXPECT_NE(dir.read("MORIVANT.INI").find("SoortUitv=3"), std::string::npos);
}

// OK checks the fields again: a refused first number cannot reach the build.
TEST_F(Keten, OkRechecksTheFields) {
  KP().ProbandNr = jan;
  KwstTxtParam& dialoog = forms::get<KwstTxtParam>();
  dialoog.KwNrProband.SetText("5");
  dialoog.VanafKwartier.SetText("4");
  // Press bypasses the step queue, so the answer to the coming message box is set beforehand.
  backend.AnswerMessage(forms::vbOK);
  // First number 4 is below the proband's 5, so OK refuses it.
  dialoog.OKButton.Press();
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text,
            "Het eerst uit te voeren kwartiernummer mag niet kleiner zijn dan dat van de proband");
  EXPECT_TRUE(forms::isLoaded<KwstTxtParam>());
  // A refused OK stores nothing in the parameters.
  EXPECT_EQ(KP().KwNrProband, "") << "the options are left as they were";
}

TEST_F(Keten, TheFooterDialogChecksTheAddress) {
  struct Geval {
    const char* adres;
    bool goed;
  };
  // Per the table, only "ab", "@ab" and "ab@" are refused; "a@b@" and an empty address pass.
  const Geval gevallen[] = {{"a@b", true}, {"ab", false}, {"@ab", false}, {"ab@", false}, {"a@b@", true}, {"", true}};
  KP().ProbandNr = jan;
  for (const Geval& g : gevallen) {
    backend.ClearRecords();
    std::vector<Step> stappen{Type("EmailAdres", g.adres)};
    if (*g.adres == '\0') stappen.push_back(Key(forms::vbKeyF9));
    stappen.push_back(Key(forms::vbKeyTab));
    if (!g.goed) stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Check("after", [&] {
      const auto& dialoog = forms::get<KwHTMLParam>();
      EXPECT_EQ(dialoog.EmailAdres.Text(), g.goed ? std::string(g.adres) : "naam@voorbeeld.nl") << g.adres;
    }));
    stappen.push_back(Key(forms::vbKeyEscape));
    backend.Queue(stappen);
    forms::get<KwHTMLParam>().Show(forms::vbModal);
    EXPECT_EQ(backend.Messages().size(), g.goed ? 0u : 1u) << g.adres;
  }
}

}  // namespace
