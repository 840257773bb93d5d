#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/CodePage.h"

namespace {

std::string byte(int code) { return std::string(1, static_cast<char>(code)); }

TEST(DosNaarWindows, ConvertsTheCharactersBothSetsShare) {
  struct Case {
    int dos;
    int windows;
  } cases[] = {
      {128, 199},
      {129, 252},
      {130, 233},
      {155, 162},
      {157, 165},
      {159, 131},
      {164, 241},
      {165, 209},
      {168, 191},
      {170, 172},
      {171, 189},
      {174, 171},
      {175, 187},
      {225, 223},
      {230, 181},
      {241, 177},
      {246, 247},
      {248, 176},
      {250, 183},
      {253, 178},
      // Stand-ins chosen for characters the Windows set lacks.
      {94, 136},
      {124, 166},
      {126, 152},
      {196, 151},
      {197, 134},
      {216, 135},
      {237, 248},
      {249, 149},
      // Left as they are.
      {158, 158},
      {166, 166},
      {167, 167},
      {169, 169},
      {176, 176},
      {219, 219},
      {255, 255},
      {65, 65},
      {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DosNaarWindows(byte(c.dos)), byte(c.windows)) << c.dos;
}

TEST(WindowsNaarDos, WritesApproximationsForWhatCodePage437Lacks) {
  struct Case {
    int windows;
    std::string dos;
  } cases[] = {
      {128, "C="},
      {137, "0/00"},
      {158, "^z"},
      {138, "^S"},
      {143, "?"},
      {160, " "},
      {133, "..."},
      {132, ",,"},
      {153, "TM"},
      {169, "(C)"},
      {174, "(R)"},
      {190, "3/4"},
      {192, "`A"},
      {193, "'A"},
      {194, "^A"},
      {195, "~A"},
      {203, "\"E"},
      {159, "\"Y"},
      {208, "-D"},
      {215, "x"},
      {216, "/O"},
      {222, "p"},
      {170, "?"},
      {186, "?"},
      {240, "?"},
      {254, "?"},
      {253, "'y"},
      {164, "xo"},
      {167, "$"},
      {136, "^"},
      {166, "|"},
      {152, "~"},
      {151, byte(196)},
      {134, byte(197)},
      {135, byte(216)},
      {248, byte(237)},
      {149, byte(249)},
      // Shared characters go to their code page 437 codes.
      {131, byte(159)},
      {161, byte(173)},
      {176, byte(248)},
      {196, byte(142)},
      {223, byte(225)},
      {252, byte(129)},
      {255, byte(152)},
      {233, byte(130)},
      {235, byte(137)},
      {94, "^"},
      {124, "|"},
      {126, "~"},
      {0, byte(0)},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsNaarDos(byte(c.windows)), c.dos) << c.windows;
}

TEST(CodePage437, SharedCharactersSurviveARoundTrip) {
  // Every code page 437 code that reads as a different Windows character
  // must be written back as itself, so a record read and written unchanged
  // keeps its bytes.
  for (int dos = 0; dos < 256; ++dos) {
    std::string windows = DosNaarWindows(byte(dos));
    if (windows == byte(dos)) continue;
    EXPECT_EQ(WindowsNaarDos(windows), byte(dos)) << dos;
  }
  EXPECT_EQ(DosNaarWindows(WindowsNaarDos("Jos\xe9 Mu\xf1oz")), "Jos\xe9 Mu\xf1oz");
  EXPECT_EQ(DosNaarWindows(""), "");
}

TEST(CodePage437, TheStoredLengthIsWhatIsWrittenAndWhatReadsBackIsWrittenTheSame) {
  // The entry fields measure by it: a field that takes what fits its record
  // only so holds nothing that the record cuts off, and a text shown back
  // after it was stored is stored the same again.
  for (int code = 0; code < 256; ++code) {
    const std::string geschreven = WindowsNaarDos(byte(code));
    EXPECT_EQ(static_cast<size_t>(DosBreedte(static_cast<char>(code))), geschreven.size()) << code;
    EXPECT_EQ(WindowsNaarDos(AlsOpgeslagen(byte(code))), geschreven) << code;
  }
  EXPECT_EQ(DosLengte("a\x85\x80\x89"), size_t{1 + 3 + 2 + 4});
  EXPECT_EQ(AlsOpgeslagen("toeviel\x85 \x8c"), "toeviel... OE");
}

TEST(DosNaarWindows, EveryByteAtEveryPlaceOfALongerText) {
  // Texts are looked at eight bytes at a time: each byte, at every place
  // around those steps and in a text longer than the stack room, is
  // translated as it is on its own.
  for (int code = 0; code < 256; ++code) {
    const std::string alleen = DosNaarWindows(byte(code));
    for (size_t lengte : {7, 8, 9, 16, 17, 200}) {
      for (size_t plek = 0; plek < lengte; ++plek) {
        std::string dos(lengte, 'a'), verwacht(lengte, 'a');
        dos[plek] = static_cast<char>(code);
        verwacht.replace(plek, 1, alleen);
        ASSERT_EQ(DosNaarWindows(dos), verwacht) << code << " at " << plek << " of " << lengte;
      }
    }
  }
}

}  // namespace
