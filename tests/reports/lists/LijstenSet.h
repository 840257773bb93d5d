#pragma once
// Three generations of one family and a stranger, with places, remarks and
// every kind of date the lists test: the fixture of the list reports. The
// reports write into TEMP of the program directory.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/ProgramFixture.h"

namespace lijsten {

using Velden = std::vector<std::pair<std::string, std::string>>;

int16_t VoegRelatieToe(const Velden& velden);
// Adds one remark line of the category to the owner (a relation for a
// negative category).
void VoegOpmerkingToe(int16_t eigenaar, int16_t rubriek, const std::string& regel);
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
