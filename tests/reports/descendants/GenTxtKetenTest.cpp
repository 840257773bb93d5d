// The genealogy text chain from the start dialog to the viewer.
#include <gtest/gtest.h>

#include <filesystem>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenTxtPrs.h"
#include "shell/MenuWindow.h"

namespace {

using namespace headless;

class GenKeten : public genfam::GenTest {
 protected:
  void SetUp() override {
    GenTest::SetUp();
    jan = fam.Persoon("Jan", "Jansen", "M");
    kees = fam.Persoon("Kees", "Jansen", "M");
    fam.Relatie(jan, 0, {}, {kees});
  }
  // Shows the start dialog modally, so the headless steps must be queued before this call; they
  // run while Show waits and must end with the dialog closed.
  void start() { forms::get<GenTxtPrs>().Show(forms::vbModal); }
  // Keeps only the windows the backend showed with a document file, which is how a viewer is told
  // apart from the dialogs of the chain.
  std::vector<ShownWindow> viewers() const {
    std::vector<ShownWindow> getoond;
    for (const ShownWindow& w : backend.Windows()) {
      if (!w.documentFile.empty()) getoond.push_back(w);
    }
    return getoond;
  }
  int16_t jan = 0, kees = 0;
};

TEST_F(GenKeten, CtrlGOpensTheStartDialogAndAReportEndsInTheViewer) {
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.SetGeopend();
  hoofd.Show();
  // Ctrl+G on the opened main menu brings up the start dialog. The first OK accepts the person
  // number and the second accepts the options dialog that follows; only then does the viewer
  // appear, and Back closes it.
  backend.Queue({Key('G', forms::vbCtrlMask),
                 Check("dialog",
                       [] {
                         EXPECT_EQ(forms::ActiveWindow()->Name(), "GenTxtPrs");
                         EXPECT_EQ(forms::ActiveWindow()->Caption(), "Nummer Stamouder");
                         EXPECT_EQ(forms::get<GenTxtPrs>().PromptTekst.Caption(),
                                   "Geef het Persoonsnummer van de Stamouder");
                       }),
                 Type("RecordNr", std::to_string(jan)), Click("OKButton"), Click("OKButton"),
                 Check("viewer", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "ToonTekst"); }), Click("BackButton")});
  backend.Run();
  const auto getoond = viewers();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].caption, "Genealogie / Parenteel in Tekstvorm");
  // The viewer shows the report file written under the test directory's TEMP folder, not a copy
  // held in memory.
  EXPECT_EQ(getoond[0].documentFile, dir / "TEMP/GEN_DATA.TMP");
  EXPECT_NE(getoond[0].document.find("      I.  Jan Jansen"), std::string::npos) << getoond[0].document;
  EXPECT_NE(getoond[0].document.find("    IIa.  Kees Jansen (zn. van I)"), std::string::npos) << getoond[0].document;
  // Once the viewer is closed the start dialog is unloaded and the current person number is reset
  // to 0.
  EXPECT_FALSE(forms::isLoaded<GenTxtPrs>());
  EXPECT_EQ(HM().PersNr, 0);
}

TEST_F(GenKeten, ACancelledStepKeepsTheStartDialogWithItsFields) {
  // Back on the options dialog returns to the start dialog with the typed number still in its
  // field; the second Back closes the start dialog itself.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Click("BackButton"),
                 Check("kept",
                       [this] {
                         EXPECT_EQ(forms::ActiveWindow()->Name(), "GenTxtPrs");
                         EXPECT_EQ(forms::get<GenTxtPrs>().RecordNr.Text(), std::to_string(jan));
                       }),
                 Click("BackButton")});
  start();
  EXPECT_TRUE(viewers().empty());
  // A chain cancelled before the options are accepted leaves no report file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "TEMP/GEN_DATA.TMP"));
  EXPECT_FALSE(forms::isLoaded<GenTxtPrs>());
}

// Exclusions and HTML page texts follow only when the options ask for them.
TEST_F(GenKeten, TheExclusionAndHtmlStepsComeOnlyWhenAskedFor) {
  // Ja for both exclusions and HTML puts two extra dialogs between the options and the viewer:
  // first the exclusions, then the HTML page texts.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Pick("UitsluitBox", "Ja"),
                 Pick("InHTMLBox", "Ja"), Click("OKButton"),
                 Check("exclusions", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "GenTxtUitsluit"); }),
                 Click("OKButton"), Check("html", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "GenHTMLParam"); }),
                 Click("OKButton"), Click("BackButton")});
  start();
  ASSERT_EQ(viewers().size(), 1u);
  // rfind with start position 0 only matches at the very beginning, so this checks that the
  // document starts with the HTML tag.
  EXPECT_EQ(viewers()[0].document.rfind("<HTML>", 0), 0u);
}

}  // namespace
