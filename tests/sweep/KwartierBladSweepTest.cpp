// The ancestor sheet saved onto a file the user already has, once for every
// open, read and write with that one failing, and once with the disk gone
// from each on. The sheet reads persons, places and the parents'
// relations, and is written beside the file before it takes its name.
// Whatever fails, the file is as it was or the whole sheet, and keeps its
// link and permissions; "De tekst is opgeslagen." comes only after a run
// that met no failure and saved the whole sheet; a run that did not save
// says so, a few times at most; nothing of the run is left that the user
// was not told of.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files/Faults.h"
#include "platform/forms/Forms.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstBladen.h"
#include "reports/ahnentafel/KwstBldParam.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/Voortgang.h"
#include "settings/IniClass.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/RapportFixture.h"
#include "sweep/Bevindingen.h"
#include "sweep/GebruikersBestand.h"

namespace {

using files::faults::Op;

const std::string kOpgeslagen = "De tekst is opgeslagen.";

class KwartierBladSweep : public testsupport::RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    KP() = KwstParameters{};
    KT() = Kwartiertabel{};
    // Three generations with places of birth and death and the marriage
    // of each couple, so that every kind of record is read.
    const int16_t utrecht = fam.Plaats("Utrecht");
    const int16_t zwolle = fam.Plaats("Zwolle");
    const auto persoon = [&](const char* voornaam, const char* achternaam, const char* geslacht) {
      return fam.Persoon(voornaam, achternaam, geslacht,
                         {{"GebDatum", "12-03-1900"},
                          {"GebPlaats", std::to_string(utrecht)},
                          {"OvlDatum", "01-01-1970"},
                          {"OvlPlaats", std::to_string(zwolle)}});
    };
    const int16_t hendrik = persoon("Hendrik", "Jansen", "M");
    const int16_t aaltje = persoon("Aaltje", "Visser", "V");
    const int16_t pieter = persoon("Pieter", "Jansen", "M");
    const int16_t grietje = persoon("Grietje", "de Boer", "V");
    const int16_t jan = persoon("Jan", "Jansen", "M");
    fam.Relatie(hendrik, aaltje, {{"WHuwDatum", "04-05-1925"}, {"WHuwPlaats", std::to_string(zwolle)}}, {pieter});
    fam.Relatie(pieter, grietje, {{"KHuwDatum", "06-07-1950"}, {"KHuwPlaats", std::to_string(utrecht)}}, {jan});
    // The choices are not stored: what is swept is the save of the sheet.
    IniClass().IniZet("Systeem", "OpslaanVelden", "N");
    KP().ProbandNr = jan;
    KP().KwNrProband = "1";
    KP().KwMaxGen = 80;
    Voortgang stil;
    bool maximum = false;
    ASSERT_TRUE(BouwKwartierstaat(stil, maximum));
  }
};

TEST_F(KwartierBladSweep, TheFileIsAsItWasOrTheWholeSheetAndOnlyAWholeOneIsCalledSaved) {
  const std::string eerder = "eerder\r\n";
  const sweep::GebruikersBestand blad(dir, "BLAD.TXT");
  const auto zetTerug = [&] {
    forms::UnloadAll();
    blad.Maak(eerder);
    // The sheet window shows the sheet before the user asks to save it.
    forms::get<KwstBladen>().Show();
  };
  // The output dialog, opened from the sheet window, saving to the file.
  const auto opslaan = [&] {
    dynamic_cast<headless::HeadlessBackend&>(forms::CurrentBackend()).AnswerFile(blad.Pad());
    forms::get<KwstBldParam>().OKButton(0).Press();
  };

  // The run without failures.
  zetTerug();
  testsupport::Bevestiger ongestoord;
  forms::SetBackend(&ongestoord);
  opslaan();
  forms::SetBackend(&backend);
  ASSERT_EQ(ongestoord.meldingen, std::vector<std::string>{kOpgeslagen});
  const std::string heel = blad.Inhoud();
  ASSERT_NE(heel.find("Grietje"), std::string::npos);

  std::vector<std::string> fout;
  int punten = 0;
  for (const bool weg : {false, true}) {
    for (Op op : {Op::Open, Op::Read, Op::Write}) {
      testsupport::ElkeFout(
          op, backend, zetTerug, opslaan,
          [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
            ++punten;
            const std::string waar = wat + (weg ? " and every one after it" : "") + " failing: ";
            const std::string nu = blad.Inhoud();
            const auto& meldingen = gebruiker.meldingen;
            const bool opgeslagen = std::count(meldingen.begin(), meldingen.end(), kOpgeslagen) > 0;
            if (nu != eerder && nu != heel) fout.push_back(waar + "the file holds part of a sheet");
            if (opgeslagen && nu != heel) fout.push_back(waar + "\"" + kOpgeslagen + "\" without the whole sheet");
            if (!opgeslagen && nu != eerder)
              fout.push_back(waar + "the sheet was saved, but the user was told it failed");
            if (meldingen.empty()) fout.push_back(waar + "the user was not told");
            if (meldingen.size() > 5) fout.push_back(waar + std::to_string(meldingen.size()) + " messages");
            blad.Controleer(waar, meldingen, fout);
          },
          weg);
    }
  }
  std::cout << "swept " << punten << " failing opens, reads and writes\n";
  EXPECT_GT(punten, 10);
  sweep::GeenBevindingen(fout);
}

}  // namespace
