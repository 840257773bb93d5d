/*
 * Each descendant test starts from fresh global parameters and an empty tree, with the clock fixed
 * and a settings file that names a user and a TEMP directory. The file is read, the line width is
 * set to the printer width and an empty record set is opened. TearDown puts back the system clock,
 * and tijdelijk returns a TEMP file whole as bytes, or an empty string when it cannot be opened.
 */
#include "GenFamilie.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Clock.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenParameters.h"
#include "settings/IniClass.h"
#include "support/ProefSet.h"

namespace genfam {

void GenTest::SetUp() {
  ProgramTest::SetUp();
  GP() = GenParameters{};
  GB() = GenBoom{};
  rt::FixClock({2026, 12, 14, 10, 0, 0});
  dir.write("MORIVANT.INI",
            "[Gebruiker]\r\nVoornaam=Jan\r\nNaam=de Vries\r\n[Systeem]\r\nTempdir=" + dir.path() + "/TEMP\r\n");
  std::filesystem::create_directory(dir / "TEMP");
  IniClass().IniLees();
  HM().RegelBreedte = HM().Tekstbr;
  proef::OpenLegeSet();
  backend.ClearRecords();
}

void GenTest::TearDown() {
  ProgramTest::TearDown();
  rt::UseSystemClock();
}

std::string GenTest::tijdelijk(const std::string& naam) const {
  std::ifstream in(dir / ("TEMP/" + naam), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace genfam
