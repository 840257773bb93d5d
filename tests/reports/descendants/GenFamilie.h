#pragma once
// The descendant report tests in the program directory of the report tests,
// with the options and the tree reset.
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenParameters.h"
#include "support/RapportFixture.h"

namespace genfam {

class GenTest : public testsupport::RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    GP() = GenParameters{};
    GB() = GenBoom{};
  }
};

}  // namespace genfam
