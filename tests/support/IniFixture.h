#pragma once
// The tests of the settings class, in the fresh program directory.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/forms/End.h"
#include "platform/forms/MsgBox.h"
#include "settings/IniClass.h"
#include "support/ProgramFixture.h"

namespace testsupport {

// The files in the program directory that a rewrite of the settings file
// writes under before they take their places: names of their own, ending in
// ".TMP".
inline std::vector<std::string> KladBestanden(const std::string& programMap) {
  std::vector<std::string> namen;
  for (const auto& entry : std::filesystem::directory_iterator(programMap)) {
    const std::string naam = entry.path().filename().string();
    if (naam.ends_with(".TMP")) namen.push_back(naam);
  }
  return namen;
}

// A settings file that sets nothing, so that every setting keeps its
// default. (An empty file is what a write cut short leaves, and is never
// read as the defaults.)
inline constexpr const char* kGeenInstellingen = "[Gebruiker]\r\n";

class IniTest : public ProgramTest {
 protected:
  static std::string golden(const std::string& name) {
    const char* source = std::getenv("MV77_TEST_SOURCE");
    std::ifstream in(std::string(source ? source : "tests") + "/settings/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Writes MORIVANT.INI and reads it.
  void lees(const std::string& inhoud) {
    dir.write("MORIVANT.INI", inhoud);
    ini.IniLees();
  }

  // Runs what must end the program; false when it did not.
  template <class F>
  static bool eindigt(F&& actie) {
    try {
      actie();
    } catch (const forms::ProgramEnd&) {
      return true;
    }
    return false;
  }

  std::vector<std::string> kladbestanden() const { return KladBestanden(dir.path()); }

  IniClass ini;
};

}  // namespace testsupport
