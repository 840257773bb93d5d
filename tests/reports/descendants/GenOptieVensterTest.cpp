// The number fields that the options dialogs of the genealogy text, index
// and chart share: Enter checks a field (but only confirms the chart's last
// generation), and a cancel from inside a field closes the dialog without
// checking it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/descendants/GenIdxParam.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchParam.h"
#include "reports/descendants/GenTxtParam.h"

namespace {

using namespace headless;

// Each test gives GP a fresh Stamouder, so each options dialog can be shown directly without its
// start dialog.
class GenOptieVelden : public genfam::GenTest {
 protected:
  void SetUp() override {
    GenTest::SetUp();
    GP().StamouderNr = fam.Persoon("Jan", "Jansen", "M");
  }
  // Only the first element of each recorded message pair, its text, is kept.
  std::vector<std::string> meldingTeksten() {
    std::vector<std::string> teksten;
    for (const auto& m : meldingen()) teksten.push_back(m.first);
    return teksten;
  }
};

// A template gives each dialog type a plain function, so one table row can hold the dialog as a
// function pointer.
template <class Dialoog>
void Toon() {
  forms::get<Dialoog>().Show(forms::vbModal);
}

struct Geval {
  const char* dialoog;
  void (*toon)();
  const char* veld;
  const char* fout;     // a value the field refuses
  const char* melding;  // what Enter shows for it; empty: Enter only confirms
};

// The chart's MaxGen of 81 has an empty message: Enter in that field only confirms it, so no
// refusal is shown.
const Geval kGevallen[] = {
    {"GenTxtParam", Toon<GenTxtParam>, "MaxGen", "0", "Onjuist aantal generaties (1-80)"},
    {"GenIdxParam", Toon<GenIdxParam>, "MaxGen", "99", "Onjuist aantal generaties (1-80)"},
    {"GenSchParam", Toon<GenSchParam>, "GrensLeeftijd", "51", "Onjuiste grensleeftijd (1-50)"},
    {"GenSchParam", Toon<GenSchParam>, "PosANamen", "26", "Onjuist aantal posities voor achternamen (0-25)"},
    {"GenSchParam", Toon<GenSchParam>, "MaxGen", "81", ""},
};

TEST_F(GenOptieVelden, EnterChecksTheFieldWhereItStands) {
  for (const Geval& g : kGevallen) {
    const std::string wat = std::string(g.dialoog) + " " + g.veld;
    // The "\r" at the end of the typed value is the Enter that triggers the check.
    std::vector<Step> stappen{Type(g.veld, std::string(g.fout) + "\r")};
    // An OK answer is queued only when a message is expected, because a dialog without a message
    // has nothing to answer.
    if (*g.melding != '\0') stappen.push_back(Answer(forms::vbOK));
    // The lambda holds `g` and `wat` by reference, which is valid only because it runs during
    // `g.toon()` in the same iteration.
    stappen.push_back(Check(wat, [&] {
      EXPECT_EQ(ActiveWindow().ActiveControl()->Name(), g.veld) << wat;
      EXPECT_EQ(static_cast<forms::TextBox&>(Find(g.veld)).Text(), g.fout) << wat;
    }));
    stappen.push_back(Click("BackButton"));
    backend.Queue(std::move(stappen));
    // PersNr is set to 5 beforehand, so that -1 afterwards shows that leaving with BackButton
    // reset it.
    HM().PersNr = 5;
    g.toon();
    const std::vector<std::string> verwacht =
        *g.melding == '\0' ? std::vector<std::string>{} : std::vector<std::string>{g.melding};
    EXPECT_EQ(meldingTeksten(), verwacht) << wat;
    EXPECT_EQ(HM().PersNr, -1) << wat;
  }
}

// F10 typed in a field holding a refused value closes the dialog: no message appears, PersNr
// becomes -1 and the dialog is no longer the active window.
TEST_F(GenOptieVelden, F10InAFieldCancelsWithoutCheckingIt) {
  for (const Geval& g : kGevallen) {
    const std::string wat = std::string(g.dialoog) + " " + g.veld;
    backend.Queue({Type(g.veld, g.fout), Key(forms::vbKeyF10)});
    HM().PersNr = 5;
    g.toon();
    EXPECT_TRUE(meldingTeksten().empty()) << wat;
    EXPECT_EQ(HM().PersNr, -1) << wat;
    // ActiveWindow may be null once the dialog has closed, so its name is read only when a window
    // exists.
    EXPECT_FALSE(forms::ActiveWindow() && forms::ActiveWindow()->Name() == g.dialoog) << wat;
  }
}

}  // namespace
