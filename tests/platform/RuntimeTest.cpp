/*
 * Tests for the rt runtime helpers: reading numbers from text, rounding to 16- and 32-bit
 * integers, number-to-text formatting, trimming, substrings, code page 1252 case mapping, tab
 * expansion, and conversion between code page 1252 and UTF-8. Each test runs a table of inputs and
 * expected results, and tags any failure with the input that caused it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Number.h"
#include "platform/runtime/Tabs.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Unicode.h"

namespace {

// Val reads the longest number at the start after blanks or tabs. "1e" gives 1 because an exponent
// with no digits is dropped, and "3,5" gives 3 because the comma ends the number.
TEST(Val, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12}, {"", 0},        {" -3.5e1x", -35}, {"2.5", 2.5},     {"0.4", 0.4},  {"abc", 0},
      {"  +7", 7},   {".5", 0.5},    {"-.25", -0.25},   {"1e", 1},        {"1e+2", 100}, {"3,5", 3},
      {"-", 0},      {"1.2.3", 1.2}, {"\t8", 8},        {"40000", 40000},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(rt::Val(c.text), c.value) << c.text;
}

TEST(ToInt16, RoundsHalvesToEvenAndReportsOverflow) {
  struct Case {
    double value;
    // 99999 lies outside the 16-bit range, so it can never be a real result and serves only as the
    // overflow marker.
    int expected;  // 99999: overflow
  } cases[] = {
      {2.5, 2},       {3.5, 4},         {-2.5, -2},       {-3.5, -4},     {0.4, 0},        {0.6, 1},
      {32767, 32767}, {-32768, -32768}, {32767.5, 99999}, {40000, 99999}, {-32769, 99999}, {32766.5, 32766},
  };
  for (const auto& c : cases) {
    // 32767.5 rounds to even, giving 32768, which overflows; 32766.5 rounds down to the even 32766
    // and fits.
    auto result = rt::ToInt16(c.value);
    if (c.expected == 99999) {
      EXPECT_FALSE(result.has_value()) << c.value;
    } else {
      ASSERT_TRUE(result.has_value()) << c.value;
      EXPECT_EQ(*result, c.expected) << c.value;
    }
  }
  EXPECT_EQ(rt::kOverflow, 6);
  EXPECT_FALSE(rt::ToInt32(3e9).has_value());
  // ToInt32 also rounds halves to even, so -1.5 becomes -2.
  EXPECT_EQ(rt::ToInt32(-1.5).value(), -2);
}

TEST(Str, LeadingBlankOnlyWhenNotNegative) {
  // Str leaves a blank where a minus sign would go; CStr never adds one.
  EXPECT_EQ(rt::Str(12), " 12");
  EXPECT_EQ(rt::Str(0), " 0");
  EXPECT_EQ(rt::Str(-3), "-3");
  EXPECT_EQ(rt::CStr(12), "12");
  EXPECT_EQ(rt::CStr(-3), "-3");
}

TEST(Trim, RemovesSpacesOnly) {
  EXPECT_EQ(rt::Trim("  a b  "), "a b");
  // Only spaces are trimmed, so tabs at either end stay.
  EXPECT_EQ(rt::Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(rt::LTrim("  a "), "a ");
  EXPECT_EQ(rt::RTrim("  a "), "  a");
  EXPECT_EQ(rt::Trim("    "), "");
}

TEST(Trim, FieldsFilledOutWithBlanksOfEveryLength) {
  // Blanks at the end are passed over in steps of eight: every length of
  // text and filling around that step.
  for (const std::string kern : {"", "a", "Van der Berg", "a b\tc"}) {
    for (size_t voor = 0; voor <= 2; ++voor) {
      // Trailing blanks from 0 to 25 pass through three whole steps of eight plus each remainder,
      // with 0 to 2 leading blanks.
      for (size_t na = 0; na <= 25; ++na) {
        const std::string veld = std::string(voor, ' ') + kern + std::string(na, ' ');
        EXPECT_EQ(rt::TrimView(veld), kern) << '"' << veld << '"';
      }
    }
  }
}

TEST(Case, MapsCp1252LettersBothWays) {
  struct Pair {
    unsigned char lower, upper;
  } pairs[] = {{'a', 'A'},   {'z', 'Z'},   {0xE9, 0xC9}, {0x9A, 0x8A}, {0x9C, 0x8C},
               {0xFF, 0x9F}, {0x9E, 0x8E}, {0xE0, 0xC0}, {0xFE, 0xDE}, {0xF1, 0xD1}};
  for (const auto& p : pairs) {
    EXPECT_EQ(static_cast<unsigned char>(rt::UCaseChar(static_cast<char>(p.lower))), p.upper) << int(p.lower);
    EXPECT_EQ(static_cast<unsigned char>(rt::LCaseChar(static_cast<char>(p.upper))), p.lower) << int(p.upper);
  }
  // No other case: sharp s, micro, the division and multiplication signs.
  for (int c : {0xDF, 0xB5, 0xF7, 0xD7, int('1'), int('-')}) {
    // These bytes have no case partner, so both mappings must return them unchanged.
    EXPECT_EQ(static_cast<unsigned char>(rt::UCaseChar(static_cast<char>(c))), c);
    EXPECT_EQ(static_cast<unsigned char>(rt::LCaseChar(static_cast<char>(c))), c);
  }
  EXPECT_EQ(rt::UCase("van der Berg \xe9"), "VAN DER BERG \xc9");
}

TEST(Substrings, ForgiveBoundsLikeTheRuntime) {
  EXPECT_EQ(rt::Left("abc", 5), "abc");
  EXPECT_EQ(rt::Left("abc", 0), "");
  EXPECT_EQ(rt::Right("abc", 2), "bc");
  EXPECT_EQ(rt::Mid("abcdef", 2, 3), "bcd");
  // Positions are 1-based, and a start past the end gives an empty result.
  EXPECT_EQ(rt::Mid("abc", 5), "");
  EXPECT_EQ(rt::InStr("a,b,c", ","), 2);
  // Starting at 3 skips the comma at 2, so the search finds the one at 4; a text that is not found
  // gives 0.
  EXPECT_EQ(rt::InStr("a,b,c", ",", 3), 4);
  EXPECT_EQ(rt::InStr("abc", "x"), 0);
}

// A tab takes the text to the next stop of 8 columns, also from a stop.
TEST(ExpandTabs, TabsGoToTheNextStopOfEightColumns) {
  const struct {
    const char* text;
    std::string expanded;
  } cases[] = {
      {"zonder tab", "zonder tab"},
      {"\tx", std::string(8, ' ') + "x"},
      {"1234567\tx", "1234567 x"},
      {"12345678\tx", "12345678" + std::string(8, ' ') + "x"},
      {"12\t\t3\t", "12" + std::string(14, ' ') + "3" + std::string(7, ' ')},
  };
  // In "12\t\t3\t", the first tab pads to column 8 with 6 blanks and the second to column 16 with
  // 8, making 14. The "3" then sits at column 16, and the last tab adds 7 blanks to reach 24.
  for (const auto& c : cases) EXPECT_EQ(rt::ExpandTabs(c.text), c.expanded) << c.text;
}

TEST(Unicode, RoundTripsEveryCp1252Character) {
  // Bytes such as 0x81, which code page 1252 leaves without a character, must also survive the
  // round trip.
  for (int c = 1; c < 256; ++c) {
    std::string one(1, static_cast<char>(c));
    EXPECT_EQ(rt::Utf8ToCp1252(rt::Cp1252ToUtf8(one)), one) << c;
  }
  EXPECT_EQ(rt::Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(rt::Utf8ToCp1252("\xE2\x82\xAC"), "\x80");
  EXPECT_EQ(rt::Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // a character code page 1252 lacks
}

// What is no UTF-8 character becomes "?": each byte out of place, and a form
// UTF-8 does not allow as a whole, never the character it spells.
TEST(Unicode, WhatIsNoCharacterBecomesAQuestionMark) {
  const struct {
    std::string utf8;
    const char* text;
  } cases[] = {
      {"a\xFF"
       "b",
       "a?b"},
      {"\xFF\x80", "??"},
      {"\xC3", "?"},
      {"\xC0\xAF", "?"},                                                  // "/" in two bytes
      {"\xC1\xBF", "?"},                                                  // DEL in two bytes
      {"\xE0\x80\xAF", "?"},                                              // "/" in three
      {"\xE0\x83\xA9", "?"},                                              // e acute in three
      {"\xF0\x80\x80\xAF", "?"},                                          // "/" in four
      {"\xED\xA0\x80", "?"},                                              // a surrogate half
      {"\xF4\x90\x80\x80", "?"},                                          // beyond U+10FFFF
      {"\xC2\x81\xC3\xA9\xE2\x82\xAC\xF0\x90\x80\x80", "\x81\xE9\x80?"},  // the shortest forms
  };
  // The last case decodes each shortest form; U+10000 has no code page 1252 byte, so it becomes
  // "?".
  for (const auto& c : cases) EXPECT_EQ(rt::Utf8ToCp1252(c.utf8), c.text) << c.utf8;
}

}  // namespace
