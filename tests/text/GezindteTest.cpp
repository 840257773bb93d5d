// The religion table read both ways.
#include <gtest/gtest.h>

#include "base/Hoofdmodule.h"
#include "text/Gezindte.h"

namespace {

class GezindteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HM() = Hoofdmodule{};
    auto& namen = HM().GezNamen;
    namen[1] = "RKRooms-Katholiek";
    namen[3] = "NH Nederlands Hervormd ";
    namen[4] = "G Gereformeerd";
    namen[5] = "XX";
    namen[6] = "rkDubbel";
  }
};

TEST_F(GezindteTest, NameOfACode) {
  const struct {
    const char* code;
    const char* naam;
  } gevallen[] = {
      {"RK", "Rooms-Katholiek"},
      {"rk", "Rooms-Katholiek"},
      {" RK ", "Rooms-Katholiek"},
      {"RKX", "Rooms-Katholiek"},
      {"NH", "Nederlands Hervormd"},
      {"", ""},
      {"   ", ""},
      // Entries carry two characters, so a one-character code is never found.
      {"G", "G"},
      {"R", "R"},
      // An entry without a name, and a code no entry carries.
      {"XX", "XX"},
      {"ZZ", "ZZ"},
      {"ZZZ", "ZZ"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(GezindteNaam(g.code), g.naam) << "'" << g.code << "'";
}

TEST_F(GezindteTest, CodeNotFoundInAFullTableComesBackAsItself) {
  for (size_t i = 1; i <= 20; ++i) HM().GezNamen[i] = "A" + std::to_string(i % 10) + "Naam";
  EXPECT_EQ(GezindteNaam("QQ"), "QQ");
  EXPECT_EQ(GezindteNaam("A3"), "Naam");
}

TEST_F(GezindteTest, CodeOfAName) {
  const struct {
    const char* naam;
    const char* code;
  } gevallen[] = {
      {"Rooms-Katholiek", "RK"},
      {"ROOMS-KATHOLIEK", "RK"},
      {"Gereformeerd", "G"},
      {"Dubbel", "rk"},
      // The name is compared as given, blanks included.
      {" Rooms-Katholiek", " R"},
      {" Nederlands Hervormd ", "NH"},
      {"Onbekend", "On"},
      {"X", "X "},
      {"", ""},
      {"  ", ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(GezindteCode(g.naam), g.code) << "'" << g.naam << "'";
}

}  // namespace
