#pragma once
// The program directory of the report tests: a settings file with the
// defaults and the user's name, a temporary directory for the report files,
// a fixed clock for the dates the reports print, and an empty set to build
// families in.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Clock.h"
#include "settings/IniClass.h"
#include "support/Familie.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace testsupport {

class RapportTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    rt::FixClock({2026, 12, 14, 10, 0, 0});
    dir.write("MORIVANT.INI",
              "[Gebruiker]\r\nVoornaam=Jan\r\nNaam=de Vries\r\n[Systeem]\r\nTempdir=" + dir.path() + "/TEMP\r\n");
    std::filesystem::create_directory(dir / "TEMP");
    IniClass().IniLees();
    HM().RegelBreedte = HM().Tekstbr;
    proef::OpenLegeSet();
    backend.ClearRecords();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    rt::UseSystemClock();
  }

  // The bytes of a file in the temporary directory.
  std::string tijdelijk(const std::string& naam) const {
    std::ifstream in(dir / ("TEMP/" + naam), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  Familie fam;
};

}  // namespace testsupport
