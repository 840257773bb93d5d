#pragma once
// A fresh program directory whose settings file puts the data directory in
// it, a fresh shared state and the headless user. Afterwards every window
// and every file is closed and no failure stays injected.
#include <string>
#include <utility>
#include <vector>

#include "core/Hoofdmodule.h"
#include "core/IniClass.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "support/HeadlessFixture.h"
#include "support/TempDir.h"

namespace testsupport {

// A message box as shown: its text and style.
using Melding = std::pair<std::string, int>;

class ShellTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HM() = Hoofdmodule{};
    dir.write("MORIVANT.INI", "[Systeem]\r\nData=DATA\r\nTempdir=TEMP\r\n");
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllAnswersUsed()) << "a message box that was expected did not come";
    files::CloseAll();
    files::faults::Clear();
  }

  // Reads the settings file as the start procedure does.
  static void leesInstellingen() { IniClass().IniLees(); }

  // The message boxes shown since the last call.
  std::vector<Melding> meldingen() {
    std::vector<Melding> getoond;
    for (const auto& m : backend.Messages()) getoond.emplace_back(m.text, m.style);
    backend.ClearRecords();
    return getoond;
  }

  // Whether the settings file holds the line.
  bool iniHeeftRegel(const std::string& regel) const {
    return ("\r\n" + dir.read("MORIVANT.INI")).find("\r\n" + regel + "\r\n") != std::string::npos;
  }

  TempDir dir;
};

}  // namespace testsupport
