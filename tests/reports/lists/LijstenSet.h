#pragma once
// Three generations of one family and a stranger, with places, remarks and
// every kind of date the lists test: the fixture of the list reports. The
// reports write into TEMP of the program directory.
#include <filesystem>
#include <string>

#include "support/ProgramFixture.h"

namespace lijsten {

// The family: grandparents 2 x 3 (relation 2) with children 4 and 5; 4 x 6
// (relation 3) with child 8; 7 x 5 (relation 4) with child 9; the
// cousins 8 and 9; 10 a stranger without sex; places 2 Leiden, 3 Delft.
void BouwFamilie();

class LijstenTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  // The text of the report file shown last, and checks it was shown under
  // the caption.
  std::string Getoond(const std::string& titel);
  std::filesystem::path Temp() const { return std::filesystem::path(dir.path()) / "TEMP"; }
};

}  // namespace lijsten
