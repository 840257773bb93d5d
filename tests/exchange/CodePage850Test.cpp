/*
 * Tests Cp850NaarWindows on all 256 byte values. The expected result for each byte is built
 * separately: its code page 850 character is encoded as UTF-8 and passed through the runtime's
 * cp1252 conversion, with a few codes fixed by hand. A list of known pairs and a sample string
 * cross-check that table. A second test runs the conversion under a headless backend to show that
 * it raises no message box.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/Cp850.h"
#include "platform/forms/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Unicode.h"

namespace {

std::string byte(int code) { return std::string(1, static_cast<char>(code)); }

// The published mapping of code page 850, bytes 128..255, as Unicode.
constexpr char32_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Writes only two- and three-byte UTF-8 forms. That is enough because every table entry lies
// between 0xA0 and 0xFFFF. For example, 0x00C7 gives C3 87 and 0x2591 gives E2 96 91.
std::string utf8(char32_t cp) {
  std::string out;
  if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (cp & 0x3F));
  return out;
}

// What every code becomes: the code page 1252 character where it has one,
// else the code itself, with the stand-ins the DOS program used.
std::string verwacht(int code) {
  // These codes have fixed results that override both the ASCII identity below and the table
  // lookup.
  switch (code) {
    case 94: return byte(136);
    case 126: return byte(152);
    case 196: return byte(151);
    case 197: return byte(134);
    case 240: return "-";
    case 254: return byte(149);
    default: break;
  }
  if (code < 128) return byte(code);
  // A "?" result stands for a character cp1252 lacks, so that code is expected unchanged. The
  // pairs {176, 176} and {219, 219} below state the same.
  std::string windows = rt::Utf8ToCp1252(utf8(kCp850[code - 128]));
  return windows == "?" ? byte(code) : windows;
}

TEST(Cp850NaarWindows, ConvertsEveryCode) {
  for (int code = 0; code < 256; ++code) EXPECT_EQ(Cp850NaarWindows(byte(code)), verwacht(code)) << code;

  struct Case {
    int cp850;
    int windows;
  } bekend[] = {{155, 248}, {157, 216}, {158, 215}, {181, 193}, {224, 211}, {255, 160}, {159, 131},
                {124, 124}, {213, 213}, {242, 242}, {176, 176}, {219, 219}, {207, 164}, {221, 166}};
  // Checks the byte table and the utf8 helper against fixed numbers, so a slip in either shows up
  // here too.
  for (const auto& c : bekend) EXPECT_EQ(Cp850NaarWindows(byte(c.cp850)), byte(c.windows)) << c.cp850;
  // 0x87 is the cedilla c, and the caret and tilde take the fixed results from the switch above.
  EXPECT_EQ(Cp850NaarWindows("Fran\x87ois ^ ~"), "Fran\xe7ois \x88 \x98");
}

TEST(Cp850NaarWindows, ShowsNoMessage) {
  // The headless user has no answers: a message box would end the test.
  headless::HeadlessBackend backend;
  // The backend is a local, so the pointer is reset to nullptr at the end. Otherwise later tests
  // would reach a destroyed object.
  forms::SetBackend(&backend);
  EXPECT_EQ(Cp850NaarWindows(""), "");
  EXPECT_EQ(Cp850NaarWindows("\x82"), "\xe9");
  EXPECT_TRUE(backend.Messages().empty());
  forms::SetBackend(nullptr);
}

}  // namespace
