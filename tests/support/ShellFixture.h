#pragma once
// The fresh program directory with a settings file that puts the data
// directory in it, for the tests of the shell.
#include <string>

#include "settings/IniClass.h"
#include "support/ProgramFixture.h"

namespace testsupport {

class ShellTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    dir.write("MORIVANT.INI", "[Systeem]\r\nData=DATA\r\nTempdir=TEMP\r\n");
  }

  // Reads the settings file as the start procedure does.
  static void leesInstellingen() { IniClass().IniLees(); }

  // Whether the settings file holds the line.
  bool iniHeeftRegel(const std::string& regel) const {
    return ("\r\n" + dir.read("MORIVANT.INI")).find("\r\n" + regel + "\r\n") != std::string::npos;
  }
};

}  // namespace testsupport
