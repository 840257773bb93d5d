// The options dialog of the genealogy text: what it shows of the stored
// choices, the check of the last generation, and what OK fills and stores.
#include <gtest/gtest.h>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/common/VasteTekst.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenTxtParam.h"
#include "settings/IniClass.h"

namespace {

using namespace headless;

class GenOpties : public genfam::GenTest {
 protected:
  void SetUp() override {
    GenTest::SetUp();
    jan = fam.Persoon("Jan", "Jansen", "M");
  }
  // The options dialog for the Stamouder, with the steps given.
  void opties(std::vector<Step> stappen) {
    // The Stamouder is set in the GEN parameters and the steps are queued before Show, because
    // Show is modal and returns only when the steps end the dialog.
    GP().StamouderNr = jan;
    backend.Queue(std::move(stappen));
    forms::get<GenTxtParam>().Show(forms::vbModal);
  }
  int16_t jan = 0;
};

// What the lists show for the stored GEN values.
TEST_F(GenOpties, TheOptionsOpenWithTheStoredChoices) {
  // One stored GEN setting, the control it feeds and the text the test expects in that control
  // once the dialog is open.
  struct Geval {
    const char* sleutel;
    const char* waarde;  // nullptr: the default of the settings
    const char* lijst;
    const char* toont;
  };
  // The table expects an empty box for a value out of range, such as 9, and for an empty value. A
  // lower-case "j" counts as Per tak, and an unknown "X" gives Nee for HTML but Ja for OokOpm. A
  // stored age of 10 shows 15, while 11 shows as stored.
  const Geval gevallen[] = {
      {"VolgZonen", "3", "ZonenBox", "Zonen met Relatie(s)"},
      {"VolgZonen", "", "ZonenBox", ""},
      {"VolgZonen", "9", "ZonenBox", ""},
      {"VolgDochters", "6", "DochtersBox", "Alle Dochters"},
      {"Verwijzing", "", "VerwijsBox", "Ja"},
      {"Verwijzing", "N", "VerwijsBox", "Nee"},
      {"Uitsluiten", "", "UitsluitBox", "Nee"},
      {"Uitsluiten", "J", "UitsluitBox", "Ja"},
      {"PerGeneratie", "J", "PerTakBox", "Per generatie"},
      {"PerGeneratie", "j", "PerTakBox", "Per tak"},
      {"HTML", "X", "InHTMLBox", "Nee"},
      {"OokOpm", "X", "OokOpmBox", "Ja"},
      {"Leeftijd", "10", "GrensLeeftijd", "15"},
      {"Leeftijd", "11", "GrensLeeftijd", "11"},
      {"Leeftijd", nullptr, "GrensLeeftijd", "79"},
  };
  for (const Geval& g : gevallen) {
    // IniLees reloads the settings each round, so the IniZet of one case does not carry over into
    // the next.
    IniClass().IniLees();
    if (g.waarde != nullptr) IniClass().IniZet("GEN", g.sleutel, g.waarde);
    opties({Check(g.sleutel,
                  [&] {
                    // GrensLeeftijd is a text box and the others are combo boxes, so the
                    // dynamic_cast picks the matching Text accessor.
                    auto* control = forms::get<GenTxtParam>().FindControl(g.lijst);
                    const std::string getoond = dynamic_cast<forms::TextBox*>(control)
                                                    ? dynamic_cast<forms::TextBox*>(control)->Text()
                                                    : dynamic_cast<forms::ComboBox*>(control)->Text();
                    EXPECT_EQ(getoond, g.toont) << g.sleutel << "=" << (g.waarde ? g.waarde : "(default)");
                  }),
            Click("BackButton")});
  }
}

// Stored rules of 1 for both sons and daughters are shown as other choices, and OK stores 2 and 4
// in the parameters.
TEST_F(GenOpties, NoRulesAtAllGiveWayToTheUsualOnes) {
  IniClass().IniZet("GEN", "VolgZonen", "1");
  IniClass().IniZet("GEN", "VolgDochters", "1");
  opties({Check("rules",
                [] {
                  EXPECT_EQ(forms::get<GenTxtParam>().ZonenBox.Text(), "Zonen met nageslacht");
                  EXPECT_EQ(forms::get<GenTxtParam>().DochtersBox.Text(), "Ongehuwde Moeders");
                }),
          Click("OKButton")});
  EXPECT_EQ(GP().GenVolgZonen, 2);
  EXPECT_EQ(GP().GenVolgDochters, 4);
}

TEST_F(GenOpties, TheLastGenerationIsChecked) {
  struct Geval {
    const char* getypt;
    const char* melding;  // empty: accepted
    const char* daarna;
  };
  // The empty entry is reported as required and afterwards reads 80. Both 0 and 99 fall outside
  // 1-80: they stay as typed, and focus goes back to the field. The entry 12 is accepted without a
  // message.
  const Geval gevallen[] = {{"", "Het maximum aantal generaties is verplicht", "80"},
                            {"0", "Onjuist aantal generaties (1-80)", "0"},
                            {"99", "Onjuist aantal generaties (1-80)", "99"},
                            {"12", "", "12"}};
  for (const Geval& g : gevallen) {
    // ClearRecords empties the recorded messages, so each case compares only its own.
    backend.ClearRecords();
    std::vector<Step> stappen{Type("MaxGen", g.getypt)};
    // Only the empty case presses F9 before Tab.
    if (*g.getypt == '\0') stappen.push_back(Key(forms::vbKeyF9));
    stappen.push_back(Key(forms::vbKeyTab));
    // Each rejected value raises one message box, which is answered with OK so the modal dialog
    // can go on.
    if (*g.melding != '\0') stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Check("after", [&] {
      auto& dialoog = forms::get<GenTxtParam>();
      EXPECT_EQ(dialoog.MaxGen.Text(), g.daarna) << g.getypt;
      if (*g.melding != '\0') {
        EXPECT_EQ(dialoog.ActiveControl(), &dialoog.MaxGen) << g.getypt;
      }
    }));
    // Escape closes the dialog, so Show returns and the recorded messages can be read.
    stappen.push_back(Key(forms::vbKeyEscape));
    opties(stappen);
    std::vector<std::string> getoond;
    for (const auto& m : backend.Messages()) getoond.push_back(m.text);
    EXPECT_EQ(getoond, *g.melding == '\0' ? std::vector<std::string>{} : std::vector<std::string>{g.melding});
  }
  // F10 inside the field cancels without checking it.
  backend.ClearRecords();
  // PersNr starts at 5 so the test can see that F10 sets it to -1.
  HM().PersNr = 5;
  // F10 leaves the field even with the invalid 0 in it, and no message is raised.
  opties({Type("MaxGen", "0"), Key(forms::vbKeyF10)});
  EXPECT_TRUE(backend.Messages().empty());
  EXPECT_EQ(HM().PersNr, -1);
}

TEST_F(GenOpties, OkFillsTheOptionsAndStoresTheChoicesWhenAsked) {
  IniClass().IniZet("Systeem", "OpslaanVelden", "J");
  IniClass().IniZet("Gebruiker", "Voornaam", "");
  IniClass().IniZet("Gebruiker", "Naam", "");
  // PersNr 7 checks that OK leaves the current person number as it was.
  HM().PersNr = 7;
  opties({Pick("PerTakBox", "Per generatie"), Pick("OokNrsBox", "Ja"), Pick("OokMV77Box", "Nee"),
          Type("Inleiding2", "  tweede  "), Type("GrensLeeftijd", "20"), Click("OKButton")});
  const GenParameters& gp = GP();
  EXPECT_EQ(HM().PersNr, 7);
  // Per generatie and Ja are stored as -1, and Per tak as 0, as the second half of this test
  // shows.
  EXPECT_EQ(gp.GenPerGeneratie, -1);
  EXPECT_EQ(gp.GenOokNummers, -1);
  // Lists that were not touched keep their defaults of 5 and 4; the maximum number of generations
  // defaults to 80.
  EXPECT_EQ(gp.GenVolgZonen, 5);
  EXPECT_EQ(gp.GenVolgDochters, 4);
  EXPECT_EQ(gp.GenGrensLeeftijd, 20);
  EXPECT_EQ(gp.GenMaxGen, 80);
  EXPECT_EQ(gp.GenTitelTekst.Tekst(), "Genealogie van Jan Jansen" + std::string(56, ' '));
  // Inleiding2 keeps its padding, but trimmed it holds only the word typed, without the blanks
  // around it.
  EXPECT_EQ(Getrimd(gp.GenInleiding2.Tekst()), "tweede");
  EXPECT_TRUE(IsBlanco(gp.GenMaakTekst.Tekst()));
  EXPECT_EQ(gp.GenCopyrightTekst.Tekst(), "Copyright (2026) " + std::string(64, ' '));
  IniClass ini;
  EXPECT_EQ(ini.IniWaarde("GEN", "PerGeneratie"), "J");
  EXPECT_EQ(ini.IniWaarde("GEN", "OokCopyRt"), "J");
  EXPECT_EQ(ini.IniWaarde("GEN", "OokMV77"), "N");
  EXPECT_EQ(ini.IniWaarde("GEN", "VolgZonen"), "5");
  // The file on disk holds PerGeneratie=J, but the typed age of 20 does not appear there as
  // Leeftijd=20.
  EXPECT_NE(dir.read("MORIVANT.INI").find("PerGeneratie=J"), std::string::npos);
  EXPECT_EQ(dir.read("MORIVANT.INI").find("Leeftijd=20"), std::string::npos);

  // Without OpslaanVelden "J" the settings file is left alone.
  IniClass().IniZet("Systeem", "OpslaanVelden", "N");
  // IniSchrijf first writes the current settings, so the snapshot below matches the file as it
  // stands before the second OK.
  IniClass().IniSchrijf();
  const std::string voor = dir.read("MORIVANT.INI");
  opties({Pick("PerTakBox", "Per tak"), Click("OKButton")});
  EXPECT_EQ(GP().GenPerGeneratie, 0);
  EXPECT_EQ(dir.read("MORIVANT.INI"), voor);
}

}  // namespace
