// Two copies of the program on one settings file, a dialog of the first
// between them: a setting the dialog shows otherwise than the first copy
// holds it (an item of a list for an empty or unknown value, an example
// text for an empty one) and that the user leaves as shown is no change of
// the first copy's, so OK keeps what the second copy, or a hand edit of
// the file, put there meanwhile. What the user changes in the dialog is
// the first copy's change and is written, also where it is the value the
// dialog shows for an empty setting. The copies take turns in this one
// process, each with its own shared state in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "contact_export/ExpTRXParam.h"
#include "platform/headless/Steps.h"
#include "reports/ahnentafel/KwHTMLParam.h"
#include "reports/ahnentafel/KwstBldParam.h"
#include "reports/ahnentafel/KwstIdxParam.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstSchParam.h"
#include "reports/ahnentafel/KwstTxtParam.h"
#include "reports/descendants/GenIdxParam.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchParam.h"
#include "reports/descendants/GenTxtParam.h"
#include "reports/descendants/GezinParameters.h"
#include "reports/descendants/GezinSchParam.h"
#include "settings/IniClass.h"
#include "settings/dialogs/IniGebruiker.h"
#include "settings/dialogs/IniSysteem.h"
#include "settings/dialogs/IniVoorkeur.h"
#include "support/RapportFixture.h"

namespace {

using namespace headless;

struct Instelling {
  const char* sectie;
  const char* sleutel;
  const char* waarde;
};

// A dialog of the first copy, with the steps that close it storing.
struct Dialoog {
  void (*toon)();
  std::vector<Step> ok;
};

template <class Venster>
void Toon() {
  forms::get<Venster>().Show(forms::vbModal);
}

class DialoogKopieen : public testsupport::RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    jan_ = fam.Persoon("Jan", "Jansen", "M");
    KP().ProbandNr = jan_;
    GP().StamouderNr = jan_;
    GZ().GezinshoofdNr = jan_;
    start_ = dir.read("MORIVANT.INI");
  }

  // Both copies start on the settings file with these lines added.
  void start(const std::string& regels) {
    dir.write("MORIVANT.INI", start_ + regels);
    ini.IniLees();
    eerste_ = HM();
    eerste_.PersNr = jan_;
    HM() = Hoofdmodule{};
    ini.IniLees();
    tweede_ = HM();
    HM() = eerste_;
  }
  // The second copy saves a value, as a dialog's OK does.
  void tweedeSlaatOp(const Instelling& instelling) {
    HM() = tweede_;
    ini.IniZet(instelling.sectie, instelling.sleutel, instelling.waarde);
    ini.IniSchrijf();
    HM() = eerste_;
  }
  // The user gives a value in the file by hand; a later line wins.
  void metDeHand(const Instelling& instelling) {
    dir.write("MORIVANT.INI", dir.read("MORIVANT.INI") + "[" + instelling.sectie + "]\r\n" + instelling.sleutel + "=" +
                                  instelling.waarde + "\r\n");
  }
  // As a copy started now reads it from the file.
  std::string inBestand(const Instelling& instelling) {
    HM() = Hoofdmodule{};
    ini.IniLees();
    return ini.IniWaarde(instelling.sectie, instelling.sleutel);
  }

  IniClass ini;

 private:
  int16_t jan_ = 0;
  std::string start_;
  Hoofdmodule eerste_;
  Hoofdmodule tweede_;
};

TEST_F(DialoogKopieen, ASettingLeftAsTheDialogShowsItKeepsWhatTheOtherSaved) {
  const Dialoog kVoorkeur{Toon<IniVoorkeur>, {Click("OKButton")}};
  const Dialoog kGebruiker{Toon<IniGebruiker>, {Click("OKButton")}};
  const Dialoog kSysteem{Toon<IniSysteem>, {Click("OKButton")}};
  const Dialoog kKwstTxt{Toon<KwstTxtParam>, {Click("OKButton")}};
  const Dialoog kKwstIdx{Toon<KwstIdxParam>, {Click("OKButton")}};
  const Dialoog kKwstSch{Toon<KwstSchParam>, {Click("OKButton")}};
  // Opslaan, and no file chosen: the choices are stored all the same.
  const Dialoog kKwstBld{Toon<KwstBldParam>, {Click("OKButton(0)"), FileName("")}};
  const Dialoog kKwHtml{Toon<KwHTMLParam>, {Click("OKButton")}};
  const Dialoog kGenTxt{Toon<GenTxtParam>, {Click("OKButton")}};
  const Dialoog kGenIdx{Toon<GenIdxParam>, {Click("OKButton")}};
  const Dialoog kGenSch{Toon<GenSchParam>, {Click("OKButton")}};
  const Dialoog kGezin{Toon<GezinSchParam>, {Click("OKButton")}};
  const Dialoog kTrx{Toon<ExpTRXParam>, {Click("StartExportButton")}};

  struct Geval {
    const char* naam;
    const char* start;  // lines of the file both copies start on
    Instelling ander;   // saved by the second copy, or by hand
    bool doorDeHand;
    const Dialoog& dialoog;
    std::vector<Step> stappen;         // the first copy's user, before OK
    std::vector<Instelling> verwacht;  // the file afterwards
  };
  const Geval gevallen[] = {
      {"names in capitals, empty as the first start writes it; another preference changed",
       "",
       {"Genealogie", "Hoofdletters", "3"},
       false,
       kVoorkeur,
       {Pick("DatumSeparatorBox", "Punt (01.01.2001)")},
       {{"Genealogie", "Hoofdletters", "3"}, {"Genealogie", "DatumForm", "1"}}},
      {"surname with children, empty",
       "",
       {"Genealogie", "FamNaamWeerg", "1"},
       true,
       kVoorkeur,
       {},
       {{"Genealogie", "FamNaamWeerg", "1"}}},
      {"capitals in searches, empty",
       "",
       {"Genealogie", "Onderscheid", "J"},
       false,
       kVoorkeur,
       {},
       {{"Genealogie", "Onderscheid", "J"}}},
      {"marriage data, empty",
       "[Genealogie]\r\nHuwData=\r\n",
       {"Genealogie", "HuwData", "2"},
       false,
       kVoorkeur,
       {},
       {{"Genealogie", "HuwData", "2"}}},
      {"sex, a value no item stands for; the telephone changed",
       "[Gebruiker]\r\nGeslacht=m\r\n",
       {"Gebruiker", "Geslacht", "V"},
       false,
       kGebruiker,
       {Type("TelefoonTekst", "010-1234567")},
       {{"Gebruiker", "Geslacht", "V"}, {"Gebruiker", "Telefoon", "010-1234567"}}},
      {"saving choices, lower case",
       "[Systeem]\r\nOpslaanVelden=j\r\n",
       {"Systeem", "OpslaanVelden", "J"},
       true,
       kSysteem,
       {},
       {{"Systeem", "OpslaanVelden", "J"}}},
      {"ahnentafel siblings, empty",
       "",
       {"KWST", "SoortUitv", "3"},
       false,
       kKwstTxt,
       {Pick("OokNrsBox", "Ja")},
       {{"KWST", "SoortUitv", "3"}, {"KWST", "OokNummers", "J"}}},
      {"ahnentafel remarks, empty",
       "[KWST]\r\nOokOpm=\r\n",
       {"KWST", "OokOpm", "N"},
       true,
       kKwstTxt,
       {},
       {{"KWST", "OokOpm", "N"}}},
      {"ahnentafel index repetition, empty",
       "[KWST]\r\nVolgHerh=\r\n",
       {"KWST", "VolgHerh", "N"},
       false,
       kKwstIdx,
       {},
       {{"KWST", "VolgHerh", "N"}}},
      {"ahnentafel chart alignment, empty",
       "[KWGR]\r\nUitlijnen=\r\n",
       {"KWGR", "Uitlijnen", "N"},
       false,
       kKwstSch,
       {},
       {{"KWGR", "Uitlijnen", "N"}}},
      {"sheet layout, empty", "", {"KWBLD", "PWR_CBG", "CBG"}, false, kKwstBld, {}, {{"KWBLD", "PWR_CBG", "CBG"}}},
      {"footer e-mail address, empty",
       "",
       {"INTERNET", "Email", "jan@example.nl"},
       false,
       kKwHtml,
       {},
       {{"INTERNET", "Email", "jan@example.nl"}}},
      {"genealogy sons, empty",
       "[GEN]\r\nVolgZonen=\r\n",
       {"GEN", "VolgZonen", "3"},
       false,
       kGenTxt,
       {},
       {{"GEN", "VolgZonen", "3"}}},
      {"genealogy index per generation, lower case",
       "[GEN]\r\nPerGeneratie=j\r\n",
       {"GEN", "PerGeneratie", "J"},
       false,
       kGenIdx,
       {},
       {{"GEN", "PerGeneratie", "J"}}},
      {"descendant chart centred, empty as the first start writes it",
       "",
       {"GENB", "Centreren", "N"},
       true,
       kGenSch,
       {},
       {{"GENB", "Centreren", "N"}}},
      {"family sheet kind, empty",
       "[GEZIN]\r\nSoortUitv=\r\n",
       {"GEZIN", "SoortUitv", "2"},
       false,
       kGezin,
       {},
       {{"GEZIN", "SoortUitv", "2"}}},
      {"series export persons, empty as the first start writes it",
       "",
       {"TRX", "AantalPersonen", "5"},
       false,
       kTrx,
       {},
       {{"TRX", "AantalPersonen", "5"}}},

      // The first copy's own choice is written.
      {"names in capitals picked",
       "",
       {"Genealogie", "Hoofdletters", "3"},
       false,
       kVoorkeur,
       {Pick("NaamCapsBox", "Alleen ACHTERNAAM")},
       {{"Genealogie", "Hoofdletters", "2"}}},
      {"ahnentafel siblings picked",
       "",
       {"KWST", "SoortUitv", "3"},
       true,
       kKwstTxt,
       {Pick("BroerZusBox", "Met Broers en Zussen van de Proband")},
       {{"KWST", "SoortUitv", "2"}}},
      {"names in capitals set back to what an empty value shows",
       "[Genealogie]\r\nHoofdletters=3\r\n",
       {"Genealogie", "Hoofdletters", "2"},
       false,
       kVoorkeur,
       {Pick("NaamCapsBox", "Nee")},
       {{"Genealogie", "Hoofdletters", "1"}}},
      {"ahnentafel siblings set back to what an empty value shows",
       "[KWST]\r\nSoortUitv=2\r\n",
       {"KWST", "SoortUitv", "3"},
       false,
       kKwstTxt,
       {Pick("BroerZusBox", "Zonder Broers en Zussen")},
       {{"KWST", "SoortUitv", "1"}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    start(g.start);
    if (g.doorDeHand) {
      metDeHand(g.ander);
    } else {
      tweedeSlaatOp(g.ander);
    }
    std::vector<Step> stappen = g.stappen;
    stappen.insert(stappen.end(), g.dialoog.ok.begin(), g.dialoog.ok.end());
    backend.Queue(std::move(stappen));
    g.dialoog.toon();
    EXPECT_TRUE(backend.AllStepsDone()) << backend.CurrentStep();
    forms::UnloadAll();
    // The first copy holds what it wrote, the other's value taken in.
    for (const Instelling& instelling : g.verwacht) {
      EXPECT_EQ(ini.IniWaarde(instelling.sectie, instelling.sleutel), instelling.waarde) << instelling.sleutel;
    }
    for (const Instelling& instelling : g.verwacht) {
      EXPECT_EQ(inBestand(instelling), instelling.waarde) << instelling.sectie << "/" << instelling.sleutel;
    }
  }
  EXPECT_EQ(meldingen(), std::vector<testsupport::Melding>{});
}

}  // namespace
