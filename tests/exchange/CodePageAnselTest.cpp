#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exchange/Ansel.h"
#include "exchange/AnselControle.h"

namespace {

using anseltest::IsAnsel;

std::string byte(int code) { return std::string(1, static_cast<char>(code)); }

// Code page 1252 characters that ANSEL has, as ANSEL writes them: one code
// of its own, or a combining mark before the base letter. Each reads back
// as itself.
std::map<int, std::string> anselTekens() {
  std::map<int, std::string> t = {
      {140, byte(0xA6)}, {156, byte(0xB6)}, {148, byte(0xB7)}, {161, byte(0xC6)}, {163, byte(0xB9)},
      {169, byte(0xC3)}, {174, byte(0xAA)}, {177, byte(0xAB)}, {183, byte(0xA8)}, {176, byte(0xC0)},
      {191, byte(0xC5)}, {198, byte(0xA5)}, {230, byte(0xB5)}, {208, byte(0xA3)}, {240, byte(0xBA)},
      {216, byte(0xA2)}, {248, byte(0xB2)}, {222, byte(0xA4)}, {254, byte(0xB4)}, {223, byte(0xCF)},
  };
  struct Groep {
    int teken;
    std::vector<std::pair<int, char>> letters;
  } groepen[] = {
      {0xE1,
       {{192, 'A'},
        {200, 'E'},
        {204, 'I'},
        {210, 'O'},
        {217, 'U'},
        {224, 'a'},
        {232, 'e'},
        {236, 'i'},
        {242, 'o'},
        {249, 'u'}}},
      {0xE2,
       {{193, 'A'},
        {201, 'E'},
        {205, 'I'},
        {211, 'O'},
        {218, 'U'},
        {221, 'Y'},
        {225, 'a'},
        {233, 'e'},
        {237, 'i'},
        {243, 'o'},
        {250, 'u'},
        {253, 'y'}}},
      {0xE3,
       {{194, 'A'},
        {202, 'E'},
        {206, 'I'},
        {212, 'O'},
        {219, 'U'},
        {226, 'a'},
        {234, 'e'},
        {238, 'i'},
        {244, 'o'},
        {251, 'u'}}},
      {0xE4, {{195, 'A'}, {209, 'N'}, {213, 'O'}, {227, 'a'}, {241, 'n'}, {245, 'o'}}},
      {0xE8,
       {{196, 'A'},
        {203, 'E'},
        {207, 'I'},
        {214, 'O'},
        {220, 'U'},
        {159, 'Y'},
        {228, 'a'},
        {235, 'e'},
        {239, 'i'},
        {246, 'o'},
        {252, 'u'},
        {255, 'y'}}},
      {0xEA, {{197, 'A'}, {229, 'a'}}},
      {0xF0, {{199, 'C'}, {231, 'c'}}},
      {0xE9, {{138, 'S'}, {154, 's'}, {142, 'Z'}, {158, 'z'}}},
  };
  for (const auto& groep : groepen) {
    for (auto [windows, basis] : groep.letters) t[windows] = byte(groep.teken) + basis;
  }
  return t;
}

// The other characters above the ASCII half: ANSEL lacks them, and writes
// them as text that reads as them, never as another character (the section
// sign is no degree sign); the guillemets as the double quote, so that a
// name keeps its length. A control character is a blank.
std::map<int, std::string> benaderingen() {
  std::map<int, std::string> t = {
      {128, "EUR"}, {129, "?"},        {130, ","},    {131, "f"},        {132, ",,"},  {133, "..."}, {134, "+"},
      {135, "+"},   {136, "^"},        {137, "0/00"}, {139, "<"},        {141, "?"},   {143, "?"},   {144, "?"},
      {145, "'"},   {146, "'"},        {147, "\""},   {149, byte(0xA8)}, {150, "-"},   {151, "-"},   {152, "~"},
      {153, "TM"},  {155, ">"},        {157, "?"},    {160, " "},        {162, "c"},   {164, "o"},   {165, "yen"},
      {166, "|"},   {167, "par."},     {168, "\""},   {170, "a"},        {171, "\""},  {172, "-"},   {173, "-"},
      {175, "-"},   {178, "2"},        {179, "3"},    {180, "'"},        {181, "u"},   {182, "al."}, {184, ","},
      {185, "1"},   {186, byte(0xC0)}, {187, "\""},   {188, "1/4"},      {189, "1/2"}, {190, "3/4"}, {215, "x"},
      {247, "/"},   {127, " "},
  };
  for (int code = 0; code < 32; ++code) t[code] = " ";
  return t;
}

// Every character of code page 1252 has its ANSEL text; the ASCII half is
// itself, the slash and the sharp sign too.
TEST(WindowsNaarAnsel, ConvertsEveryCode) {
  const auto tekens = anselTekens();
  const auto benaderd = benaderingen();
  for (int code = 0; code < 256; ++code) {
    std::string verwacht = byte(code);
    if (tekens.contains(code)) verwacht = tekens.at(code);
    if (benaderd.contains(code)) verwacht = benaderd.at(code);
    EXPECT_EQ(WindowsNaarAnsel(byte(code)), verwacht) << code;
    EXPECT_TRUE(IsAnsel(WindowsNaarAnsel(byte(code)))) << code;
    EXPECT_TRUE(code < 128 || tekens.contains(code) || benaderd.contains(code)) << code;
  }
  EXPECT_EQ(WindowsNaarAnsel("Ren\xe9 d\xe4 1/2 #3\t~^|"),
            "Ren\xE2"
            "e d\xE8"
            "a 1/2 #3 ~^|");
  EXPECT_EQ(WindowsNaarAnsel(""), "");
}

// The record files hold a letter that code page 437 lacks as two
// characters, which read as 136 or 152 and the letter: written as the
// letter with its mark. Before anything else the two are the caret and the
// tilde.
TEST(WindowsNaarAnsel, LettersStoredAsTwoCharacters) {
  const std::pair<std::string, std::string> gevallen[] = {
      {"PLANTAGEN\x88"
       "ET",
       "PLANTAGEN\xE3"
       "ET"},
      {"S\x98"
       "ao Paulo",
       "S\xE4"
       "ao Paulo"},
      {"\x88Ile-de-France", "\xE3Ile-de-France"},
      {"\x98O \x98"
       "A \x98o",
       "\xE4O \xE4"
       "A \xE4o"},
      {"\x88"
       "A\x88"
       "E\x88I\x88O\x88U",
       "\xE3"
       "A\xE3"
       "E\xE3I\xE3O\xE3U"},
      {"\x88S\x88Z\x88s\x88z", "\xE9S\xE9Z\xE9s\xE9z"},
      // Code page 437 has the other letters of its own: these are text.
      {"\x88"
       "a \x98n \x88"
       "2",
       "^a ~n ^2"},
      {"x \x88 y \x98", "x ^ y ~"},
      {"\x88\x88"
       "E",
       "^\xE3"
       "E"},
      {"\x98\xA6", "~|"},
  };
  for (const auto& [windows, ansel] : gevallen) {
    EXPECT_EQ(WindowsNaarAnsel(windows), ansel) << windows;
    EXPECT_TRUE(IsAnsel(WindowsNaarAnsel(windows))) << windows;
  }
}

TEST(AnselNaarWindows, ReadsBackWhatWindowsNaarAnselWrites) {
  for (const auto& [windows, ansel] : anselTekens()) EXPECT_EQ(AnselNaarWindows(ansel), byte(windows)) << windows;
}

TEST(AnselNaarWindows, ConvertsEverySingleCode) {
  const std::map<int, std::string> enkel = {
      {0xA1, "-L"},      {0xA2, byte(216)}, {0xA3, byte(208)}, {0xA4, byte(222)}, {0xA5, byte(198)}, {0xA6, byte(140)},
      {0xA7, "'"},       {0xA8, byte(183)}, {0xA9, "b"},       {0xAA, byte(174)}, {0xAB, byte(177)}, {0xAC, "O'"},
      {0xAD, "U'"},      {0xAE, byte(184)}, {0xB0, "`"},       {0xB1, "-l"},      {0xB2, byte(248)}, {0xB3, byte(240)},
      {0xBA, byte(240)}, {0xB4, byte(254)}, {0xB5, byte(230)}, {0xB6, byte(156)}, {0xB7, byte(148)}, {0xB8, "i"},
      {0xB9, byte(163)}, {0xBC, "o'"},      {0xBD, "u'"},      {0xC0, byte(176)}, {0xC1, "l"},       {0xC2, "(p)"},
      {0xC3, byte(169)}, {0xC4, "#"},       {0xC5, byte(191)}, {0xC6, byte(161)}, {0xCF, byte(223)},
  };
  for (int code = 0; code < 256; ++code) {
    std::string verwacht;
    bool teken = (code >= 0xE0 && code <= 0xFB) || code == 0xFE || code == '^' || code == '~';
    if (teken) {
      // A mark with no letter after it is itself, as before a blank.
      const std::string voorSpatie = AnselNaarWindows(byte(code) + " ");
      verwacht = voorSpatie.substr(0, voorSpatie.size() - 1);
    } else if (enkel.count(code)) {
      verwacht = enkel.at(code);
    } else if (code > 0xA0) {
      verwacht = "?_" + std::to_string(code) + "_?";
    } else {
      verwacht = byte(code);
    }
    EXPECT_EQ(AnselNaarWindows(byte(code)), verwacht) << code;
  }
  EXPECT_EQ(AnselNaarWindows(byte(202)), "?_202_?");
  EXPECT_EQ(AnselNaarWindows(byte(0xAF)), "?_175_?");
}

TEST(AnselNaarWindows, JoinsEveryMarkWithTheLetterAfterIt) {
  struct Teken {
    std::vector<int> codes;
    std::string tekst;
    std::map<char, int> samen;
    std::string voorElk;
  };
  const std::map<char, int> acuut = {{'a', 225}, {'e', 233}, {'i', 237}, {'o', 243}, {'u', 250}, {'y', 253},
                                     {'A', 193}, {'E', 201}, {'I', 205}, {'O', 211}, {'U', 218}, {'Y', 221}};
  const std::map<char, int> trema = {{'a', 228}, {'e', 235}, {'i', 239}, {'o', 246}, {'u', 252}, {'y', 255},
                                     {'A', 196}, {'E', 203}, {'I', 207}, {'O', 214}, {'U', 220}, {'Y', 159}};
  const std::map<char, int> dubbelAcuut = {{'a', 228}, {'e', 235}, {'i', 239}, {'o', 246}, {'u', 252},
                                           {'A', 196}, {'E', 203}, {'I', 207}, {'O', 214}, {'U', 220}};
  const Teken tekens[] = {
      {{0xE0, 0xE2, 0xEB, 0xED, 0xFE}, byte(146), acuut, ""},
      {{0xE1, 0xEC},
       byte(145),
       {{'a', 224},
        {'e', 232},
        {'i', 236},
        {'o', 242},
        {'u', 249},
        {'A', 192},
        {'E', 200},
        {'I', 204},
        {'O', 210},
        {'U', 217}},
       ""},
      {{0xE3},
       "^",
       {{'a', 226},
        {'e', 234},
        {'i', 238},
        {'o', 244},
        {'u', 251},
        {'A', 194},
        {'E', 202},
        {'I', 206},
        {'O', 212},
        {'U', 219}},
       ""},
      {{0xE4}, "~", {{'a', 227}, {'n', 241}, {'o', 245}, {'A', 195}, {'N', 209}, {'O', 213}}, ""},
      // The caret and the tilde only in the letters the record files write
      // with them.
      {{'^'}, "^", {{'A', 194}, {'E', 202}, {'I', 206}, {'O', 212}, {'U', 219}}, ""},
      {{'~'}, "~", {{'A', 195}, {'O', 213}, {'a', 227}, {'o', 245}}, ""},
      {{0xE5}, byte(175), {}, ""},
      {{0xE6}, "<breve>", {}, ""},
      {{0xE7}, "<dot_above>", {}, byte(183)},
      {{0xE8}, byte(168), trema, ""},
      {{0xE9}, "<hacek>", {{'s', 154}, {'S', 138}, {'z', 158}, {'Z', 142}}, ""},
      {{0xEA}, byte(186), {{'a', 229}, {'A', 197}}, ""},
      {{0xEE}, byte(148), dubbelAcuut, ""},
      {{0xEF}, "<candrabindu>", {}, ""},
      {{0xF0, 0xF7}, byte(184), {{'c', 231}, {'C', 199}}, ""},
      {{0xF1}, "<ogonek>", {}, ""},
      {{0xF2}, "<dot_below>", {}, "."},
      {{0xF3}, "<double_dot_below>", {}, ""},
      {{0xF4}, "<ring_below>", {}, ""},
      {{0xF5}, "<double_underscore>", {}, ""},
      {{0xF6}, "_", {}, ""},
      {{0xF8}, "<right_cedilla>", {}, ""},
      {{0xF9}, "<breve_below>", {}, ""},
      {{0xFA}, "<double_tilde_l>", {}, ""},
      {{0xFB}, "<double_tilde_r>", {}, ""},
  };
  std::string lettersEnCijfers;
  for (char c = 'A'; c <= 'Z'; ++c) lettersEnCijfers += c;
  for (char c = 'a'; c <= 'z'; ++c) lettersEnCijfers += c;
  for (char c = '0'; c <= '9'; ++c) lettersEnCijfers += c;

  int gezien = 0;
  for (const Teken& teken : tekens) {
    for (int code : teken.codes) {
      ++gezien;
      for (char c : lettersEnCijfers) {
        std::string verwacht;
        if (!teken.voorElk.empty()) {
          verwacht = teken.voorElk + c;
        } else if (teken.samen.count(c)) {
          verwacht = byte(teken.samen.at(c));
        } else {
          verwacht = teken.tekst + c;
        }
        EXPECT_EQ(AnselNaarWindows(byte(code) + c), verwacht) << code << " " << c;
      }
      // Anything but a letter or digit: the mark's text, then the character.
      EXPECT_EQ(AnselNaarWindows(byte(code) + " "), teken.tekst + " ") << code;
      EXPECT_EQ(AnselNaarWindows(byte(code) + byte(0xC0)), teken.tekst + byte(176)) << code;
    }
  }
  EXPECT_EQ(gezien, 0xFB - 0xE0 + 1 + 3);  // every mark of E0..FB, FE, caret and tilde
}

TEST(AnselNaarWindows, KeepsOneMarkPending) {
  struct Case {
    std::string ansel;
    std::string windows;
  } cases[] = {
      {"\xE2"
       "e",
       "\xe9"},
      {"\xE9z", "\x9e"},
      {"^c", "^c"},
      {"\xF0"
       "c\xF0"
       "a",
       "\xe7\xb8"
       "a"},
      {"\xE9 ", "<hacek> "},
      {"ab\xE9", "ab<hacek>"},
      {"Leiden^", "Leiden^"},
      {"a~b c^", "a~b c^"},
      {"^a ~n ^E ~a", "^a ~n \xCA \xE3"},
      {"\xE1\xE2"
       "e",
       "\x91\xe9"},
      {"\xE8\xE8\xE8u", "\xa8\xa8\xfc"},
      {"M\xE8uller 1/2", "M\xfcller 1/2"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AnselNaarWindows(c.ansel), c.windows) << c.ansel;
}

}  // namespace

namespace {

// A character read back only as text that stands for it is told apart
// from one the program has: a code ANSEL fills with a character the
// program lacks, a mark that makes no letter, a code ANSEL leaves empty.
// The caret and the tilde of the ASCII half are themselves.
TEST(AnselBenaderd, TellsAStandInFromTheCharacter) {
  const std::pair<std::string, bool> gevallen[] = {
      {"Jan", false},
      {"Caf\xE2"
       "e \xE8"
       "y \xE9"
       "s \xF0"
       "c",
       false},
      {"\xA2\xA3\xA4\xA5\xA6\xA8\xAA\xAB\xB2\xB4\xB5\xB6\xB9\xBA\xC0\xC3\xC4\xC5\xC6\xCF", false},
      {"^a ~n x^ y~", false},
      {"Wa\xB1"
       "esa",
       true},
      {"\xE9"
       "c",
       true},
      {"\xE2"
       "n",
       true},
      {"\xF2"
       "a",
       true},
      {"abc\xE2", true},
      {"\xE2 ", true},
      {"\xCA", true},
      {"\xB3", true},
  };
  for (const auto& [ansel, benaderd] : gevallen) EXPECT_EQ(AnselBenaderd(ansel), benaderd) << ansel;
}

}  // namespace
