/*
 * Checks the text-formatting helpers of base/Opmaak.h against tables of cases: number text,
 * fixed-width alignment, cutting or filling to a length, Roman numerals, splitting a place name
 * from its qualifiers, and moving name prefixes behind the name. Each table is run in a loop that
 * streams the input on failure, so a failing row names itself. Only the prefix test needs the
 * settings fixture: it reads no settings to get the default prefix lists, then overrides them.
 */
#include <gtest/gtest.h>

#include "base/Opmaak.h"
#include "support/IniFixture.h"

namespace {

// Blanks shown as dots, so that the cases read as the layout they test.
std::string punten(std::string tekst) {
  // Used only on results, so each dot in an expected text stands for one blank: "...42" is 42
  // after three blanks.
  for (char& c : tekst) c = c == ' ' ? '.' : c;
  return tekst;
}

TEST(NrTekst, ZeroIsEmpty) {
  // Zero gives an empty text rather than "0", while a negative number keeps its sign.
  EXPECT_EQ(NrTekst(0), "");
  EXPECT_EQ(NrTekst(-5), "-5");
  EXPECT_EQ(NrTekst(32767), "32767");
}

TEST(NrOpmaak, AlignsInAFieldOfFixedWidth) {
  struct Geval {
    int32_t getal;
    int16_t breedte;
    const char* richting;
    const char* tekst;
  } gevallen[] = {
      {42, 5, "R", "...42"}, {42, 5, "L", "42..."},  {12345, 3, "R", "345"},    {-7, 4, "R", "..-7"},
      {123, 3, "L", "123"},  {0, 3, "R", "..0"},     {42, 0, "R", ""},          {42, 0, "L", ""},
      {42, 4, "r", "42.."},  {1850, 4, "R", "1850"}, {70000, 6, "R", ".70000"},
  };
  // Only "R" right-aligns, so lowercase "r" aligns left like "L". A number wider than its field
  // keeps its rightmost digits (12345 in 3 gives "345"), and a width of 0 gives an empty text.
  for (const auto& g : gevallen) {
    EXPECT_EQ(punten(NrOpmaak(g.getal, g.breedte, g.richting)), g.tekst) << g.getal << " " << g.breedte;
  }
}

TEST(VulAan, CutsOrFillsToTheLength) {
  // Only the first character of the filler is used, so "ab" filled to 5 with "xy" gets three x.
  EXPECT_EQ(VulAan("ab", 5, "xy"), "abxxx");
  EXPECT_EQ(VulAan("", 2, "-"), "--");
  EXPECT_EQ(VulAan("abcdef", 3, "x"), "abc");
  EXPECT_EQ(VulAan("ab", 0, "x"), "");
}

TEST(RomeinsCijfer, WritesSubtractiveNumerals) {
  struct Geval {
    int16_t getal;
    const char* cijfer;
  } gevallen[] = {
      {1990, "MCMXC"}, {14, "XIV"},         {0, ""},        {-3, ""}, {4, "IV"},        {9, "IX"}, {40, "XL"},
      {444, "CDXLIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"}, {1, "I"}, {2024, "MMXXIV"},
  };
  // Zero and negative numbers give an empty text, and 4000 has no subtractive form, so it is
  // written as four M.
  for (const auto& g : gevallen) EXPECT_EQ(RomeinsCijfer(g.getal), g.cijfer) << g.getal;
}

TEST(SplitsNaamDelen, SplitsAPlaceFromItsQualifiers) {
  struct Geval {
    const char* naam;
    const char* naamNa;
    const char* deel1;
    const char* deel2;
  } gevallen[] = {
      {"Amsterdam (nh)", "Amsterdam", "NH", ""},
      {"Amsterdam (nh", "Amsterdam", "NH", ""},
      {"A<b> (c)", "A<b>", "C", ""},
      {"(nh) Amsterdam", "NH", "", ""},
      {"Amsterdam [nh] en omstreken", "Amsterdam", "NH", ""},
      {"Amsterdam, Noord-Holland", "Amsterdam", "Noord-Holland", ""},
      {"Amsterdam, Noord-Holland, Nederland", "Amsterdam", "Noord-Holland", " Nederland"},
      {"Amsterdam, a, b, c", "Amsterdam", "a, b", " c"},
      {"Amsterdam", "Amsterdam", "", ""},
      {"", "", "", ""},
  };
  for (const auto& g : gevallen) {
    // deel1 and deel2 start non-empty, so each row also shows that they are overwritten, even with
    // an empty text.
    std::string naam = g.naam, deel1 = "x", deel2 = "y";
    SplitsNaamDelen(naam, deel1, deel2);
    EXPECT_EQ(naam, g.naamNa) << g.naam;
    EXPECT_EQ(deel1, g.deel1) << g.naam;
    EXPECT_EQ(deel2, g.deel2) << g.naam;
  }
}

using SplitsVoorvoegselTest = testsupport::IniTest;

TEST_F(SplitsVoorvoegselTest, MovesPrefixesFromTheSettingsBehindTheName) {
  lees(testsupport::kGeenInstellingen);  // the default prefix lists
  struct Geval {
    const char* naam;
    const char* sorteervorm;
  } gevallen[] = {
      {"Jansen", "Jansen"},          {"Smit van Dijk", "Smit van Dijk"},  {"d'Ancona", "d'Ancona"},
      {"Van Dijk", "Dijk, van"},     {"van den Berg", "Berg, van den"},   {"de la Rue", "Rue, de la"},
      {"in 't Veld", "Veld, in 't"}, {"VAN DER BERG", "BERG, van der"},   {"van der", "der, van"},
      {" van Dijk", " van Dijk"},    {"van Gogh Smit", "Gogh Smit, van"}, {"van  Dijk", "Dijk, van"},
  };
  // A prefix is moved behind a comma in lower case, however it was typed. A leading blank stops
  // the match, and two blanks between prefix and name collapse to one.
  for (const auto& g : gevallen) EXPECT_EQ(SplitsVoorvoegsel(g.naam), g.sorteervorm) << g.naam;

  // The changed settings count from the next call on, without reading the settings again. Blanks
  // and capitals around the entries do not matter, and once Voor1 is replaced and Voor2 emptied,
  // "van" is no longer a prefix.
  ini.IniZet("Namenfile", "Voor1", " ter , Op");
  ini.IniZet("Namenfile", "Voor2", "");
  EXPECT_EQ(SplitsVoorvoegsel("op Ten Berg"), "Ten Berg, op");
  EXPECT_EQ(SplitsVoorvoegsel("van Dijk"), "van Dijk");
  EXPECT_EQ(SplitsVoorvoegsel("Ter Horst"), "Horst, ter");
}

}  // namespace
