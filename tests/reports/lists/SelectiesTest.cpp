// The selection lists over the family fixture: each criterion against the
// golden list it must give, the refusals, and the frame's failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/forms/Forms.h"
#include "platform/headless/Steps.h"
#include "reports/lists/LijstenSet.h"
#include "reports/lists/SelectOpm.h"
#include "reports/lists/SelectPlts.h"
#include "reports/lists/SelectPrs.h"
#include "reports/lists/SelectRel.h"
#include "support/GoldenText.h"

namespace lijsten {
namespace {

using headless::Click;
using testsupport::Melding;

struct PersoonGeval {
  const char* naam;
  const char* voornaam;
  const char* achternaam;
  const char* beroep;
  int man, vrouw;
  const char* gebVan;
  const char* gebTot;
  const char* ovVan;
  const char* ovTot;
};

class Selecties : public LijstenTest {
 protected:
  void SluitViewer() { backend.Queue(Click("BackButton")); }
};

TEST_F(Selecties, PersonsMeetEveryCriterionGiven) {
  const std::string leeg = "  -  -    ";
  const std::vector<PersoonGeval> gevallen = {
      // Case-insensitive parts of a name, anywhere in it.
      {"personen_voornaam", "jan", "", "", 1, 1, "", "", "", ""},
      // A date with only its year fails a period that starts on the first
      // of January of that year and passes one that ends on the 31st of
      // December; born outside the period but baptised inside it passes.
      {"personen_geboorte", "", "", "", 1, 1, "01-01-1855", "31-12-1877", "", ""},
      {"personen_geboorte_tot", "", "", "", 1, 1, "", "31-12-1855", "", ""},
      // The occupation is written when it was asked for.
      {"personen_beroep", "", "", "SMID", 1, 1, "", "", "", ""},
      {"personen_vrouwen", "", "jansen", "", 0, 1, "", "", "", ""},
      {"personen_overlijden", "", "", "", 1, 1, "01-01-1925", "", "", ""},
  };
  for (const PersoonGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SelectPrs& dialoog = forms::get<SelectPrs>();
    dialoog.VoorNm.SetText(g.voornaam);
    dialoog.AchterNm.SetText(g.achternaam);
    dialoog.BeroepTekst.SetText(g.beroep);
    dialoog.ZoekMan.SetValue(g.man);
    dialoog.ZoekVrouw.SetValue(g.vrouw);
    std::string geval = g.naam;
    // The death period case puts its bound in the death fields.
    const bool overlijden = geval == "personen_overlijden";
    dialoog.VanDatumGeb.SetText(*g.gebVan && !overlijden ? g.gebVan : leeg);
    dialoog.TotDatumGeb.SetText(*g.gebTot ? g.gebTot : leeg);
    dialoog.VanDatumOv.SetText(overlijden ? g.gebVan : leeg);
    dialoog.TotDatumOv.SetText(leeg);
    SluitViewer();
    dialoog.OKButton.Press();
    testsupport::ExpectGoldenText(Getoond("Resultaat Selectie Personen"), "reports/lists/golden/" + geval + ".txt");
    EXPECT_FALSE(forms::isLoaded<SelectPrs>());
  }
  EXPECT_EQ(HM().PersNr, 10);  // the walk's last record
}

TEST_F(Selecties, APersonSelectionWithoutCriteriaIsRefused) {
  SelectPrs& dialoog = forms::get<SelectPrs>();
  dialoog.VoorNm.SetText("   ");
  dialoog.ZoekMan.SetValue(0);
  backend.AnswerMessage(forms::vbOK);
  dialoog.OKButton.Press();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Geen gegevens om naar te zoeken opgegeven", forms::vbExclamation}}));
  EXPECT_TRUE(forms::isLoaded<SelectPrs>());
  EXPECT_EQ(dialoog.VoorNm.Text(), "");
}

// A count that could not be read is no file without hits: after the read
// error no list is shown, and the dialog closes.
TEST_F(Selecties, ACountThatCannotBeReadGivesNoList) {
  struct Geval {
    const char* naam;
    std::function<void()> kies;
  } gevallen[] = {
      {"persons",
       [] {
         forms::get<SelectPrs>().VoorNm.SetText("jan");
         forms::get<SelectPrs>().OKButton.Press();
       }},
      {"relations",
       [] {
         forms::get<SelectRel>().AchterNm.SetText("jansen");
         forms::get<SelectRel>().OKButton.Press();
       }},
      {"remarks",
       [] {
         forms::get<SelectOpm>().ZoekTekst.SetText("hoeve");
         forms::get<SelectOpm>().OKButton.Press();
       }},
      {"places",
       [] {
         forms::get<SelectPlts>().PltsNr.SetCaption("2");
         forms::get<SelectPlts>().OKButton.Press();
       }},
  };
  for (const Geval& g : gevallen) {
    files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError);
    backend.AnswerMessage(forms::vbOK);
    g.kies();
    const auto& vensters = backend.Windows();
    EXPECT_TRUE(std::none_of(vensters.begin(), vensters.end(), [](const headless::ShownWindow& v) {
      return v.name == "ToonTekst";
    })) << g.naam;
    const std::vector<Melding> getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u) << g.naam;
    EXPECT_EQ(getoond[0].second, forms::vbCritical) << g.naam;
    EXPECT_FALSE(forms::isLoaded<SelectPrs>() || forms::isLoaded<SelectRel>() || forms::isLoaded<SelectOpm>() ||
                 forms::isLoaded<SelectPlts>())
        << g.naam;
  }
}

TEST_F(Selecties, AMissingTemporaryDirectoryClosesTheDialogWithoutAList) {
  std::filesystem::remove_all(Temp());
  SelectPrs& dialoog = forms::get<SelectPrs>();
  dialoog.VoorNm.SetText("jan");
  backend.AnswerMessage(forms::vbOK);
  dialoog.OKButton.Press();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Kan tijdelijk bestand " + (Temp() / "ZOEK_PRS.TMP").string() + " niet openen", forms::vbCritical}}));
  EXPECT_FALSE(forms::isLoaded<SelectPrs>());
  EXPECT_EQ(HM().RegelBreedte, 72);
}

}  // namespace
}  // namespace lijsten
