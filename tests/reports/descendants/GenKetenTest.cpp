// The chart and family sheet chains from their menu items to the viewer,
// and the dialogs on their way.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/descendants/GenIdxParam.h"
#include "reports/descendants/GenIdxPrs.h"
#include "reports/descendants/GenIdxUitsluit.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchParam.h"
#include "reports/descendants/GenSchPrs.h"
#include "reports/descendants/GenSchUitsluit.h"
#include "reports/descendants/GezinParameters.h"
#include "reports/descendants/GezinSchParam.h"
#include "reports/descendants/GezinSchPrs.h"
#include "settings/IniClass.h"
#include "shell/MenuWindow.h"

namespace {

using namespace headless;

// Each test builds a small family of Jan, his wife Marie and their son Piet, then opens a dialog
// with a modal Show or drives the main menu, and runs a queue of steps through the dialogs of one
// chain. It then checks the windows, messages, options and settings left behind.
class Keten : public genfam::GenTest {
 protected:
  // GenTest::SetUp runs first, so the options and the tree are reset before the persons are added.
  // The numbers that fam.Persoon returns are kept so that steps can type them into the RecordNr
  // fields.
  void SetUp() override {
    GenTest::SetUp();
    jan = fam.Persoon("Jan", "Jansen", "M");
    piet = fam.Persoon("Piet", "Jansen", "M");
    marie = fam.Persoon("Marie", "de Wit", "V");
    fam.Relatie(jan, marie, {}, {piet});
  }
  // Only windows that were given a document file count as viewers. An empty result therefore means
  // that no report reached the viewer, whatever dialogs were shown.
  std::vector<ShownWindow> viewers() const {
    std::vector<ShownWindow> getoond;
    for (const ShownWindow& w : backend.Windows()) {
      if (!w.documentFile.empty()) getoond.push_back(w);
    }
    return getoond;
  }
  // Zero until SetUp fills them with the record numbers of the three persons.
  int16_t jan = 0, piet = 0, marie = 0;
};

// Ctrl+H must open the chart's start dialog and the SchemaGezin menu item the family sheet's, each
// with its own caption. BackButton leaves each dialog, so the queue ends on the main window.
TEST_F(Keten, TheMenuItemsOpenTheStartDialogs) {
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.SetGeopend();
  hoofd.Show();
  backend.Queue({Key('H', forms::vbCtrlMask),
                 Check("chart",
                       [] {
                         EXPECT_EQ(forms::ActiveWindow()->Name(), "GenSchPrs");
                         EXPECT_EQ(forms::ActiveWindow()->Caption(), "Nummer Stamouder");
                       }),
                 Click("BackButton"), ChooseMenu("SchemaGezin"),
                 Check("family sheet",
                       [] {
                         EXPECT_EQ(forms::ActiveWindow()->Name(), "GezinSchPrs");
                         EXPECT_EQ(forms::ActiveWindow()->Caption(), "Nummer Gezinshoofd");
                       }),
                 Click("BackButton")});
  // Here no dialog is shown modally. Run processes the queued steps in order against the main
  // window shown above.
  backend.Run();
}

// The default age limit (79) lies outside what may be typed in the chart's
// dialog, yet OK takes it as the settings gave it.
TEST_F(Keten, TheChartChainShowsTheChart) {
  // Jan's number and OK lead to GenSchParam, where the age field already shows 79. Vertical layout
  // and OK then lead to the viewer, and BackButton closes it.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"),
                 Check("default", [] { EXPECT_EQ(forms::get<GenSchParam>().GrensLeeftijd.Text(), "79"); }),
                 Pick("HorVerBox", "Verticaal"), Click("OKButton"),
                 Check("viewer", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "ToonTekst"); }), Click("BackButton")});
  // The modal Show returns only after the queued steps have ended the whole chain.
  forms::get<GenSchPrs>().Show(forms::vbModal);
  // No message means the default of 79 was not refused, although it is above the dialog's typed
  // limit of 50 (see TheChartOptionsNumberFields).
  EXPECT_TRUE(backend.Messages().empty());
  EXPECT_EQ(GP().GenGrensLeeftijd, 79);
  const auto getoond = viewers();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].caption, "Genealogie / Parenteel in Schema");
  // The chart is written to GEN_DATA.TMP in the TEMP directory of the test directory, and the
  // viewer shows that file.
  EXPECT_EQ(getoond[0].documentFile, dir / "TEMP/GEN_DATA.TMP");
  EXPECT_NE(getoond[0].document.find("Piet"), std::string::npos) << getoond[0].document;
  // After a completed chain the start dialog is unloaded and PersNr is 0. A dialog left with
  // BackButton leaves PersNr at -1 instead, as the option tests below show.
  EXPECT_FALSE(forms::isLoaded<GenSchPrs>());
  EXPECT_EQ(HM().PersNr, 0);
}

// Only the Stamouder's generation: the build lists no relation and PersNr
// stays 0, yet the chart was written in full and is shown.
TEST_F(Keten, AChartOfTheStamouderAloneIsShownToo) {
  // A MaxGen of 1 limits the chart to generation I, so Piet, who is in generation II, is absent
  // from the shown document. The age is typed as 15 because the default 79 is out of range for a
  // typed value.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Type("GrensLeeftijd", "15"),
                 Type("MaxGen", "1"), Click("OKButton"), Click("BackButton")});
  forms::get<GenSchPrs>().Show(forms::vbModal);
  ASSERT_EQ(viewers().size(), 1u);
  EXPECT_EQ(viewers()[0].document.find("Piet"), std::string::npos);
}

// The index chain runs from the IndexGen menu item through the start dialog and GenIdxParam to the
// viewer, which shows GEN_INDX.TMP.
TEST_F(Keten, TheIndexChainShowsTheIndex) {
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.SetGeopend();
  hoofd.Show();
  backend.Queue({ChooseMenu("IndexGen"), Type("RecordNr", std::to_string(jan)), Click("OKButton"),
                 Check("options", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "GenIdxParam"); }), Click("OKButton"),
                 Check("viewer", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "ToonTekst"); }), Click("BackButton")});
  backend.Run();
  const auto getoond = viewers();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].caption, "Index Genealogie / Parenteel");
  EXPECT_EQ(getoond[0].documentFile, dir / "TEMP/GEN_INDX.TMP");
  EXPECT_FALSE(forms::isLoaded<GenIdxPrs>());
}

TEST_F(Keten, TerugKeepsTheStartDialogActiveWithItsNumber) {
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Click("BackButton"),
                 Check("active again",
                       [this] {
                         EXPECT_EQ(forms::ActiveWindow()->Name(), "GenSchPrs");
                         EXPECT_EQ(forms::get<GenSchPrs>().RecordNr.Text(), std::to_string(jan));
                       }),
                 Click("BackButton")});
  forms::get<GenSchPrs>().Show(forms::vbModal);
  EXPECT_TRUE(viewers().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "TEMP/GEN_DATA.TMP"));
}

// The exclusions and the HTML footer come in the chain when chosen; the
// footer's flags go to section GEN, never GENB.
TEST_F(Keten, ExclusionsAndTheHtmlFooter) {
  // With OpslaanVelden set to "J" the dialogs write their values to the settings file, which the
  // test reads back below.
  IniClass().IniZet("Systeem", "OpslaanVelden", "J");
  // Choosing "Ja" for both exclusions and HTML inserts GenSchUitsluit and then GenHTMLParam
  // between the options and the viewer. In the viewer, SaveButton opens a file dialog, which the
  // FileName step answers with an empty name.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Type("GrensLeeftijd", "15"),
                 Pick("UitsluitBox", "Ja"), Pick("InHTMLBox", "Ja"), Click("OKButton"),
                 Check("exclusions", [] { EXPECT_EQ(forms::ActiveWindow()->Name(), "GenSchUitsluit"); }),
                 Type("RecordNrVolgNiet(2)", std::to_string(piet)), Click("OKButton"),
                 Check("footer",
                       [] {
                         EXPECT_EQ(forms::ActiveWindow()->Name(), "GenHTMLParam");
                         EXPECT_EQ(forms::ActiveWindow()->Caption(),
                                   "Genealogie / Parenteel Uitvoeropties voor Internet");
                       }),
                 Type("EmailAdres", "jan@voorbeeld.nl"), Click("OKButton"), Click("SaveButton"), FileName(""),
                 Click("BackButton")});
  // With the main module's own HTML choice off, an "*.htm" filter in Save As can only come from
  // the chart's choice.
  HM().HtmlUitvoer = 0;
  forms::get<GenSchPrs>().Show(forms::vbModal);
  ASSERT_EQ(viewers().size(), 1u);
  // "<PRE>" in the shown document shows that the HTML output was chosen.
  EXPECT_NE(viewers()[0].document.find("<PRE>"), std::string::npos);
  // Save As offers the chart's own HTML choice, not the ahnentafel's.
  ASSERT_EQ(backend.FileDialogs().size(), 1u);
  EXPECT_NE(backend.FileDialogs()[0].filter.find("(*.htm)"), std::string::npos);
  // Only row 2 was typed in the exclusion dialog, so row 0 stays 0.
  EXPECT_EQ(GP().GenRecordNrVolgNiet[2], piet);
  EXPECT_EQ(GP().GenRecordNrVolgNiet[0], 0);
  IniClass ini;
  const std::string bestand = dir.read("MORIVANT.INI");
  // The lambda returns the text from "[naam]" up to the next '['. It returns the rest of the file
  // if no '[' follows, and an empty string if the section is absent. "[GEN]" cannot match "[GENB]"
  // because the closing bracket is part of the search.
  auto sectie = [&](const std::string& naam) {
    const size_t begin = bestand.find("[" + naam + "]");
    return begin == std::string::npos ? std::string() : bestand.substr(begin, bestand.find('[', begin + 1) - begin);
  };
  EXPECT_NE(sectie("GEN").find("OokEmail=J"), std::string::npos);
  EXPECT_EQ(sectie("GENB").find("OokEmail=J"), std::string::npos) << "never into GENB";
  EXPECT_EQ(ini.IniWaarde("GENB", "Uitsluiten"), "J");
  EXPECT_EQ(ini.IniWaarde("GENB", "HTML"), "J");
  // The stored address is padded with blanks: 16 characters plus 65 blanks, 81 characters in all.
  EXPECT_EQ(ini.IniWaarde("INTERNET", "Email"), "jan@voorbeeld.nl" + std::string(65, ' '));
}

// Each case types a value and leaves the field with Tab, then answers the single message with OK.
// Focus must return to the field, which then shows `daarna`. An emptied age or generation field is
// refilled (18, 80). A value out of range is kept as typed, and an emptied first-name width stays
// empty.
TEST_F(Keten, TheChartOptionsNumberFields) {
  struct Geval {
    const char* veld;
    const char* tekst;
    const char* melding;
    const char* daarna;
  } gevallen[] = {
      {"GrensLeeftijd", "\b", "De grensleeftijd is verplicht", "18"},
      {"GrensLeeftijd", "51", "Onjuiste grensleeftijd (1-50)", "51"},
      {"MaxGen", "\b", "Het maximum aantal generaties is verplicht", "80"},
      {"MaxGen", "81", "Onjuist aantal generaties (1-80)", "81"},
      {"PosVNamen", "4", "Onjuist aantal posities voor voornamen (5-30)", "4"},
      {"PosVNamen", "\b", "Onjuist aantal posities voor voornamen (5-30)", ""},
      {"PosANamen", "26", "Onjuist aantal posities voor achternamen (0-25)", "26"},
  };
  // The options dialog is opened directly, without the start dialog, so the Stamouder is given
  // through GP.
  GP().StamouderNr = jan;
  for (const Geval& g : gevallen) {
    // The records are cleared so that Messages holds only the message of the current case.
    backend.ClearRecords();
    const std::string veld = g.veld;
    backend.Queue({Type(veld, g.tekst), Key(forms::vbKeyTab), Answer(forms::vbOK),
                   Check(veld,
                         [&] {
                           EXPECT_EQ(forms::ActiveWindow()->ActiveControl()->Name(), veld);
                           EXPECT_EQ(static_cast<forms::TextBox&>(Find(veld)).Text(), g.daarna);
                         }),
                   Click("BackButton")});
    forms::get<GenSchParam>().Show(forms::vbModal);
    ASSERT_EQ(backend.Messages().size(), 1u) << veld << " " << g.tekst;
    EXPECT_EQ(backend.Messages()[0].text, g.melding);
    // BackButton leaves PersNr at -1 in each case.
    EXPECT_EQ(HM().PersNr, -1);
  }
}

// The dialog is only loaded, not shown, so the controls show what loading took from the settings.
// Dates "7" show as "Nee", an empty Centreren shows as "Ja", and the age field shows 15 although
// GEN's Leeftijd is 8.
TEST_F(Keten, TheChartOptionsFromTheSettings) {
  IniClass ini;
  ini.IniZet("GENB", "VolgZonen", "1");
  ini.IniZet("GENB", "VolgDochters", "1");
  ini.IniZet("GENB", "ToonDatums", "7");
  ini.IniZet("GENB", "VoorNamen", "3");
  ini.IniZet("GENB", "Centreren", "");
  ini.IniZet("GENB", "Vertikaal", "J");
  ini.IniZet("GEN", "Leeftijd", "8");
  GP().StamouderNr = jan;
  GenSchParam& d = forms::get<GenSchParam>();
  EXPECT_EQ(d.ZonenBox.Text(), "Zonen met nageslacht");
  EXPECT_EQ(d.DochtersBox.Text(), "Ongehuwde Moeders");
  EXPECT_EQ(d.OokDatumsBox.Text(), "Nee");
  EXPECT_EQ(d.OokVNamenBox.Text(), "Volledig");
  EXPECT_EQ(d.CentreerBox.Text(), "Ja");
  EXPECT_EQ(d.HorVerBox.Text(), "Verticaal");
  EXPECT_EQ(d.GrensLeeftijd.Text(), "15");
  EXPECT_EQ(d.TitelTekst.Text(), "Genealogie van Jan Jansen");
  // No step closes a form that was only loaded, so it is unloaded here.
  forms::Unload(d);
}

TEST_F(Keten, TheExclusionDialogs) {
  GP().StamouderNr = jan;
  // The list is preset to 7s, so that a row left unchanged and a row written as 0 can be told
  // apart.
  GP().GenRecordNrVolgNiet = {7, 7, 7};
  // Terug leaves the list as it was.
  backend.Queue({Type("RecordNrVolgNiet(0)", std::to_string(piet)), Click("BackButton")});
  // This is the index's exclusion dialog: BackButton discards the typed row and sets PersNr to -1.
  forms::get<GenIdxUitsluit>().Show(forms::vbModal);
  EXPECT_EQ(GP().GenRecordNrVolgNiet[0], 7);
  EXPECT_EQ(HM().PersNr, -1);

  // A refused number keeps the focus; a search without a choice empties
  // the row and does not end the chain; OK fills the list row by row.
  HM().PersNr = jan;
  // The record 999 does not exist, so the message appears and focus stays in the row. The three
  // backspaces erase it, and the blank triggers the check. The leading zeros are dropped, and the
  // first name of the found person fills the label.
  backend.Queue({Type("RecordNrVolgNiet(1)", "999"), Key(forms::vbKeyTab), Answer(forms::vbOK),
                 Check("kept", [] { EXPECT_EQ(forms::ActiveWindow()->ActiveControl()->Name(), "RecordNrVolgNiet"); }),
                 // Backspace and digits do not check the field; the blank does.
                 Type("RecordNrVolgNiet(1)", "\b\b\b 00" + std::to_string(piet)), Key(forms::vbKeyTab),
                 Check("names",
                       [this] {
                         GenSchUitsluit& d = forms::get<GenSchUitsluit>();
                         EXPECT_EQ(d.RecordNrVolgNiet(1).Text(), std::to_string(piet));
                         EXPECT_EQ(d.VoorNmVolgNiet(1).Caption(), "Piet");
                       }),
                 Click("ZoekButton(4)"), Click("BackButton"), Click("OKButton")});
  forms::get<GenSchUitsluit>().Show(forms::vbModal);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Recordnummer bestaat niet");
  EXPECT_NE(HM().PersNr, -1);
  // OK writes all 15 rows, so each preset 7 becomes 0 and only row 1 holds Piet.
  EXPECT_EQ(GP().GenRecordNrVolgNiet, (std::array<int16_t, 15>{0, piet}));
}

// GEN's OokOpm "n" still shows as "Ja". After OK, only the index's own keys are written:
// PerGeneratie as "J" and Leeftijd as "79", while Verwijzing keeps its "N".
TEST_F(Keten, TheIndexOptionsStoreTheirKeys) {
  IniClass ini;
  ini.IniZet("Systeem", "OpslaanVelden", "J");
  ini.IniZet("GEN", "Verwijzing", "N");
  ini.IniZet("GEN", "OokOpm", "n");
  GP().StamouderNr = jan;
  backend.Queue({Check("defaults",
                       [] {
                         GenIdxParam& d = forms::get<GenIdxParam>();
                         EXPECT_EQ(d.OokOpmBox.Text(), "Ja");
                         EXPECT_EQ(d.GrensLeeftijd.Text(), "79");
                         EXPECT_EQ(d.HTMLfileTekst.Text(), "GEN_DATA.HTM");
                       }),
                 Pick("PerTakBox", "Per generatie"), Pick("ZonenBox", "Alle Zonen"), Click("OKButton")});
  forms::get<GenIdxParam>().Show(forms::vbModal);
  EXPECT_EQ(GP().GenVolgZonen, 5);
  EXPECT_EQ(GP().GenPerGeneratie, -1);
  EXPECT_EQ(GP().GenGrensLeeftijd, 79);
  EXPECT_EQ(ini.IniWaarde("GEN", "PerGeneratie"), "J");
  EXPECT_EQ(ini.IniWaarde("GEN", "Verwijzing"), "N") << "not the index's key";
  EXPECT_EQ(ini.IniWaarde("GEN", "Leeftijd"), "79");
}

// Jan's second relation, with Anna, gives the options dialog two partner rows and hides the third.
// Choosing F6-Blad sets the remarks to "Nee" and disables that box. KiesPartner(1) picks the
// second relation, so RelNr becomes `tweede` and the sheet's title names Bakker.
TEST_F(Keten, TheFamilySheetChain) {
  const int16_t anna = fam.Persoon("Anna", "Bakker", "V");
  const int16_t tweede = fam.Relatie(jan, anna, {}, {});
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"),
                 Check("options",
                       [&] {
                         GezinSchParam& d = forms::get<GezinSchParam>();
                         EXPECT_EQ(d.SoortBladBox.Text(), "Uitgebreid");
                         EXPECT_EQ(d.OokNrsBox.Text(), "Ja");
                         EXPECT_TRUE(d.OokOpmBox.Enabled());
                         EXPECT_TRUE(d.KiesPartner(0).Visible());
                         EXPECT_EQ(d.VoorNaamPartner(1).Caption(), "Anna");
                         EXPECT_FALSE(d.RelNrPartner(2).Visible());
                       }),
                 Pick("SoortBladBox", "F6-Blad"),
                 Check("F6 presets",
                       [] {
                         GezinSchParam& d = forms::get<GezinSchParam>();
                         EXPECT_EQ(d.OokNrsBox.Text(), "Ja");
                         EXPECT_EQ(d.OokOpmBox.Text(), "Nee");
                         EXPECT_FALSE(d.OokOpmBox.Enabled());
                       }),
                 Click("KiesPartner(1)"), Click("OKButton"), Click("BackButton")});
  forms::get<GezinSchPrs>().Show(forms::vbModal);
  EXPECT_EQ(HM().RelNr, tweede);
  EXPECT_EQ(GZ().GezinSoortUitv, 2);
  const auto getoond = viewers();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].caption, "Gezinsblad");
  // rfind with position 0 tests whether the document starts with the title.
  EXPECT_EQ(getoond[0].document.rfind("GEZINSBLAD Jansen-Bakker", 0), 0u) << getoond[0].document;
  EXPECT_FALSE(forms::isLoaded<GezinSchPrs>());

  // Terug in the options hides the start dialog; the next use shows it as
  // it was.
  backend.Queue({Type("RecordNr", std::to_string(jan)), Click("OKButton"), Click("BackButton")});
  // The second run ends with BackButton in the options dialog. The start dialog is then still
  // loaded, but hidden, and keeps Jan's number for the next use.
  forms::get<GezinSchPrs>().Show(forms::vbModal);
  ASSERT_TRUE(forms::isLoaded<GezinSchPrs>());
  EXPECT_FALSE(forms::get<GezinSchPrs>().Visible());
  EXPECT_EQ(forms::get<GezinSchPrs>().RecordNr.Text(), std::to_string(jan));
}

}  // namespace
