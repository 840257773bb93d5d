// Cutting a remark page into its stored lines: where a line breaks, which
// blanks go, and what does not fit in ten lines, counted as stored; and the
// lines read back as the text they were cut from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/OpmOmbreken.h"

namespace {

std::string maal(char c, size_t n) { return std::string(n, c); }

struct Geval {
  const char* naam;
  std::string tekst;
  std::vector<std::string> regels;  // the non-empty lines; the rest empty
  std::string rest;
};

TEST(OpmOmbreken, BreaksAtTheLastBlankThatFitsAndKeepsWhatFits) {
  const std::string tienRegels = [] {
    std::string t;
    for (char c = 'a'; c < 'a' + 10; ++c) t += (t.empty() ? "" : " ") + maal(c, 80);
    return t;
  }();
  std::vector<std::string> tien;
  for (char c = 'a'; c < 'a' + 10; ++c) tien.push_back(maal(c, 80));
  const std::vector<Geval> gevallen = {
      {"empty", "", {}, ""},
      {"a word crossing the 80th character moves whole",
       maal('a', 75) + " " + maal('b', 10),
       {maal('a', 75), maal('b', 10)},
       ""},
      {"a word ending at the 80th character stays", maal('a', 80) + " b", {maal('a', 80), "b"}, ""},
      {"a run longer than a line is cut at 80", maal('a', 85) + " b", {maal('a', 80), "aaaaa b"}, ""},
      {"leading blanks go, blanks inside a line stay", "   a   b  ", {"a   b"}, ""},
      {"blanks at a line break go", maal('a', 78) + "    b", {maal('a', 78), "b"}, ""},
      {"a line break typed is text of the line", "ab\r\ncd", {"ab\r\ncd"}, ""},
      {"a run is not cut between the two characters of a line break",
       maal('a', 79) + "\r\nb",
       {maal('a', 79), "\r\nb"},
       ""},
      {"a line ends after a line break that fits",
       "zie:\r\n" + maal('a', 76) + " b",
       {"zie:\r\n", maal('a', 76) + " b"},
       ""},
      {"ten full lines loaded and saved stay the same", tienRegels, tien, ""},
      {"what follows the tenth line is answered", tienRegels + "  rest van de tekst", tien, "rest van de tekst"},
      // The ellipsis is stored as three dots.
      {"a character stored as several counts as those where the line breaks",
       maal('a', 76) + " to\x85 veel",
       {maal('a', 76), "to\x85 veel"},
       ""},
      {"a run is cut where its stored line is full",
       maal('a', 79) + "\x85" + "bb",
       {maal('a', 79),
        "\x85"
        "bb"},
       ""},
      {"what a character stored as several pushes past the tenth line is answered", "\x85" + tienRegels,
       [&] {
         std::vector<std::string> regels{"\x85" + maal('a', 77), "aaa"};
         regels.insert(regels.end(), tien.begin() + 1, tien.end() - 1);
         return regels;
       }(),
       maal('j', 80)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const OmgebrokenOpmerking pagina = OmbreekOpmerking(g.tekst);
    for (size_t k = 0; k < pagina.regels.size(); ++k) {
      EXPECT_EQ(pagina.regels[k], k < g.regels.size() ? g.regels[k] : "") << "line " << k + 1;
    }
    EXPECT_EQ(pagina.rest, g.rest);
  }
}

// Typed text with line breaks: a line ends at the last blank or just after
// the last break that fits, and only a word longer than a whole line is cut;
// the blanks typed after a break begin the next line.
// Joined again as the readers join them (a blank where two lines meet,
// none where a break separates them), the lines give the text typed, but
// for the blank where a word was cut.
TEST(OpmOmbreken, ALineBreakIsWhereALineMayEndAndReadsBackAsTyped) {
  const std::string link = "https://www.openarchieven.nl/bhic:8f3c2a1e-7d4b-4c1a-9e2f-0a1b2c3d4e5f";
  ASSERT_EQ(link.size(), 70u);
  const std::string lang = "https://example.org/" + maal('x', 106);  // 126 characters
  struct Breuk {
    const char* naam;
    std::string tekst;
    std::vector<std::string> regels;
    std::vector<size_t> gesplitst;
    std::string gelezen;  // "": the text typed
  };
  const std::vector<Breuk> gevallen = {
      {"a link on a line of its own",
       "Doopakte gevonden in het archief van Brabant, zie:\r\n" + link + "\r\nBron bekeken in 2024.",
       {"Doopakte gevonden in het archief van Brabant, zie:\r\n", link + "\r\nBron", "bekeken in 2024."},
       {},
       ""},
      {"a separator between two paragraphs",
       "Eerste alinea.\r\n" + maal('=', 70) + "\r\nTweede alinea.",
       {"Eerste alinea.\r\n", maal('=', 70) + "\r\nTweede", "alinea."},
       {},
       ""},
      {"a break that ends at the 80th character", maal('a', 78) + "\r\nb", {maal('a', 78) + "\r\n", "b"}, {}, ""},
      {"a break that starts at the 80th character", maal('a', 79) + "\r\nb", {maal('a', 79), "\r\nb"}, {}, ""},
      {"a break right after a word of 80", maal('a', 80) + "\r\nb c", {maal('a', 80), "\r\nb c"}, {}, ""},
      {"two breaks where a line ends",
       "ab " + maal('a', 75) + "\r\n\r\nb",
       {"ab " + maal('a', 75) + "\r\n", "\r\nb"},
       {},
       ""},
      {"a break as the last character", "Bron bekeken in 2024.\r\n", {"Bron bekeken in 2024.\r\n"}, {}, ""},
      {"blanks typed after a break begin the next line",
       maal('a', 78) + "\r\n  Hendrikus\r\n  Johanna",
       {maal('a', 78) + "\r\n", "  Hendrikus\r\n  Johanna"},
       {},
       ""},
      {"blanks after a break that end a typed line go",
       maal('a', 78) + "\r\n   \r\nb",
       {maal('a', 78) + "\r\n", "\r\nb"},
       {},
       maal('a', 78) + "\r\n\r\nb"},
      {"blanks after a break go before a word that does not fit with them",
       maal('a', 78) + "\r\n    " + maal('b', 78),
       {maal('a', 78) + "\r\n", maal('b', 78)},
       {},
       maal('a', 78) + "\r\n" + maal('b', 78)},
      {"an indent counts as stored: an ellipsis is three",
       maal('a', 78) + "\r\n   " + maal('b', 75) + "\x85",
       {maal('a', 78) + "\r\n", maal('b', 75) + "\x85"},
       {},
       maal('a', 78) + "\r\n" + maal('b', 75) + "\x85"},
      {"an indent with a euro sign that fits as stored",
       maal('a', 78) + "\r\n  " + maal('b', 74) + "\x80",
       {maal('a', 78) + "\r\n", "  " + maal('b', 74) + "\x80"},
       {},
       ""},
      {"a word longer than a line",
       "zie: " + lang + " nu",
       {"zie:", lang.substr(0, 80), lang.substr(80) + " nu"},
       {5},
       "zie: " + lang.substr(0, 80) + " " + lang.substr(80) + " nu"},
      {"a word longer than two lines is named once",
       maal('b', 170),
       {maal('b', 80), maal('b', 80), maal('b', 10)},
       {0},
       maal('b', 80) + " " + maal('b', 80) + " " + maal('b', 10)},
  };
  for (const Breuk& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const OmgebrokenOpmerking pagina = OmbreekOpmerking(g.tekst);
    std::vector<std::string> regels;
    std::string gelezen;
    for (const std::string& regel : pagina.regels) {
      if (regel.empty()) continue;
      if (!regels.empty() && !RegelsRakenBijBreuk(regels.back(), regel)) gelezen += ' ';
      gelezen += regel;
      regels.push_back(regel);
    }
    EXPECT_EQ(regels, g.regels);
    EXPECT_EQ(pagina.gesplitst, g.gesplitst);
    EXPECT_EQ(gelezen, g.gelezen.empty() ? g.tekst : g.gelezen);
  }
}

// A line is measured as the record file stores it: a letter written there
// as two characters ("`A") leaves room for one less, so nothing is cut.
TEST(OpmOmbreken, EenRegelPastZoalsHijWordtOpgeslagen) {
  const std::string x79(79, 'x');
  const struct {
    std::string tekst;
    std::vector<std::string> regels;
  } gevallen[] = {
      {x79 + "x eind", {x79 + "x", "eind"}},
      {"\xC0" + x79 + " eind", {"\xC0" + x79.substr(1), "x eind"}},
      {"\xC0" + x79.substr(1) + " eind", {"\xC0" + x79.substr(1), "eind"}},
      // The ellipsis takes three.
      {x79.substr(2) + "\x85 eind", {x79.substr(2) + "\x85", "eind"}},
      {x79.substr(1) + "\x85 eind", {x79.substr(1), "\x85 eind"}},
  };
  for (const auto& g : gevallen) {
    const OmgebrokenOpmerking notitie = OmbreekOpmerking(g.tekst);
    std::vector<std::string> regels;
    for (const std::string& r : notitie.regels) {
      if (!r.empty()) regels.push_back(r);
    }
    EXPECT_EQ(regels, g.regels) << g.tekst;
    EXPECT_EQ(notitie.rest, "");
  }
}

}  // namespace
