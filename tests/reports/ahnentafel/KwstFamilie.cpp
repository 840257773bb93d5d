#include "KwstFamilie.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "settings/IniClass.h"
#include "support/GoldenText.h"
#include "support/ProefSet.h"

namespace kwfam {

void KwstTest::SetUp() {
  ProgramTest::SetUp();
  KP() = KwstParameters{};
  KT() = Kwartiertabel{};
  rt::FixClock({2026, 12, 14, 10, 0, 0});
  dir.write("MORIVANT.INI",
            "[Gebruiker]\r\nVoornaam=Jan\r\nNaam=de Vries\r\n[Systeem]\r\nTempdir=" + dir.path() + "/TEMP\r\n");
  std::filesystem::create_directory(dir / "TEMP");
  IniClass().IniLees();
  HM().RegelBreedte = HM().Tekstbr;
  proef::OpenLegeSet();
  backend.ClearRecords();
}

void KwstTest::TearDown() {
  ProgramTest::TearDown();
  rt::UseSystemClock();
}

void KwstTest::standaardOpties(int16_t proband) {
  KwstParameters& kp = KP();
  kp.ProbandNr = proband;
  kp.KwNrProband = "1";
  kp.KwVanafKwartier = "1";
  kp.KwMaxGen = 80;
  kp.KwSoortUitv = 1;
  kp.KwOokOpm = -1;
  kp.KwVolgHerh = 0;
  kp.KwTitelTekst = "Kwartierstaat van de familie";
  kp.KwMaakTekst = kKwMaakTekst;
  kp.KwCopyrightTekst = CopyrightRegel();
  HM().HtmlUitvoer = 0;
  HM().KwOokNummers = 0;
}

std::string KwstTest::rapport() {
  Voortgang stil;
  bool maximum = false;
  EXPECT_TRUE(BouwKwartierstaat(stil, maximum));
  EXPECT_EQ(SchrijfKwartierstaat(KwstRapportPad(), stil), SchrijfUitkomst::Klaar);
  std::ifstream in(KwstRapportPad(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void KwstTest::vergelijkGolden(const std::string& naam, const std::string& inhoud) {
  testsupport::ExpectGoldenText(inhoud, "reports/ahnentafel/golden/" + naam);
}

}  // namespace kwfam
