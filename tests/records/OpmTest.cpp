// Reading remarks: an owner's chain of remarks and the lines of a remark by
// category and line number, over a small remark file written record by
// record, and every reader of a chain on the same walk.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/ToonOpm.h"
#include "exchange/ExpBestand.h"
#include "exchange/ExpVerslag.h"
#include "exchange/GedcomUitvoer.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Text.h"
#include "records/OpmEigenaar.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/Vlag.h"
#include "repair/OpmRegels.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/ZinOpties.h"
#include "support/RecordsTest.h"
#include "text/TekstSchrijver.h"

namespace {

using testsupport::Melding;
using testsupport::RecordsTest;

const int kLet = forms::vbExclamation;

// A person (number 2) with three remarks: birth place (category 4) in three
// lines at 2, 3 and 4; birth date (8) in one line at 5; a second birth
// place remark in two lines at 6 and 7.
class OpmTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    schrijfKeten();
  }

  void schrijfKeten() {
    put(3, 1, admin(7, 6, 8));
    put(3, 2, opmRegel(4, 2, 1, 3, 5, "plaats a1"));
    put(3, 3, opmRegel(4, 2, 1, 4, 0, "plaats a2"));
    put(3, 4, opmRegel(4, 2, 1, 0, 0, "plaats a3"));
    put(3, 5, opmRegel(8, 2, 16, 0, 6, "datum b1"));
    put(3, 6, opmRegel(4, 2, 65, 7, 0, "plaats c1"));
    put(3, 7, opmRegel(4, 2, 65, 0, 0, "plaats c2"));
  }

  static std::string admin(int16_t aantal, int16_t inGebruik, int16_t eersteLege) {
    std::string record = opmRegel(aantal, inGebruik, eersteLege, 87, 0, "Opm.Best Morivant 1.60");
    return record;
  }

  // Person 2, the owner of the chain from record 2, with this code.
  static void maakPersoon(int16_t opmCode) {
    PersoonMV77 persoon;
    ASSERT_EQ(persoon.NieuwAdm(), Waar);
    ASSERT_EQ(persoon.Nieuw(2), Waar);
    persoon.Zet("OpmRecord", "2");
    persoon.Zet("OpmCode", std::to_string(opmCode));
    HM().PersNr = 2;
    ASSERT_EQ(persoon.Schrijf(), Waar);
  }

  std::string tekst(int16_t code, int16_t rubriek, int16_t regel) {
    return opm.OpmerkingTekst(code, 2, rubriek, regel, 0);
  }

  // Person 2's remarks of a category as a report writes them (in HTML, so
  // that the remarks for HTML only are there, and for every report).
  std::string rapportTekst(int16_t rubriek, int16_t code = 12) {
    const std::string pad = dir / "RAPPORT.TXT";
    EXPECT_TRUE(files::OpenOutput(9, pad).ok());
    Hoofdmodule& hm = HM();
    hm.UitvoerNr = 9;
    hm.UitvoerKolom = 0;
    hm.RegelBreedte = 9999;
    ZinOpties opties;
    opties.html = true;
    opties.opmerkingen = true;
    opties.aantalOpm = opm.AantalRecords();
    opties.uitvoerBit = 1 | 16;
    {
      const ZinOptiesVoor inWerking(opties);
      OpmerkingRegels(2, code, rubriek, 0);
    }
    SchrijfTekst("", -1, -1);
    VerstuurTekst();
    files::Close(9);
    std::string tekst = dir.read("RAPPORT.TXT");
    std::erase_if(tekst, [](char c) { return c == '\r' || c == '\n'; });
    return rt::Trim(tekst);
  }

  OpmMV77 opm;
};

TEST_F(OpmTest, LinesAreAddressedByCategoryAndLineNumber) {
  struct Geval {
    int16_t rubriek;
    int16_t regel;
    const char* tekst;
    const char* progs;
  } gevallen[] = {
      {4, 1, "plaats a1", "1"}, {4, 2, "plaats a2", "1"},   {4, 3, "plaats a3", "1"},
      {4, 4, "", "0"},          {4, 11, "plaats c1", "65"}, {4, 12, "plaats c2", "65"},
      {4, 13, "", "0"},         {4, 21, "", "255"},         {8, 1, "datum b1", "16"},
      {8, 2, "", "0"},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(tekst(12, g.rubriek, g.regel), g.tekst) << g.rubriek << " " << g.regel;
    EXPECT_EQ(opm.OpmerkingProgs(12, 2, g.rubriek, g.regel, 0), g.progs) << g.rubriek << " " << g.regel;
  }
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(OpmTest, TheOwnersMaskDecidesBeforeTheChainIsRead) {
  // The mask has the bit but the chain has no such remark: "255".
  EXPECT_EQ(opm.OpmerkingProgs(12 | 16, 2, 16, 1, 0), "255");
  EXPECT_EQ(tekst(12 | 16, 16, 1), "");
  // Without the bit nothing is read, even where the chain has the remark.
  put(3, 2, opmRegel(4, 2, 1, 3, 99, "plaats a1"));
  EXPECT_EQ(opm.OpmerkingProgs(8, 2, 4, 1, 0), "0");
  EXPECT_EQ(tekst(8, 4, 1), "");
  EXPECT_EQ(opm.OpmerkingTekst(12, 0, 4, 1, 0), "");
}

TEST_F(OpmTest, RecordNumbersOfLinesAndThePreviousRecord) {
  struct Geval {
    int16_t rubriek;
    int16_t regel;
    int16_t record;
    int16_t vorige;
  } gevallen[] = {
      {4, 1, 2, 0}, {4, 3, 4, 3}, {4, 11, 6, 5}, {4, 12, 7, 6}, {8, 1, 5, 2}, {4, 4, 0, 4}, {8, 2, 0, 5},
  };
  for (const auto& g : gevallen) {
    int16_t record = 9, vorige = 9;
    opm.OpmRecordNr(12, 2, g.rubriek, g.regel, record, vorige, 0);
    EXPECT_EQ(record, g.record) << g.rubriek << " " << g.regel;
    EXPECT_EQ(vorige, g.vorige) << g.rubriek << " " << g.regel;
  }
  // At the end of the chain the caller's value stays.
  int16_t record = 9, vorige = 9;
  opm.OpmRecordNr(12 | 16, 2, 16, 1, record, vorige, 0);
  EXPECT_EQ(record, 9);
  EXPECT_EQ(vorige, 6);
}

TEST_F(OpmTest, ChainEndAndCategoryMask) {
  EXPECT_EQ(opm.RecordnrEindeKetting(2), 6);
  EXPECT_EQ(opm.RecordnrEindeKetting(0), 0);
  EXPECT_EQ(opm.BepaalOpmCode(2), 12);

  // A relation's categories are stored negated.
  put(3, 8, opmRegel(-4, 3, 1, 0, 9, "r1"));
  put(3, 9, opmRegel(-8, 3, 1, 0, 0, "r2"));
  put(3, 1, admin(9, 8, 10));
  EXPECT_EQ(opm.BepaalOpmCode(8), -12);

  antwoord(forms::vbOK);
  EXPECT_EQ(opm.BepaalOpmCode(0), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Verkeerde verwijzing: opm-record 0 bestaat niet", kLet}}));
}

TEST_F(OpmTest, BrokenChainsAreReportedInPlaceOfTheLine) {
  put(3, 5, opmRegel(8, 2, 16, 0, 99, "datum b1"));
  EXPECT_EQ(tekst(12, 4, 11), ">> Verkeerde verwijzing: opm-record 99 bestaat niet <<");
  EXPECT_EQ(opm.OpmerkingProgs(12, 2, 4, 11, 0), "0");
  int16_t record = 0, vorige = 0;
  opm.OpmRecordNr(12, 2, 4, 11, record, vorige, 0);
  EXPECT_EQ(record, -1);
  EXPECT_TRUE(meldingen().empty());  // the readers show no message box

  antwoord(forms::vbOK, 2);
  EXPECT_EQ(opm.RecordnrEindeKetting(2), -1);
  EXPECT_EQ(opm.BepaalOpmCode(2), 12);  // the code gathered so far
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Verkeerde verwijzing: opm-record 99 bestaat niet", kLet},
                                               {"Verkeerde verwijzing: opm-record 99 bestaat niet", kLet}}));

  // A link to a gap inside the file cannot be read.
  put(3, 5, opmRegel(8, 2, 16, 0, 6, "datum b1"));
  put(3, 6, std::string(96, '\0'));
  EXPECT_EQ(tekst(12, 4, 11), ">> Leesfout opm-record 6 bestaat niet <<");
  antwoord(forms::vbOK, 2);
  EXPECT_EQ(opm.RecordnrEindeKetting(2), -1);
  EXPECT_EQ(opm.BepaalOpmCode(2), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Leesfout opm-record 6 bestaat niet", kLet},
                                               {"Verkeerde verwijzing: opm-record 6 bestaat niet", kLet}}));
}

TEST_F(OpmTest, AChainThatRunsInACircleEnds) {
  put(3, 6, opmRegel(4, 2, 65, 7, 2, "plaats c1"));  // back to the first remark
  EXPECT_EQ(tekst(12 | 16, 16, 1).rfind(">> Verkeerde verwijzing: opm-record ", 0), 0u);
  antwoord(forms::vbOK, 2);
  EXPECT_EQ(opm.RecordnrEindeKetting(2), -1);
  opm.BepaalOpmCode(2);
  auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  for (const auto& m : getoond) EXPECT_EQ(m.first.rfind("Verkeerde verwijzing: opm-record ", 0), 0u) << m.first;
}

TEST_F(OpmTest, HtmlOnlyRemarksArePassedOverOnlyForHtml) {
  EXPECT_EQ(opm.AlleenHTML(), 0);
  EXPECT_EQ(tekst(12, 4, 11), "plaats c1");
  EXPECT_EQ(opm.AlleenHTML(), -1);
  EXPECT_EQ(opm.OpmerkingTekst(12, 2, 4, 11, -1), "");
}

// The walk that every reader of a chain takes, and one verdict from all of
// them: the exports' pass over a category, the viewer's pages (line by
// number, ten to a page), a report's text, the check of the remark file and
// the remark writer's end of the chain. A remark breaks where a line links
// outside the file, to a gap, back into itself, to a first line or to a
// line of an earlier remark (two remarks sharing a record: the remark met
// first keeps it); the owner's later remarks follow. The chain breaks where
// a first line links outside the file, to a gap or back into the chain;
// its remarks before the break stay.
TEST_F(OpmTest, EveryReaderOfAChainGivesOneVerdict) {
  const std::string verkeerd = ">> Verkeerde verwijzing: opm-record ";
  struct Geval {
    const char* naam;
    std::vector<std::pair<int, std::string>> wijzigingen;  // records written over the chain
    std::vector<std::string> plaats, datum;                // categories 4 and 8: "number text"
    int16_t einde;                                         // the writer's end of the chain
  };
  const std::vector<std::string> heel4 = {"1 plaats a1", "2 plaats a2", "3 plaats a3", "11 plaats c1", "12 plaats c2"};
  const Geval gevallen[] = {
      {"a whole chain", {}, heel4, {"1 datum b1"}, 6},
      {"an empty line",
       {{3, opmRegel(4, 2, 1, 4, 0, "")}},
       {"1 plaats a1", "2 ", "3 plaats a3", "11 plaats c1", "12 plaats c2"},
       {"1 datum b1"},
       6},
      {"two remarks sharing a continuation record",
       {{5, opmRegel(8, 2, 16, 3, 6, "datum b1")}},
       heel4,
       {"1 datum b1", "2 " + verkeerd + "3 bestaat niet <<"},
       6},
      {"two remarks of a category sharing a line",
       {{6, opmRegel(4, 2, 65, 4, 0, "plaats c1")}},
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "11 plaats c1", "12 " + verkeerd + "4 bestaat niet <<"},
       {"1 datum b1"},
       6},
      {"a line that links to the next remark's first line",
       {{4, opmRegel(4, 2, 1, 5, 0, "plaats a3")}},
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "4 " + verkeerd + "5 bestaat niet <<", "11 plaats c1",
        "12 plaats c2"},
       {"1 datum b1"},
       6},
      {"lines in a circle",
       {{4, opmRegel(4, 2, 1, 3, 0, "plaats a3")}},
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "4 " + verkeerd + "3 bestaat niet <<", "11 plaats c1",
        "12 plaats c2"},
       {"1 datum b1"},
       6},
      {"a line that links outside the file",
       {{3, opmRegel(4, 2, 1, 99, 0, "plaats a2")}},
       {"1 plaats a1", "2 plaats a2", "3 " + verkeerd + "99 bestaat niet <<", "11 plaats c1", "12 plaats c2"},
       {"1 datum b1"},
       6},
      {"remarks in a circle",
       {{6, opmRegel(4, 2, 65, 7, 2, "plaats c1")}},
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "11 plaats c1", "12 plaats c2",
        "21 " + verkeerd + "2 bestaat niet <<"},
       {"1 datum b1", "11 " + verkeerd + "2 bestaat niet <<"},
       -1},
      {"a remark that links outside the file",
       {{5, opmRegel(8, 2, 16, 0, 99, "datum b1")}},
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "11 " + verkeerd + "99 bestaat niet <<"},
       {"1 datum b1", "11 " + verkeerd + "99 bestaat niet <<"},
       -1},
      {"a remark that links to a gap",
       {{6, std::string(96, '\0')}},
       {"1 plaats a1", "2 plaats a2", "3 plaats a3", "11 >> Leesfout opm-record 6 bestaat niet <<"},
       {"1 datum b1", "11 >> Leesfout opm-record 6 bestaat niet <<"},
       -1},
  };
  maakPersoon(12);

  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    schrijfKeten();
    for (const auto& [nr, record] : g.wijzigingen) put(3, nr, record);
    OpmEigenaar eigenaar(12, 2);
    for (const auto& [rubriek, verwacht] : {std::pair{int16_t{4}, g.plaats}, std::pair{int16_t{8}, g.datum}}) {
      SCOPED_TRACE(rubriek);
      // The exports.
      std::vector<std::string> export_;
      std::string rapport;
      std::set<std::string> regelTeksten;
      eigenaar.VoorElkeRegel(
          rubriek,
          [&](int nummer, const std::string& tekst) {
            export_.push_back(std::to_string(nummer) + " " + tekst);
            regelTeksten.insert(tekst);
            if (!tekst.empty()) rapport += (rapport.empty() ? "" : " ") + tekst;
            return true;
          },
          [&](const OpmEigenaar::Breuk& breuk) {
            export_.push_back(std::to_string(breuk.regel) + " " + breuk.tekst);
            EXPECT_EQ(breuk.leesfout, 0);
          });
      EXPECT_EQ(export_, verwacht);
      // The viewer: pages of ten lines as far as a line that is not there
      // or broken, and the next page while its first line is there.
      std::vector<std::string> viewer;
      for (int pagina = 0;; pagina += 10) {
        int16_t nr = 0;
        for (int regel = 1; regel <= 10; ++regel) {
          const auto nummer = static_cast<int16_t>(pagina + regel);
          int16_t vorige = 0;
          nr = 0;
          opm.OpmRecordNr(12, 2, rubriek, nummer, nr, vorige, 0);
          if (nr == 0) break;
          viewer.push_back(std::to_string(nummer) + " " +
                           (nr > 0 ? opm.Tekstregel() : opm.OpmerkingTekst(12, 2, rubriek, nummer, 0)));
          if (nr < 0) break;
        }
        const bool gebroken = nr < 0 && viewer.back().starts_with(std::to_string(pagina + 1) + " ");
        if (gebroken || opm.OpmerkingTekst(12, 2, rubriek, static_cast<int16_t>(pagina + 11), 0).empty()) break;
      }
      EXPECT_EQ(viewer, verwacht);
      // A report, which writes the category's remarks as one text.
      EXPECT_EQ(rapportTekst(rubriek), rapport);
      // The check: a record is reachable where it is a line of the category.
      for (int16_t nr = 2; nr <= 7; ++nr) {
        HM().OpmNr = nr;
        const bool regel = opm.Lees() && regelTeksten.contains(opm.Tekstregel()) && opm.Rubriek() == rubriek;
        EXPECT_EQ(ControleerOpmVerwijzing('P', 2, rubriek, nr), regel) << nr;
      }
    }
    // The writer's end of the chain, where a new remark is linked: the
    // lines of remarks never break the chain.
    if (g.einde < 0) antwoord(forms::vbOK);
    EXPECT_EQ(opm.RecordnrEindeKetting(2), g.einde);
    meldingen();
  }
}

// A remark file whose administration record counts below zero and holds no
// remark, and an owner whose first remark points into it: the counter is
// wrong, and every reader of a chain tells it (once after each opening) and
// then finds the link outside the file, with no exception and no table
// sized from the counter. Nothing is written.
TEST_F(OpmTest, ACounterBelowZeroIsToldByEveryReaderOfAChain) {
  files::Close(3);
  std::filesystem::resize_file(dir / kOpm, 96);
  ASSERT_TRUE(files::OpenRandom(3, kOpm, 96).ok());
  put(3, 1, admin(-300, 0, 2));
  maakPersoon(4096);
  const std::string opmVoor = bytes(kOpm), persVoor = bytes(kPrs);

  constexpr int16_t kAlgemeen = 4096;
  const std::string verkeerd = ">> Verkeerde verwijzing: opm-record 2 bestaat niet <<";
  const Melding teller{
      "Aantal opmrecords in administratierecord is onjuist\rGevonden: 1\rVolgens administratierecord:-300", kLet};
  const Melding verwijzing{"Verkeerde verwijzing: opm-record 2 bestaat niet", kLet};
  struct Lezer {
    const char* wat;
    std::function<std::string()> vraag;  // what the reader answers
    std::string antwoord;
    bool meldtVerwijzing;  // a message box of its own about the link
  };
  const Lezer lezers[] = {
      {"the remark view",
       [&] {
         std::string getoond;
         HM().OpmVeldCode = kAlgemeen;
         HM().OpmKop = ">> Algemeen";
         backend.Queue({headless::Check("the page", [&] { getoond = forms::get<ToonOpm>().OpmTekst.Caption(); }),
                        headless::Click("BackButton")});
         forms::get<ToonOpm>().Show(forms::vbModal);
         return getoond;
       },
       verkeerd, false},
      {"a line by its number", [&] { return opm.OpmerkingTekst(kAlgemeen, 2, kAlgemeen, 1, 0); }, verkeerd, false},
      {"the record of a line",
       [&] {
         int16_t nr = 0, vorige = 0;
         opm.OpmRecordNr(kAlgemeen, 2, kAlgemeen, 1, nr, vorige, 0);
         return std::to_string(nr);
       },
       "-1", false},
      {"the flags of a line", [&] { return opm.OpmerkingProgs(kAlgemeen, 2, kAlgemeen, 1, 0); }, "0", false},
      {"the writer's end of the chain", [&] { return std::to_string(opm.RecordnrEindeKetting(2)); }, "-1", true},
      {"a new remark for the owner",
       [&] {
         OpmTekstRegels tekst{"nieuw"};
         OpmRegelRecords records{};
         return std::to_string(opm.SchrijfOpmerking(tekst, records, 0, 2, 0, 2, 1, kAlgemeen));
       },
       "0", true},
      {"the chain's code", [&] { return std::to_string(opm.BepaalOpmCode(2)); }, "0", true},
      {"the exports' pass",
       [&] {
         std::string gezien;
         OpmEigenaar(kAlgemeen, 2)
             .VoorElkeRegel(
                 kAlgemeen,
                 [&](int nummer, const std::string& t) {
                   gezien += std::to_string(nummer) + " " + t;
                   return true;
                 },
                 [&](const OpmEigenaar::Breuk& breuk) { gezien += std::to_string(breuk.regel) + " " + breuk.tekst; });
         return gezien;
       },
       "1 " + verkeerd, false},
      {"the GEDCOM export",
       [&] {
         ExpBestand ged;
         ExpVerslag log;
         EXPECT_TRUE(ged.Open(dir / "UIT.GED") && log.Open(dir / "UIT.LOG"));
         SchrijfGedcomPersoon(2, ged, log);
         EXPECT_TRUE(ged.Sluit() && log.Sluit());
         std::string regels = dir.read("UIT.LOG");
         std::erase(regels, '\r');
         std::erase(regels, '\n');
         return regels;
       },
       "1 NOTE P2 " + verkeerd + " (opm-reeks start bij opm-record: 2)", false},
      {"a report", [&] { return rapportTekst(kAlgemeen, kAlgemeen); }, "", false},
      {"the check", [&] { return std::to_string(ControleerOpmVerwijzing('P', 2, kAlgemeen, 2)); }, "0", false},
  };
  for (const Lezer& lezer : lezers) {
    SCOPED_TRACE(lezer.wat);
    // As after opening the set.
    HM().TellerGemeld = {};
    HM().OpmTelling = {};
    antwoord(forms::vbOK, lezer.meldtVerwijzing ? 2 : 1);
    std::string antwoord;
    EXPECT_NO_THROW(antwoord = lezer.vraag());
    EXPECT_EQ(antwoord, lezer.antwoord);
    std::vector<Melding> verwacht{teller};
    if (lezer.meldtVerwijzing) verwacht.push_back(verwijzing);
    EXPECT_EQ(meldingen(), verwacht);
    EXPECT_EQ(bytes(kOpm), opmVoor);
    EXPECT_EQ(bytes(kPrs), persVoor);
  }
}

// The exports' pass stops where the writer of the lines says so; a category
// the owner's code lacks has no lines.
TEST_F(OpmTest, TheExportsPassStopsWhenAsked) {
  OpmEigenaar eigenaar(12, 2);
  int gezien = 0;
  const auto geenBreuk = [](const OpmEigenaar::Breuk& breuk) { ADD_FAILURE() << breuk.tekst; };
  eigenaar.VoorElkeRegel(
      4, [&](int, const std::string&) { return ++gezien < 2; }, geenBreuk);
  EXPECT_EQ(gezien, 2);
  eigenaar.VoorElkeRegel(
      16, [&](int, const std::string&) { return ++gezien > 0; }, geenBreuk);
  EXPECT_EQ(gezien, 2);
}

}  // namespace
