#pragma once
// A test over the small data set of ProefSet: a fresh program directory and
// shared state, the set written and opened, the headless user installed;
// afterwards every window closed and every file closed.
#include <string>
#include <utility>
#include <vector>

#include "core/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "support/HeadlessFixture.h"
#include "support/ProefSet.h"
#include "support/TempDir.h"

namespace testsupport {

// A message box as shown: its text and style.
using Melding = std::pair<std::string, int>;

class ProefSetTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HM() = Hoofdmodule{};
    proef::BouwProefSet();
    backend.ClearRecords();
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllAnswersUsed()) << "a message box that was expected did not come";
    files::CloseAll();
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
