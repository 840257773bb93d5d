#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "support/HtmlVerwijzingen.h"
#include "support/TempDir.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t T = -1;
constexpr int16_t F = 0;

struct Call {
  std::string tekst;
  int16_t einde;
  int16_t aaneen;
  std::function<void()> before;  // e.g. a margin change before the call
};

struct Case {
  const char* name;
  int16_t breedte;
  std::vector<Call> calls;
  std::string expected;
};

std::string run(const testsupport::TempDir& dir, int16_t breedte, const std::vector<Call>& calls,
                const std::function<void()>& daarna = {}) {
  HM() = Hoofdmodule{};
  HM().RegelBreedte = breedte;
  HM().UitvoerNr = 7;
  EXPECT_TRUE(files::OpenOutput(7, "OUT.TMP").ok());
  for (const auto& call : calls) {
    if (call.before) call.before();
    SchrijfTekst(call.tekst, call.einde, call.aaneen);
  }
  if (daarna) daarna();
  VerstuurTekst();
  files::Close(7);
  return dir.read("OUT.TMP");
}

TEST(SchrijfTekst, WrapsIndentsAndHoldsBackWords) {
  testsupport::TempDir dir;
  const std::string letters30 = "abcdefghijklmnopqrstuvwxyzABCD";
  const Case cases[] = {
      {"held-back word joined and flushed",
       20,
       {{"Dit is een test van de tekstschrijver", F, F, {}}, {"met", F, F, {}}, {"meer", F, T, {}}, {"", T, F, {}}},
       "Dit is een test van\r\nde tekstschrijver\r\nmetmeer\r\n"},
      {"word longer than the line is cut hard",
       10,
       {{letters30 + " eind", T, F, {}}},
       "abcdefghij\r\nklmnopqrst\r\nuvwxyzABCD\r\neind\r\n"},
      {"long word moves to the next line, then is cut",
       10,
       {{"Jan", F, F, {}}, {"abcdefghijklmnop", T, F, {}}},
       "Jan\r\nabcdefghij\r\nklmnop\r\n"},
      {"label in the margin and hanging indent",
       20,
       {{"I.1", F, F, {}}, {"Jan Jansen geboren te Amsterdam op een dag", T, F, [] { ZetInspringing(-1, 6); }}},
       "I.1   Jan Jansen\r\n      geboren te\r\n      Amsterdam op\r\n      een dag\r\n"},
      {"joined parts of words and punctuation",
       80,
       {{"Jan", F, F, {}}, {"sen", F, T, {}}, {",", F, T, {}}, {"geb.", T, F, {}}},
       "Jansen, geb.\r\n"},
      {"text ending in a blank holds nothing back", 80, {{"Jan ", F, T, {}}, {"Piet", T, T, {}}}, "Jan Piet\r\n"},
      {"empty text writes the held-back word",
       80,
       {{"een twee", F, F, {}}, {"", F, F, {}}, {"drie", T, F, {}}},
       "een twee drie\r\n"},
      {"empty joined text keeps the held-back word",
       80,
       {{"een twee", F, F, {}}, {"", F, T, {}}, {"s", T, T, {}}},
       "een twees\r\n"},
      {"held-back word longer than the line on its own line",
       10,
       {{"ab", F, F, {}}, {"c abcdefghijklmno", F, F, {}}, {"", T, F, {}}},
       "ab c\r\nabcdefghijklmno\r\n"},
      {"text filling the line exactly stays on it",
       10,
       {{"abcdefghij", F, F, {}}, {"klm", T, F, {}}},
       "abcdefghij\r\nklm\r\n"},
      {"mid-line words filling the line exactly stay on it, the next word wraps",
       9,
       {{"aaa", F, F, {}}, {"bb cc", F, F, {}}, {"dd", F, F, {}}, {"e", F, F, {}}, {"", T, F, {}}},
       "aaa bb cc\r\ndd e\r\n"},
      {"a glued word without blanks joins the held-back word, a spaced one is held back whole",
       80,
       {{"Jan", F, F, {}}, {"Jansen", F, F, {}}, {",", F, T, {}}, {"geb.", F, F, {}}, {"", T, F, {}}},
       "Jan Jansen, geb.\r\n"},
      // A word held back in mid-line stays one blank after the text before
      // it when the margin moves to or beyond the column in between.
      {"margin moved to the column of a held-back word",
       80,
       {{"Piet", F, T, {}}, {"Bakker", F, F, {}}, {"", T, T, [] { ZetInspringing(0, 4); }}, {"geb.", T, T, {}}},
       "Piet Bakker\r\n    geb.\r\n"},
      {"margin moved beyond the column of a held-back word",
       80,
       {{"Ed", F, T, {}}, {"Bakker", F, F, {}}, {"", T, T, [] { ZetInspringing(0, 4); }}},
       "Ed Bakker\r\n"},
      {"text after a held-back word the margin moved past: spaced or joined as asked",
       80,
       {{"Ed", F, T, {}},
        {"Bakker", F, F, {}},
        {"[7]", F, F, [] { ZetInspringing(0, 4); }},
        {",", F, T, {}},
        {"", T, T, {}}},
       "Ed Bakker [7],\r\n"},
      {"a held-back word a wrap left at the start of a line",
       10,
       {{"abcdefghij  kl", F, F, {}}, {"mn", T, F, {}}},
       "abcdefghij\r\nkl mn\r\n"},
      {"a margin at the line width writes unwrapped",
       5,
       {{"een twee drie vier", T, F, [] { ZetInspringing(-1, 5); }}},
       "     een twee drie vier\r\n"},
      {"relative margin",
       20,
       {{"a", T, F, [] { ZetInspringing(-1, 2); }},
        {"b", T, F, [] { ZetInspringing(0, 3); }},
        {"c", T, F, [] { ZetInspringing(0, -5); }}},
       "  a\r\n     b\r\nc\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(dir, c.breedte, c.calls), c.expected) << c.name;
}

// The line breaks a text can hold: CR LF as Enter types it, a CR or an LF
// alone as a paste or another program leaves it. Each is one break.
const std::string kBreuken[] = {"\r\n", "\r", "\n"};

// Each "|" of the text a break of the kind given.
std::string metBreuk(std::string tekst, const std::string& breuk) {
  for (size_t p; (p = tekst.find('|')) != std::string::npos;) tekst.replace(p, 1, breuk);
  return tekst;
}

// A break ends the line there: the next line starts at the margin and its
// width counts from there, a break where the line is full or holds nothing
// yet adds no empty line, two breaks make one; the HTML form shows the
// break as a break and still ends the file's line in CR LF. The paragraph
// starts with a label left of the margin, as a report's entry does.
TEST(SchrijfTekst, ALineBreakInATextEndsTheLineAndTheNextStartsAtTheMargin) {
  testsupport::TempDir dir;
  const auto marge = [] { ZetInspringing(-1, 4); };
  struct Geval {
    const char* naam;
    std::vector<Call> calls;  // "|" a break
    std::string verwacht;
    bool html = false;  // an HTML page, the texts escaped for it
  };
  const Geval gevallen[] = {
      {"in mid-line, the line after it wrapped from the margin",
       {{"1.", F, F, {}}, {"Getuigen: Jan.|Uit de krant van 28 april 1907:", T, F, marge}},
       "1.  Getuigen: Jan.\r\n    Uit de krant\r\n    van 28 april\r\n    1907:\r\n"},
      {"where the line is full",
       {{"1.", F, F, {}}, {"Getuigen: de Vos|Uit de krant", T, F, marge}},
       "1.  Getuigen: de Vos\r\n    Uit de krant\r\n"},
      {"where a held-back word fills the line",
       {{"1.", F, F, {}}, {"Getuigen: de", F, F, marge}, {"Vos|Uit de krant", T, F, {}}},
       "1.  Getuigen: de Vos\r\n    Uit de krant\r\n"},
      {"at the start of a text, after a held-back word",
       {{"1.", F, F, {}}, {"Getuigen: Jan.", F, F, marge}, {"|Uit de krant", T, F, {}}},
       "1.  Getuigen: Jan.\r\n    Uit de krant\r\n"},
      {"at the end of a text: the next text starts the line, joined or not",
       {{"1.", F, F, {}}, {"Getuigen: Jan.|", F, F, marge}, {"Uit", F, T, {}}, {"de krant", T, F, {}}},
       "1.  Getuigen: Jan.\r\n    Uit de krant\r\n"},
      {"at the end of a paragraph: its end adds no line",
       {{"1.", F, F, {}}, {"Getuigen: Jan.|", F, F, marge}, {"", F, F, {}}, {"", T, F, {}}, {"2.", T, F, {}}},
       "1.  Getuigen: Jan.\r\n    2.\r\n"},
      {"two breaks make an empty line",
       {{"1.", F, F, {}}, {"Getuigen: Jan.||Uit", T, F, marge}},
       "1.  Getuigen: Jan.\r\n\r\n    Uit\r\n"},
      {"blanks before a break are left out, those after it indent the line",
       {{"1.", F, F, {}}, {"Getuigen: Jan.  |  Uit de krant van 1907", T, F, marge}},
       "1.  Getuigen: Jan.\r\n      Uit de krant\r\n    van 1907\r\n"},
      {"an indent given as a text of its own after a break",
       {{"1.", F, F, {}}, {"Kinderen:|", F, F, marge}, {"  Jan", F, F, {}}, {"en Piet", T, F, {}}},
       "1.  Kinderen:\r\n      Jan en Piet\r\n"},
      {"an indent whose word does not fit beside it is left out",
       {{"1.", F, F, {}}, {"Kinderen:|            Hendrikus", T, F, marge}},
       "1.  Kinderen:\r\n    Hendrikus\r\n"},
      {"blanks alone after a break indent nothing",
       {{"1.", F, F, {}}, {"Kinderen:|   ", F, F, marge}, {"", T, F, {}}},
       "1.  Kinderen:\r\n"},
      {"a line that holds nothing yet has nothing to end", {{"|Getuigen", T, F, marge}}, "    Getuigen\r\n"},
      {"in HTML a break",
       {{"1.", F, F, {}}, {"Getuigen & Jan.|Uit de krant", T, F, marge}},
       "1.  Getuigen &amp;\r\n    Jan.<BR>\r\n    Uit de krant\r\n",
       true},
      {"in HTML an indent the browser keeps",
       {{"1.", F, F, {}}, {"Kinderen:|  Jan", T, F, marge}},
       "1.  Kinderen:<BR>\r\n    &nbsp;&nbsp;Jan\r\n",
       true},
  };
  for (const std::string& breuk : kBreuken) {
    for (const Geval& geval : gevallen) {
      std::vector<Call> calls = geval.calls;
      for (Call& call : calls) {
        call.tekst = metBreuk(call.tekst, breuk);
        if (geval.html) call.tekst = HtmlTekst(call.tekst);
      }
      if (geval.html) calls.front().before = [] { HM().HtmlRegels = true; };
      EXPECT_EQ(run(dir, 20, calls), geval.verwacht) << geval.naam << ", break "
                                                     << (breuk.size() == 2 ? "CR LF"
                                                         : breuk == "\r"   ? "CR"
                                                                           : "LF");
    }
  }
}

// Each gap of a remark in turn a break, the remark written in one text or
// word by word with the break at the end of a word or the start of the
// next: every line ends in CR LF, starts at the margin (the first with its
// label), keeps to the width without blanks at its end, the words stay in
// order, and the word after the break starts a line.
TEST(SchrijfTekst, EveryBreakEndsALineAtTheMarginWithinTheWidth) {
  testsupport::TempDir dir;
  constexpr int16_t kBreedte = 30;
  constexpr int16_t kMarge = 8;
  const std::string label = "12";
  std::vector<std::string> woorden;
  {
    std::string zin = "Getuigen: Jan de Vries en Piet Bakker. Uit de krant van 28 april 1907: verdronken in de Vecht.";
    for (size_t p = 0, q; p < zin.size(); p = q + 1) {
      q = std::min(zin.find(' ', p), zin.size());
      woorden.push_back(zin.substr(p, q - p));
    }
  }
  enum Vorm { InEens, BreukAchterWoord, BreukVoorWoord };
  for (const std::string& breuk : kBreuken) {
    for (size_t gat = 0; gat + 1 < woorden.size(); ++gat) {
      for (Vorm vorm : {InEens, BreukAchterWoord, BreukVoorWoord}) {
        SCOPED_TRACE("gap after " + woorden[gat] + ", form " + std::to_string(vorm) + ", break of " +
                     std::to_string(breuk.size()));
        std::vector<Call> calls{{label, F, F, {}}};
        if (vorm == InEens) {
          std::string tekst;
          for (size_t i = 0; i < woorden.size(); ++i) tekst += (i == 0 ? "" : i == gat + 1 ? breuk : " ") + woorden[i];
          calls.push_back({tekst, T, F, {}});
        } else {
          for (size_t i = 0; i < woorden.size(); ++i) {
            std::string woord = woorden[i];
            if (vorm == BreukAchterWoord && i == gat) woord += breuk;
            if (vorm == BreukVoorWoord && i == gat + 1) woord = breuk + woord;
            calls.push_back({woord, F, F, {}});
          }
          calls.push_back({"", T, F, {}});
        }
        calls[1].before = [] { ZetInspringing(-1, kMarge); };
        const std::string uit = run(dir, kBreedte, calls);

        ASSERT_TRUE(uit.ends_with("\r\n"));
        std::vector<std::string> regels;
        for (size_t p = 0, q; p < uit.size(); p = q + 2) {
          q = uit.find("\r\n", p);
          regels.push_back(uit.substr(p, q - p));
        }
        std::vector<std::string> gelezen;
        std::vector<bool> begintRegel;
        for (size_t r = 0; r < regels.size(); ++r) {
          const std::string& regel = regels[r];
          ASSERT_GT(regel.size(), static_cast<size_t>(kMarge)) << uit;
          EXPECT_EQ(regel.find_first_of("\r\n"), std::string::npos) << regel;
          EXPECT_LE(regel.size(), static_cast<size_t>(kBreedte)) << regel;
          EXPECT_NE(regel.back(), ' ') << regel;
          const std::string voor = r == 0 ? label + std::string(kMarge - label.size(), ' ') : std::string(kMarge, ' ');
          EXPECT_EQ(regel.substr(0, kMarge), voor) << regel;
          EXPECT_NE(regel[kMarge], ' ') << regel;
          const std::string rest = regel.substr(kMarge);
          for (size_t p = 0, q; p < rest.size(); p = q + 1) {
            q = std::min(rest.find(' ', p), rest.size());
            gelezen.push_back(rest.substr(p, q - p));
            begintRegel.push_back(p == 0);
          }
        }
        ASSERT_EQ(gelezen, woorden);
        EXPECT_TRUE(begintRegel[gat + 1]) << uit;
      }
    }
  }
}

TEST(SchrijfTekst, EndsWithAColumnOfZeroAndNothingHeldBack) {
  testsupport::TempDir dir;
  run(dir, 20, {{"een twee drie", F, F, {}}, {"", T, F, {}}});
  EXPECT_EQ(HM().UitvoerKolom, 0);
  EXPECT_EQ(HM().RestTekst, "");
}

// The writer gathers its lines until a paragraph ends; lines of an
// unfinished paragraph still reach the file they were written for when the
// output moves to another file, and when they are passed on before a close.
TEST(SchrijfTekst, UnfinishedLinesReachTheirOwnFile) {
  testsupport::TempDir dir;
  HM() = Hoofdmodule{};
  HM().RegelBreedte = 80;
  ASSERT_TRUE(files::OpenOutput(7, "EEN.TMP").ok());
  ASSERT_TRUE(files::OpenOutput(8, "TWEE.TMP").ok());
  HM().UitvoerNr = 7;
  SchrijfTekst("een twee", F, F);
  HM().UitvoerNr = 8;
  HM().UitvoerKolom = 0;
  HM().RestTekst.clear();
  SchrijfTekst("drie vier", F, F);
  VerstuurTekst();
  files::Close(7);
  files::Close(8);
  EXPECT_EQ(dir.read("EEN.TMP"), "een");
  EXPECT_EQ(dir.read("TWEE.TMP"), "drie");
  EXPECT_TRUE(NeemSchrijfFout().ok());
}

// Whole lines go out in one piece only where one call per line would write
// each as it is; elsewhere nothing is written and the caller makes the calls.
TEST(SchrijfHeleRegels, WritesWhatACallPerLineWritesOrNothing) {
  testsupport::TempDir dir;
  const std::vector<std::string> regels = {"Familienaam      : Jansen", "", "   ingesprongen  "};
  std::string tekst;
  size_t langste = 0;
  for (const std::string& regel : regels) {
    tekst += regel + "\r\n";
    langste = std::max(langste, regel.size());
  }
  struct Geval {
    const char* naam;
    int16_t breedte;
    std::vector<Call> ervoor;
    bool heel;
  } gevallen[] = {
      {"at the line start within the width", 25, {}, true},
      {"after a finished paragraph", 40, {{"Kop", T, F, {}}}, true},
      {"a line wider than the width", 24, {}, false},
      {"no width", 0, {}, false},
      {"in mid-line", 40, {{"Jan", F, F, {}}}, false},
      {"with a margin", 40, {{"", F, F, [] { ZetInspringing(-1, 2); }}}, false},
  };
  for (const Geval& geval : gevallen) {
    std::vector<Call> perRegel = geval.ervoor;
    for (const std::string& regel : regels) perRegel.push_back({regel, T, T, {}});
    const std::string verwacht = run(dir, geval.breedte, perRegel);
    bool heel = false;
    const std::string inEens = run(dir, geval.breedte, geval.ervoor, [&] {
      heel = SchrijfHeleRegels(tekst, langste);
      if (!heel) {
        for (const std::string& regel : regels) SchrijfTekst(regel, T, T);
      }
    });
    EXPECT_EQ(inEens, verwacht) << geval.naam;
    EXPECT_EQ(heel, geval.heel) << geval.naam;
  }
}

// A word longer than the line: in an HTML page written whole, so that every
// "&" and "<" of the page begins a whole reference or tag; in a text page
// cut hard where the line is full, whatever it holds.
TEST(SchrijfTekst, InAnHtmlPageALongWordKeepsEveryReferenceWhole) {
  testsupport::TempDir dir;
  const auto html = [] { HM().HtmlRegels = true; };
  struct Geval {
    const char* naam;
    std::function<void()> soort;  // html, or a text page
    std::string tekst;
    std::string verwacht;
  };
  const std::string streep = HtmlTekst(std::string(5, '\xCD'));
  const Geval gevallen[] = {
      {"a separator", html, streep, streep + "\r\n"},
      {"a link with ampersands", html, HtmlTekst("a=1&b=2&c=3&d=4"), "a=1&amp;b=2&amp;c=3&amp;d=4\r\n"},
      {"a reference that ends where the line is full", html, "abcdefghijklmno&amp;xyz", "abcdefghijklmno&amp;xyz\r\n"},
      {"a tag", html, std::string(18, 'x') + "<BR>", std::string(18, 'x') + "<BR>\r\n"},
      {"after a word on the line, at the margin", html, "ab " + streep, "ab\r\n" + streep + "\r\n"},
      {"a text page", {}, streep, "&Iacute;&Iacute;&Iac\r\nute;&Iacute;&Iacute;\r\n"},
  };
  for (const Geval& geval : gevallen) {
    EXPECT_EQ(run(dir, 20, {{geval.tekst, T, F, geval.soort}}), geval.verwacht) << geval.naam;
  }
}

// A browser flows the lines of an HTML page and shows each line end as a
// blank: a word longer than the room, or a text joined to the one before
// it, cut there or moved to a line of its own shows with a blank inside.
// Each row is a shape of calls the reports make; the page as the browser
// flows it reads as the calls mean it.
TEST(SchrijfTekst, AnHtmlPageShowsEveryWordWhole) {
  testsupport::TempDir dir;
  const auto html = [] { HM().HtmlRegels = true; };
  const auto marge = [] { ZetInspringing(-1, 4); };
  const std::string link = "https://www.archieven.nl/doopboek-ede-1850";
  const std::string streep = HtmlTekst(std::string(12, '\xCD'));
  struct Geval {
    const char* naam;
    std::vector<Call> calls;
    std::string getoond;
  };
  const Geval gevallen[] = {
      {"a link longer than the room, after a label at the margin",
       {{"1.", F, F, html}, {"Zie " + link + " voor de akte.", T, F, marge}},
       "1. Zie " + link + " voor de akte."},
      {"a separator, each character a reference", {{"1.", F, F, html}, {streep, T, F, marge}}, "1. " + streep},
      {"a long word held back, a full stop joined to it, more text after",
       {{"Zie", F, F, html}, {link, F, F, {}}, {".", F, T, {}}, {"Bron 2024.", T, F, {}}},
       "Zie " + link + ". Bron 2024."},
      {"texts joined without a blank where the line is full",
       {{"<STRONG>", F, T, html}, {"Hendrikus-Johannes", F, T, {}}, {"</STRONG>", T, T, {}}},
       "<STRONG>Hendrikus-Johannes</STRONG>"},
  };
  for (const Geval& geval : gevallen) {
    EXPECT_EQ(testsupport::Doorlopend(run(dir, 20, geval.calls)), geval.getoond) << geval.naam;
  }
}

TEST(ZetInspringing, RemembersThePreviousMargin) {
  HM() = Hoofdmodule{};
  ZetInspringing(-1, 6);
  ZetInspringing(0, -2);
  EXPECT_EQ(HM().HangInspr, 4);
  EXPECT_EQ(HM().VorigeInspr, 6);
}

TEST(HtmlTekst, EscapesMarkUpAndAccentedLetters) {
  EXPECT_EQ(HtmlTekst("a<b>&\"'"), "a&lt;b&gt;&amp;&quot;'");
  EXPECT_EQ(HtmlTekst(""), "");
  // A line break shows as one, CR LF whatever it was; a CR and then an LF is
  // one, an LF and then a CR are two.
  for (const std::string& breuk : kBreuken) EXPECT_EQ(HtmlTekst("a" + breuk + "b"), "a<BR>\r\nb");
  EXPECT_EQ(HtmlTekst("a\n\r<b>"), "a<BR>\r\n<BR>\r\n&lt;b&gt;");
  std::string named;
  for (int code = 192; code < 256; ++code) named += HtmlTekst(std::string(1, static_cast<char>(code))) + " ";
  EXPECT_EQ(named,
            "&Agrave; &Aacute; &Acirc; &Atilde; &Auml; &Aring; &AElig; &Ccedil; &Egrave; &Eacute; &Ecirc; "
            "&Euml; &Igrave; &Iacute; &Icirc; &Iuml; \xD0 &Ntilde; &Ograve; &Oacute; &Ocirc; &Otilde; &Ouml; "
            "\xD7 \xD8 &Ugrave; &Uacute; &Ucirc; &Uuml; &Yacute; \xDE &szlig; &agrave; &aacute; &acirc; "
            "&atilde; &auml; &aring; &aelig; &ccedil; &egrave; &eacute; &ecirc; &euml; &igrave; &iacute; "
            "&icirc; &iuml; \xF0 &ntilde; &ograve; &oacute; &ocirc; &otilde; &ouml; \xF7 \xF8 &ugrave; "
            "&uacute; &ucirc; &uuml; &yacute; \xFE &yuml; ");
  for (int code = 128; code < 192; ++code) {
    std::string one(1, static_cast<char>(code));
    EXPECT_EQ(HtmlTekst(one), one) << code;
  }
}

}  // namespace
