#pragma once
// A test over the small data set of ProefSet, written and opened in the
// fresh program directory.
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace testsupport {

class ProefSetTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    proef::BouwProefSet();
    backend.ClearRecords();
  }
};

}  // namespace testsupport
