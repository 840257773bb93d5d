#pragma once
// The program directory of a sweep over the GEDCOM import: the settings
// with the set PROEF, its text and temporary folders, and the file to
// import as IN.GED.
#include <filesystem>
#include <string>

#include "settings/IniClass.h"
#include "support/TempDir.h"

namespace sweep {

inline void MaakImportMap(const testsupport::TempDir& dir, const std::string& gedcom) {
  dir.write("MORIVANT.INI",
            "[Systeem]\r\nData=" + dir.path() + "/DATA\r\nSet=PROEF\r\nTempdir=" + dir.path() + "/TEMP\r\n");
  IniClass().IniLees();
  std::filesystem::create_directories(IniClass().TekstDir());
  std::filesystem::create_directories(IniClass().TempDir());
  dir.write("IN.GED", gedcom);
}

}  // namespace sweep
