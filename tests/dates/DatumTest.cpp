/*
 * Checks the date helpers used by the entry windows and reports: ControleerDatum rewrites typed
 * text in place into a fixed dd-mm-yyyy form and raises a message box per failed check,
 * VergelijkDatum and VergelijkOpgeslagenDatum decide whether one date is later, and
 * VoegDatumDeelToe appends a short date. Each test starts from a fresh HM() state, which holds the
 * date separator, and a headless backend that records the message boxes and answers them from a
 * script.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "platform/forms/MsgBox.h"
#include "platform/headless/HeadlessBackend.h"
#include "records/RecordDatum.h"

namespace {

class Datum : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resetting the shared state here keeps a separator set by one test, such as "." below, from
    // reaching the next test.
    HM() = Hoofdmodule{};
    forms::SetBackend(&backend);
  }
  void TearDown() override { forms::SetBackend(nullptr); }
  headless::HeadlessBackend backend;
};

TEST_F(Datum, ControleerDatumNormalisesAndReportsEveryFailedCheck) {
  struct Case {
    const char* typed;
    const char* normal;
    std::vector<std::string> messages;
  } cases[] = {
      {"1-3-1990", "01-03-1990", {}},
      {"12031990", "12-03-1990", {}},
      {"12-031990", "12-03-1990", {}},
      {"1990", "00-00-1990", {}},
      {"123-04-1990", "23-04-1990", {}},
      {"12-3", "12-30-0000", {"Maand bestaat niet"}},
      {"00-00-0000", "  -  -    ", {}},
      {"", "  -  -    ", {}},
      {"  -  -    ", "  -  -    ", {}},
      {"29-02-2000", "29-02-2000", {}},
      {"29-02-1996", "29-02-1996", {}},
      {"29-02-0", "29-02-0000", {}},
      {"29-02-1900", "29-02-1900", {"Het jaar is geen schrikkeljaar"}},
      {"29-02-1997", "29-02-1997", {"Het jaar is geen schrikkeljaar"}},
      {"31-04-1990", "31-04-1990", {"Dag bestaat niet"}},
      {"30-02-1996", "30-02-1996", {"Dag bestaat niet"}},
      {"32-02-1996", "32-02-1996", {"Dag bestaat niet", "Dag bestaat niet"}},
      {"1-1-2101", "01-01-2101", {"Alleen Jaartallen tussen 0 en 2100 toegestaan"}},
      {"ab-cd-efgh", "  -  -    ", {}},
  };
  for (const auto& c : cases) {
    backend.ClearRecords();
    // Each message box takes one scripted answer, so one OK is queued per expected message before
    // the call.
    for (size_t i = 0; i < c.messages.size(); ++i) backend.AnswerMessage(forms::vbOK);
    std::string tekst = c.typed;
    int16_t result = ControleerDatum(tekst);
    EXPECT_EQ(tekst, c.normal) << c.typed;
    // The result is -1 only when no check failed and 0 otherwise; "32-02-1996" fails twice, giving
    // 0 and two messages.
    EXPECT_EQ(result, c.messages.empty() ? -1 : 0) << c.typed;
    ASSERT_EQ(backend.Messages().size(), c.messages.size()) << c.typed;
    for (size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(backend.Messages()[i].text, c.messages[i]);
      // 48 is the exclamation style of the message box constants.
      EXPECT_EQ(backend.Messages()[i].style, 48);
    }
  }
}

TEST_F(Datum, ControleerDatumUsesTheDotSeparator) {
  // The separator comes from HM().DatumSep, both for splitting the typed text and for the blank
  // template written back on empty input.
  HM().DatumSep = ".";
  std::string tekst = "1.3.1990";
  EXPECT_EQ(ControleerDatum(tekst), -1);
  EXPECT_EQ(tekst, "01.03.1990");
  tekst = "";
  ControleerDatum(tekst);
  EXPECT_EQ(tekst, "  .  .    ");
}

TEST_F(Datum, VergelijkDatumDecidesOnlyWhatIsKnown) {
  struct Case {
    const char* a;
    const char* b;
    int16_t later;
  } cases[] = {
      {"12-03-1990", "11-03-1990", -1}, {"11-03-1990", "12-03-1990", 0},  {"12-03-1990", "12-03-1990", 0},
      {"  -  -1990", "12-03-1989", -1}, {"  -  -1990", "12-03-1990", 0},  {"12-04-1990", "  -03-1990", -1},
      {"12-03-1990", "  -03-1990", 0},  {"01-01-1991", "31-12-1990", -1}, {"  -  -    ", "12-03-1990", 0},
      {"12-03-1990", "  -  -    ", 0},  {"12.03.1990", "11.03.1990", -1},
  };
  // Only a later date gives -1; an equal date or an unknown part that leaves the order open gives
  // 0, so "  -  -1990" against "12-03-1990" is 0.
  for (const auto& c : cases) EXPECT_EQ(VergelijkDatum(c.a, c.b), c.later) << c.a << " vs " << c.b;
}

// The checks compare the stored parts as numbers; for every pair of a set of
// stored dates, ordinary and malformed (days and months past their range,
// negative parts, years past 9999) the answer is VergelijkDatum's for the
// two ten-character texts, with every kind of separator.
TEST_F(Datum, StoredDatesCompareAsTheirTexts) {
  // These are 17 day-month values and 12 years, giving 204 stored dates, 41,616 pairs and 332,928
  // comparisons over the 8 separator pairs.
  const int16_t dagMaanden[] = {0,    1,    12,    13,    100, 101,  1503, 1504,  1603,
                                3112, 9999, 10000, 32767, -1,  -100, -101, -32768};
  const int16_t jaren[] = {0, 1, 999, 1950, 1951, 9999, 10000, 11950, 32767, -1, -1950, -32768};
  struct Opgeslagen {
    int16_t dagMaand, jaar;
  };
  std::vector<Opgeslagen> datums;
  for (int16_t dm : dagMaanden) {
    for (int16_t jaar : jaren) datums.push_back({dm, jaar});
  }
  // Each pair is passed as the last two arguments of both Datum10 and VergelijkOpgeslagenDatum.
  // The list includes empty, digit and two-character separators.
  const std::pair<std::string, std::string> scheidingen[] = {{"-", "-"}, {"/", "-"}, {" ", " "}, {"0", "0"},
                                                             {".", "."}, {"", "-"},  {"", ""},   {"--", "-"}};
  for (const auto& [sep, leeg] : scheidingen) {
    for (const Opgeslagen& a : datums) {
      const std::string tekstA = records::Datum10(a.dagMaand, a.jaar, sep, leeg);
      for (const Opgeslagen& b : datums) {
        // ASSERT stops at the first pair that differs, so one mismatch does not flood the output
        // across the whole grid.
        ASSERT_EQ(VergelijkOpgeslagenDatum(a.dagMaand, a.jaar, b.dagMaand, b.jaar, sep, leeg),
                  VergelijkDatum(tekstA, records::Datum10(b.dagMaand, b.jaar, sep, leeg)))
            << a.dagMaand << "/" << a.jaar << " vs " << b.dagMaand << "/" << b.jaar << " with '" << sep << "' '" << leeg
            << "'";
      }
    }
  }
}

TEST_F(Datum, VoegDatumDeelToeLeavesOutMissingParts) {
  struct Case {
    int16_t dag, maand, jaar;
    const char* appended;
  } cases[] = {
      {12, 3, 1990, "x 12-3-1990"}, {0, 3, 1990, "x 3-1990"}, {0, 0, 1990, "x 1990"}, {5, 0, 1990, "x 5-0-1990"}};
  for (const auto& c : cases) {
    std::string tekst = "x ";
    VoegDatumDeelToe(tekst, "-", c.dag, c.maand, c.jaar);
    EXPECT_EQ(tekst, c.appended);
  }
}

}  // namespace
