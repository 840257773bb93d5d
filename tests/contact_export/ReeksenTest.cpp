// The series table: filing events, alternative and bracketed surnames,
// merging, selection and order.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContactTest.h"
#include "contact_export/ReeksBewerking.h"
#include "contact_export/ReeksNamen.h"
#include "contact_export/Reekstabel.h"
#include "platform/forms/MsgBox.h"

namespace {

using testsupport::ContactTest;
using testsupport::TRXCodeNaam;
using testsupport::TRXPlaats;

// The surnames of the table, sorted, to compare without regard to slots.
std::vector<std::string> namen(const Reekstabel& tabel) {
  std::vector<std::string> uit;
  for (const Reeks& r : tabel.Alle()) uit.push_back(r.Naam);
  // std::sort compares bytes, so capitals come before lower case: "Boer", "Boers", then "de",
  // whatever order the table holds them in.
  std::sort(uit.begin(), uit.end());
  return uit;
}

// Renders each series in table order as name@place:first-last x persons, each followed by a space,
// so an expected string always ends in a space, e.g. "Bakker@2:1800-1800x2 ".
std::string spannen(const Reekstabel& tabel) {
  std::string uit;
  for (const Reeks& r : tabel.Alle()) {
    uit += r.Naam + "@" + std::to_string(r.Plaats) + ":" + std::to_string(r.EersteJaar) + "-" +
           std::to_string(r.LaatsteJaar) + "x" + std::to_string(r.AantalPersonen) + " ";
  }
  return uit;
}

class ReeksenTest : public ContactTest {};

TEST_F(ReeksenTest, EventsFileIntoOneSeriesPerSurnamePlaceAndYear) {
  Reekstabel tabel;
  // The first Bakker series at place 2 in 1800 ends with x2: persons 5 and 6, the repeat of person
  // 5 adding nothing.
  tabel.VoegToeAanReeks("Bakker", 2, "1800", 0, 5);
  tabel.VoegToeAanReeks("Bakker", 2, "1800", 0, 5);  // the same person again
  tabel.VoegToeAanReeks("Bakker", 2, "1800", 0, 6);  // another person
  tabel.VoegToeAanReeks("Bakker", 2, "1801", 0, 6);  // another year
  tabel.VoegToeAanReeks("BAKKER", 2, "1800", 0, 7);  // surnames compare exactly
  tabel.VoegToeAanReeks("Bakker", 3, "1800", 0, 7);  // another place
  // Left out: no surname, no place, no year, presumed and uncertain places.
  tabel.VoegToeAanReeks("", 2, "1800", 0, 8);
  tabel.VoegToeAanReeks("Bakker", 0, "1800", 0, 8);
  tabel.VoegToeAanReeks("Bakker", 2, "0", 0, 8);
  tabel.VoegToeAanReeks("Bakker", 10002, "1800", 0, 8);
  tabel.VoegToeAanReeks("Bakker", 20002, "1800", 0, 8);
  // The four series appear in the order they were first made, so series 4 is Bakker at place 3.
  EXPECT_EQ(spannen(tabel), "Bakker@2:1800-1800x2 Bakker@2:1801-1801x1 BAKKER@2:1800-1800x1 Bakker@3:1800-1800x1 ");
  // A gap widens the span of a series that takes the event.
  tabel.VoegToeAanReeks("Bakker", 3, "1795", 5, 9);
  tabel.VoegToeAanReeks("Bakker", 3, "1810", 10, 9);
  EXPECT_EQ(tabel(4).EersteJaar, 1795);
  EXPECT_EQ(tabel(4).LaatsteJaar, 1810);
  EXPECT_EQ(tabel(4).AantalPersonen, 3);
}

TEST_F(ReeksenTest, AlternativeSurnamesBecomeSeriesOfTheirOwn) {
  const struct {
    const char* naam;
    std::vector<std::string> series;
  } gevallen[] = {
      {"Jansen/Janssen", {"Jansen", "Janssen"}},
      {"Boer, de/Boers", {"Boer", "Boers", "de"}},
      {"Jansen,Jansens/Janssen", {"Jansen", "Jansens", "Janssen"}},
      {"a\\b", {"a", "b"}},
      // An empty alternative is no surname the service can take.
      {"Smit/", {"Smit"}},
  };
  // A fresh table per case keeps the series of one name from mixing with another's; the comma
  // splits as the slash does, so "Boer, de" gives "Boer" and "de".
  for (const auto& g : gevallen) {
    Reekstabel tabel;
    tabel.VoegToeAanReeks(g.naam, 2, "1800", 0, 5);
    SplitsReeksNamen(tabel);
    EXPECT_EQ(namen(tabel), g.series) << g.naam;
    for (const Reeks& r : tabel.Alle()) EXPECT_EQ(r.Plaats, 2) << g.naam;
  }
}

TEST_F(ReeksenTest, BracketedPartsGiveBothSpellingsAndUnpairedOnesAreRemoved) {
  const struct {
    const char* naam;
    std::vector<std::string> series;
    int meldingen;
  } gevallen[] = {
      {"Jans(s)en", {"Jansen", "Janssen"}, 0},
      {"Smit (Smid)", {"Smit", "Smit Smid"}, 0},
      {"Boer [de", {}, 1},
      {"Jans(s)en (x", {}, 2},
      {"Vries)", {"Vries)"}, 0},
      {"(Smit)", {"Smit"}, 0},
  };
  for (const auto& g : gevallen) {
    Reekstabel tabel;
    tabel.VoegToeAanReeks(g.naam, 2, "1800", 0, 5);
    // Each message box ControleerHaakjes shows needs a queued answer. "Jans(s)en (x" yields two
    // spellings that each still hold the unpaired "(", hence two messages and no series; a lone
    // ")" as in "Vries)" passes unchanged.
    if (g.meldingen) antwoord(forms::vbOK, g.meldingen);
    ControleerHaakjes(tabel);
    EXPECT_EQ(namen(tabel), g.series) << g.naam;
    auto getoond = meldingen();
    EXPECT_EQ(static_cast<int>(getoond.size()), g.meldingen) << g.naam;
    if (g.meldingen == 1) {
      EXPECT_EQ(getoond[0],
                (testsupport::Melding{"Ongeldige naam: Boer [de (oneven aantal haakjes)", forms::vbExclamation}));
    }
  }
}

TEST_F(ReeksenTest, MergingBridgesGapsUpToTheSetting) {
  // VoegReeksenSamen runs with the tables read; place 1 is Delft, the only place written.
  schrijfPlaatsen({TRXPlaats("Delft", "ZH", "NL")});
  schrijfProvincies({TRXCodeNaam("ZH", "Zuid-Holland")});
  schrijfLanden({TRXCodeNaam("NL", "Nederland")});
  leesTabellen();
  const struct {
    const char* gat;
    const char* verwacht;
  } gevallen[] = {
      {"29", "Bakker@1:1800-1800x1 Bakker@1:1830-1830x1 Bakker@1:1900-1900x1 "},
      {"50", "Bakker@1:1800-1830x2 Bakker@1:1900-1900x1 "},
      {"70", "Bakker@1:1800-1900x3 "},
  };
  for (const auto& g : gevallen) {
    IniClass().IniZet("TRX", "MaxGat", g.gat);
    Reekstabel tabel;
    // The years go in out of order, with gaps of 30 and 70 between them: a MaxGat of 29 bridges
    // neither, 50 bridges only 1800-1830, 70 bridges both.
    for (const char* jaar : {"1900", "1800", "1830"}) tabel.VoegToeAanReeks("Bakker", 1, jaar, 0, 5);
    VoegReeksenSamen(tabel);
    EXPECT_EQ(spannen(tabel), g.verwacht) << "MaxGat " << g.gat;
  }
}

TEST_F(ReeksenTest, SelectionByYearPersonsAndSpan) {
  IniClass ini;
  ini.IniZet("TRX", "MaxJaartal", "1900");
  ini.IniZet("TRX", "AantalPersonen", "3");
  ini.IniZet("TRX", "MinJaren", "1");
  Reekstabel tabel;
  // "Laat" is kept with its end cut to 1900. "Kort" spans 1800-1800, zero years, so it falls below
  // a MinJaren of 1 but passes with 0.
  tabel.VoegToe({"Laat", 1, 1880, 1950, 3, 2});     // cut at 1900
  tabel.VoegToe({"Te laat", 1, 1901, 1950, 9, 2});  // begins after 1900
  tabel.VoegToe({"Dun", 1, 1800, 1850, 2, 2});      // too few persons
  tabel.VoegToe({"Kort", 1, 1800, 1800, 5, 2});     // one year only
  tabel.VoegToe({"Goed", 1, 1800, 1801, 3, 2});
  SelecteerReeksen(tabel);
  EXPECT_EQ(spannen(tabel), "Laat@1:1880-1900x3 Goed@1:1800-1801x3 ");
  ini.IniZet("TRX", "MinJaren", "0");
  // Leeg empties the table, so the second selection sees only "Kort".
  tabel.Leeg();
  tabel.VoegToe({"Kort", 1, 1800, 1800, 5, 2});
  SelecteerReeksen(tabel);
  EXPECT_EQ(tabel.AantalReeksen(), 1);
}

TEST_F(ReeksenTest, SortedBySurnameThenCountryWithTheNetherlandsLast) {
  schrijfPlaatsen({TRXPlaats("Aken", "", "D"), TRXPlaats("Delft", "ZH", "NL"), TRXPlaats("Gent", "", "B"),
                   TRXPlaats("Ergens", "", ""), TRXPlaats("Aalst", "", "B")});
  schrijfProvincies({TRXCodeNaam("ZH", "Zuid-Holland")});
  schrijfLanden({TRXCodeNaam("NL", "Nederland")});
  leesTabellen();
  Reekstabel tabel;
  tabel.VoegToe({"Bakker", 2, 1800, 1800, 1, 2});
  tabel.VoegToe({"Bakker", 1, 1800, 1800, 1, 2});
  tabel.VoegToe({"bakker", 3, 1800, 1800, 1, 2});
  tabel.VoegToe({"Bakker", 4, 1800, 1800, 1, 2});
  tabel.VoegToe({"Bakker", 5, 1700, 1800, 1, 2});
  tabel.VoegToe({"Aa", 2, 1800, 1800, 1, 2});
  tabel.VoegToe({"Bakker", 5, 1600, 1900, 1, 2});
  // The expected order shows surnames compared without regard to case ("bakker" among the
  // "Bakker"s), then country with no country first, B, D and NL last, then place name (Aalst,
  // place 5, before Gent, place 3), then first year.
  SorteerReeksen(tabel);
  EXPECT_EQ(spannen(tabel),
            "Aa@2:1800-1800x1 Bakker@4:1800-1800x1 Bakker@5:1600-1900x1 Bakker@5:1700-1800x1 "
            "bakker@3:1800-1800x1 Bakker@1:1800-1800x1 Bakker@2:1800-1800x1 ");
}

TEST_F(ReeksenTest, PrefixesMoveBehindTheSurname) {
  Reekstabel tabel;
  tabel.VoegToe({"van der Berg", 1, 1800, 1800, 1, 2});
  tabel.VoegToe({"de Vries", 1, 1800, 1800, 1, 2});
  tabel.VoegToe({"Visser", 1, 1800, 1800, 1, 2});
  HM().Voor1 = "van,de";
  HM().Voor2 = "der";
  // The prefix lists are set on HM before normalising; "Visser" has no prefix and stays as it is.
  NormaliseerReeksNamen(tabel);
  EXPECT_EQ(namen(tabel), (std::vector<std::string>{"Berg, van der", "Visser", "Vries, de"}));
}

TEST_F(ReeksenTest, ATableThatWouldOutgrowItsCountsStopsTheRun) {
  Reekstabel tabel;
  // 32767, the largest 16-bit signed count, is as many series as the table takes; one more makes
  // VoegToe fail and AantalReeksen report -1.
  for (int i = 0; i < 32767; ++i) ASSERT_TRUE(tabel.VoegToe({"N", 1, 1800, 1800, 1, 2}));
  EXPECT_FALSE(tabel.VoegToe({"N", 1, 1800, 1800, 1, 2}));
  EXPECT_EQ(tabel.AantalReeksen(), -1);

  Reekstabel personen;
  // A series already at kMaxPersonen gets one more person, which also leaves the table reporting
  // -1.
  personen.VoegToe({"N", 2, 1800, 1800, Reekstabel::kMaxPersonen, 2});
  personen.VoegToeAanReeks("N", 2, "1800", 0, 3);
  EXPECT_EQ(personen.AantalReeksen(), -1);
}

}  // namespace
