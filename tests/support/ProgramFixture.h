#pragma once
// The chain of test fixtures above the headless user: a fresh program
// directory, a fresh shared state (settings included) with the windows that
// services show installed; afterwards every expected message box must have
// come, and every file is closed and no failure stays injected. The fixtures
// for record files, settings, the shell and the small data set build on it.
#include <string>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/KoppelVensters.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "support/HeadlessFixture.h"
#include "support/TempDir.h"

namespace testsupport {

// A message box as shown: its text and style.
using Melding = std::pair<std::string, int>;

class ProgramTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HM() = Hoofdmodule{};
    KoppelVensters();
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllAnswersUsed()) << "a message box that was expected did not come";
    files::CloseAll();
    files::faults::Clear();
  }

  // The message boxes shown since the last call.
  std::vector<Melding> meldingen() {
    std::vector<Melding> getoond;
    for (const auto& m : backend.Messages()) getoond.emplace_back(m.text, m.style);
    backend.ClearRecords();
    return getoond;
  }

  TempDir dir;
};

}  // namespace testsupport
