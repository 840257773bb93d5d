// Cutting a remark page into its stored lines: where a line breaks, which
// blanks go, and what does not fit in ten lines, counted as stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/OpmOmbreken.h"

namespace {

// Returns n copies of c, so line widths such as 75, 79 or 80 read plainly in the cases.
std::string maal(char c, size_t n) { return std::string(n, c); }

// One case: regels gives the expected lines from the first, and every later line must come back
// empty; rest is what OmbreekOpmerking returns as not fitting in ten lines.
struct Geval {
  const char* naam;
  std::string tekst;
  std::vector<std::string> regels;  // the non-empty lines; the rest empty
  std::string rest;
};

TEST(OpmOmbreken, BreaksAtTheLastBlankThatFitsAndKeepsWhatFits) {
  // Ten runs of 80 letters, a to j, joined by single blanks: each run fills a line exactly, so
  // every blank falls at a break and goes.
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
         // Stored, the leading character takes 3 places, so line one holds it and 77 a's (3 + 77 =
         // 80), the last 3 a's make line two, and the run of b's no longer fits beside them.
         std::vector<std::string> regels{"\x85" + maal('a', 77), "aaa"};
         // The b to i runs fill lines three to ten, pushing the j run out as the rest.
         regels.insert(regels.end(), tien.begin() + 1, tien.end() - 1);
         return regels;
       }(),
       maal('j', 80)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpmTekstRegels regels;
    // Every line starts as "oud", so any line the call fails to overwrite, empty ones included,
    // shows up as a mismatch.
    regels.fill("oud");
    const std::string rest = OmbreekOpmerking(g.tekst, regels);
    for (size_t k = 0; k < regels.size(); ++k) {
      EXPECT_EQ(regels[k], k < g.regels.size() ? g.regels[k] : "") << "line " << k + 1;
    }
    EXPECT_EQ(rest, g.rest);
  }
}

}  // namespace
