// The arithmetic of kwartier numbers: decimal texts of any length.
#include <gtest/gtest.h>

#include <string>

#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstParameters.h"

namespace {

// Values of about 25 characters, the width to which KwNrProband is padded below; doubling
// k2tot79min1 and adding one gives k2tot80min1, the same step takes k2tot82min1 to k2tot83min1,
// and k2tot83 is one more than k2tot83min1.
const std::string k2tot79min1 = "604462909807314587353087";
const std::string k2tot80min1 = "1208925819614629174706175";
const std::string k2tot82min1 = "4835703278458516698824703";
const std::string k2tot83min1 = "9671406556917033397649407";
const std::string k2tot83 = "9671406556917033397649408";
const std::string k2tot100 = "1267650600228229401496703205376";

// KwstVerdubbel(n, k) returns 2n + k as decimal text: "49" with k 1 gives 99, and 26 nines give 27
// digits, so the result can outgrow the input; spaces around the digits and leading zeros are
// dropped.
TEST(KwstVerdubbel, DoublesWithCarryAcrossEveryDigit) {
  struct Geval {
    std::string n;
    int16_t k;
    std::string uit;
  };
  const Geval gevallen[] = {
      {"1", 0, "2"},
      {"1", 1, "3"},
      {"49", 1, "99"},
      {"99", 1, "199"},
      {" 5 ", 1, "11"},
      {"5" + std::string(24, ' '), 0, "10"},
      {k2tot79min1, 1, k2tot80min1},
      {k2tot82min1, 1, k2tot83min1},
      {std::string(26, '9'), 1, "1" + std::string(26, '9')},
      {"007", 0, "14"},  // leading zeros are no digits of the number
      {"0", 1, "1"},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(KwstVerdubbel(g.n, g.k), g.uit) << g.n << " k " << g.k;
}

// KwstVergelijk gives -1 when a is at least b and 0 otherwise, comparing values: "10" against "9"
// gives -1 although "1" sorts before "9" as text.
TEST(KwstVergelijk, OrdersByValue) {
  struct Geval {
    std::string a, b;
    int16_t uit;
  };
  const Geval gevallen[] = {
      {"12", "5", -1},
      {"5", "12", 0},
      {"7", "7", -1},
      {"10", "9", -1},
      {"4", "4" + std::string(24, ' '), -1},
      {"4" + std::string(24, ' '), "4", -1},
      {"1234567890123", "1234567890123    ", -1},
      {"007", "10", 0},
      {"10", "007", -1},
      {k2tot83, k2tot83min1, -1},
      {k2tot83min1, k2tot83, 0},
      {k2tot100, k2tot83, -1},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(KwstVergelijk(g.a, g.b), g.uit) << g.a << " >= " << g.b;
}

// The generation is the number's bit length: 1023 has 10 binary digits and 1024 has 11, while zero
// has none.
TEST(KwstGeneratie, CountsTheBinaryDigits) {
  const std::pair<std::string, int16_t> gevallen[] = {
      {"1", 1},        {"3", 2},          {"4", 3},      {"1023", 10},
      {"1024", 11},    {k2tot80min1, 80}, {k2tot83, 84},  // beyond the first 25-digit power: its true generation
      {k2tot100, 101}, {"0", 0},          {"007", 3},    {" 5 ", 3},
  };
  for (const auto& [n, g] : gevallen) EXPECT_EQ(KwstGeneratie(n), g) << n;
}

// A position's generation g is its bit length, and the proband number times 2^(g-1) takes the
// place of the leading bit: proband 5, position 6 (binary 110, g 3) gives 5*4 + 2 = 22.
TEST(KwartierNrVanPositie, NumbersChartPositionsFromTheProband) {
  struct Geval {
    std::string proband;
    int32_t positie;
    std::string uit;
  };
  const Geval gevallen[] = {{"1", 6, "6"},  {"1", 1, "1"}, {"5", 6, "22"},
                            {"5", 7, "23"}, {"5", 1, "5"}, {"5", 2, "10"}};
  for (const Geval& g : gevallen) EXPECT_EQ(KwartierNrVanPositie(g.proband, g.positie), g.uit);
}

// A table of the proband, his parents and then mothers only, five
// generations up.
class KwartierNrVanSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kwartiertabel& kt = KT();
    kt = Kwartiertabel{};
    kt.KwPers[0] = 2;
    // KwKind holds the child's slot plus one, so slots 1 and 2 are the proband's parents and each
    // of slots 3 to 6 is the mother of the slot before it.
    kt.KwPers[1] = 3, kt.KwKind[1] = 1, kt.KwGen[1] = 1;
    kt.KwPers[2] = 4, kt.KwKind[2] = 1, kt.KwGen[2] = 1 | kMoederBit;
    for (int s = 3; s <= 6; ++s) {
      kt.KwPers[s] = static_cast<int16_t>(s + 2);
      kt.KwKind[s] = static_cast<int16_t>(s == 3 ? 3 : s);
      kt.KwGen[s] = static_cast<int16_t>((s - 1) | kMoederBit);
    }
    kt.AantalKwartieren = 7;
  }
  void TearDown() override { KP() = KwstParameters{}; }
};

// Each step up doubles the child's number and a mother's step adds one: from proband 1 the mothers
// run 3, 7, 15, 31, 63; from proband 5, slot 3 is 2*11 + 1 = 23.
TEST_F(KwartierNrVanSlotTest, FollowsTheFatherAndMotherSteps) {
  KP().KwNrProband = "1" + std::string(24, ' ');
  EXPECT_EQ(KwartierNrVanSlot(0), "1");
  EXPECT_EQ(KwartierNrVanSlot(1), "2");
  EXPECT_EQ(KwartierNrVanSlot(2), "3");
  EXPECT_EQ(KwartierNrVanSlot(6), "63");
  KP().KwNrProband = "5";
  EXPECT_EQ(KwartierNrVanSlot(1), "10");
  EXPECT_EQ(KwartierNrVanSlot(2), "11");
  EXPECT_EQ(KwartierNrVanSlot(3), "23");
}

}  // namespace
