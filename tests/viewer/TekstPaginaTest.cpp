// How the viewer cuts a file into pages of 70 lines and column pages of 80
// characters, tabs expanded to their stops.
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"
#include "viewer/TekstPagina.h"

namespace {

// Builds numbered lines "regel 1", "regel 2", … each ended by einde, so a line's number shows
// which page it lands on.
std::string regels(int aantal, const std::string& einde = "\r\n") {
  std::string tekst;
  for (int i = 1; i <= aantal; ++i) tekst += "regel " + std::to_string(i) + einde;
  return tekst;
}

TEST(TekstPagina, CountsLinesPagesAndColumnPages) {
  const struct {
    const char* wat;
    std::string inhoud;
    // A page holds 70 lines, so 71 lines give 2 pages and 140 still give 2. Column pages are the
    // longest line's width divided by 80, plus one: 79 gives 1, 80 gives 2, 170 gives 3. Nine tabs
    // reach column 72, and 8 more characters make 80, so that line gives 2.
    int regels, kolomPaginas, paginas;
  } gevallen[] = {
      {"empty file", "", 0, 0, 0},
      {"one line without end", "kort", 1, 1, 1},
      {"70 lines", regels(70), 70, 1, 1},
      {"71 lines", regels(71), 71, 1, 2},
      {"140 lines", regels(140), 140, 1, 2},
      {"lines ended by LF or CR alone", regels(3, "\n") + regels(2, "\r"), 5, 1, 1},
      {"79 characters", std::string(79, 'x') + "\r\n", 1, 1, 1},
      {"exactly 80 characters: a blank second column page", std::string(80, 'x') + "\r\n", 1, 2, 1},
      {"the longest line counts", "a\r\n" + std::string(170, 'x') + "\r\nb\r\n", 3, 3, 1},
      {"an empty line is a line", "\r\n", 1, 1, 1},
      {"a tab counts to its stop", std::string(9, '\t') + "12345678\r\n", 1, 2, 1},
  };
  testsupport::TempDir dir;
  for (const auto& geval : gevallen) {
    dir.write("T.TXT", geval.inhoud);
    TekstMaat maat;
    ASSERT_TRUE(MeetTekst(dir / "T.TXT", maat).ok()) << geval.wat;
    EXPECT_EQ(maat.regels, geval.regels) << geval.wat;
    EXPECT_EQ(maat.kolomPaginas, geval.kolomPaginas) << geval.wat;
    EXPECT_EQ(maat.paginas, geval.paginas) << geval.wat;
  }
}

TEST(TekstPagina, AMissingFileIsAnErrorWithoutLines) {
  testsupport::TempDir dir;
  // The counts start at 5 so the test shows that a failed measure resets them to 0; error 53 marks
  // the missing file.
  TekstMaat maat{5, 5, 5};
  EXPECT_EQ(MeetTekst(dir / "WEG.TXT", maat).number, 53);
  EXPECT_EQ(maat.regels, 0);
  EXPECT_EQ(maat.paginas, 0);
}

TEST(TekstPagina, APageStartsWithAnEmptyLineAndShowsItsColumnSlice) {
  const std::string lang(100, 'L');
  const std::string tachtig = std::string(79, 'x') + "y";
  const std::string blanco(80, ' ');
  const struct {
    const char* wat;
    std::string inhoud;
    int kolom, pagina;
    // Each shown line is preceded by CR LF and the last has no end. A column slice keeps the
    // line's own width up to 80: 100 characters give 20 "L" and 60 blanks, and 50 characters give
    // 50 blanks.
    std::string getoond;
  } gevallen[] = {
      {"first page", "een\r\ntwee\r\n", 1, 1, "\r\neen\r\ntwee"},
      {"a line of 80 on column page 1", tachtig + "\r\n", 1, 1, "\r\n" + tachtig},
      {"a line of 80 on column page 2 is blank", tachtig + "\r\n", 2, 1, "\r\n" + blanco},
      {"characters 81 to 100 followed by blanks", lang + "\r\n", 2, 1,
       "\r\n" + std::string(20, 'L') + blanco.substr(20)},
      {"a line of 50 on column page 2 is blanks", std::string(50, 'k') + "\r\n", 2, 1, "\r\n" + std::string(50, ' ')},
      {"the last page shows only its lines", regels(71), 1, 2, "\r\nregel 71"},
      {"page 2 starts at line 71", regels(141), 1, 2,
       [] {
         std::string t;
         for (int i = 71; i <= 140; ++i) t += "\r\nregel " + std::to_string(i);
         return t;
       }()},
      {"a page past the end is empty", regels(3), 1, 2, ""},
      {"tabs expanded to stops of 8", "1\tJan\tJansen\r\n", 1, 1, "\r\n1       Jan     Jansen"},
      {"a column page cut after the tabs are expanded", std::string(9, '\t') + "overleden 1950\r\n", 2, 1,
       "\r\nn 1950" + blanco.substr(6)},
  };
  testsupport::TempDir dir;
  for (const auto& geval : gevallen) {
    dir.write("T.TXT", geval.inhoud);
    // Starting from "oud" shows that LeesPagina replaces the text instead of appending to it, even
    // for the empty page past the end.
    std::string tekst = "oud";
    ASSERT_TRUE(LeesPagina(dir / "T.TXT", geval.kolom, geval.pagina, tekst).ok()) << geval.wat;
    EXPECT_EQ(tekst, geval.getoond) << geval.wat;
  }
}

}  // namespace
