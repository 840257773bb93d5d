#pragma once
// The program directory for the descendant report tests: a settings file
// with the defaults (and the user's name), a temporary directory for the
// report files, an empty set to build families in, and the options and tree
// reset.
#include <string>

#include "support/Familie.h"
#include "support/ProgramFixture.h"

namespace genfam {

class GenTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The bytes of a file in the temporary directory.
  std::string tijdelijk(const std::string& naam) const;

  testsupport::Familie fam;
};

}  // namespace genfam
