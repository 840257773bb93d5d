// The phrase of one relation: which of banns, civil and church marriage are
// written, merged or apart, with their remarks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "reports/common/RelatieRegel.h"
#include "reports/common/ZinOpties.h"
#include "settings/IniClass.h"
#include "support/RapportFixture.h"
#include "text/TekstSchrijver.h"

namespace {

using Velden = testsupport::FamilieVelden;

// One relation to write and the phrase expected of it. The remarks are added under their rubric,
// and huwData is written to the HuwData setting before the relation is written.
struct Geval {
  const char* wat;
  Velden velden;
  std::vector<std::pair<int16_t, std::string>> opmerkingen;  // rubric, text
  std::string huwData;
  std::string verwacht;
};

class RelatieRegelTest : public testsupport::RapportTest {
 protected:
  // The phrase of relation nr as it comes out of the text writer.
  std::string zin(int16_t nr, int16_t pos, int16_t aantal, int16_t metalg) {
    // Writes into numbered file 9 with a width of 9999, so the phrase is not broken over lines;
    // the column starts at 0 so no earlier text counts.
    const std::string pad = dir / "ZIN.TXT";
    files::OpenOutput(9, pad);
    Hoofdmodule& hm = HM();
    hm.UitvoerNr = 9;
    hm.UitvoerKolom = 0;
    hm.RegelBreedte = 9999;
    // Counted on each call, so remarks a test has just added are within reach of the writer.
    opties.aantalOpm = OpmMV77().AantalRecords();
    // The options are in force only while this object lives, that is, until the call returns.
    const ZinOptiesVoor inWerking(opties);
    RelatieRegel(nr, pos, aantal, metalg);
    // Closes the pending text so that all of it reaches file 9 before the file is closed and read
    // back.
    SchrijfTekst("", -1, -1);
    VerstuurTekst();
    files::Close(9);
    std::ifstream in(pad, std::ios::binary);
    std::string tekst{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Drops the two-byte line end after the phrase; an unreadable relation leaves only that line
    // end, so the result is empty.
    return tekst.substr(0, tekst.size() - 2);
  }

  // Plain text, as the reports write it; each test turns on what it needs.
  ZinOpties opties;
};

TEST_F(RelatieRegelTest, ChoosesMergesAndSeparatesTheEvents) {
  // Places are stored by record number, so the fields take the number as text while the phrase
  // shows the name.
  const std::string amsterdam = std::to_string(fam.Plaats("Amsterdam"));
  const std::string delft = std::to_string(fam.Plaats("Delft"));
  opties.opmerkingen = true;
  // Banns, civil and church dates, with the civil place Amsterdam and the church place Delft; the
  // "all three" cases differ only in HuwData and remarks. The table shows "0" giving banns and
  // civil, "1" civil and church, and "2" all three.
  const Velden drie{{"OtrDatum", "01-03-1947"},
                    {"WHuwDatum", "20-03-1947"},
                    {"WHuwPlaats", amsterdam},
                    {"KHuwDatum", "21-03-1947"},
                    {"KHuwPlaats", delft}};
  // Merged events share one date group: banns 1-3-1947 and civil 20-3-1947 become "1/20-3-1947". A
  // remark on one event (rubric -2, -8, -32 or -64) writes that event apart with its remark.
  const Geval gevallen[] = {
      {"no event", {}, {}, "1", ", tr."},
      {"cohabitation", {{"HuwSwPs", "1"}}, {}, "1", ", samenwonend"},
      {"partnership", {{"HuwSwPs", "2"}}, {}, "1", ", partnerschap"},
      {"civil only", {{"WHuwDatum", "10-06-1975"}, {"WHuwPlaats", amsterdam}}, {}, "1", ", tr. Amsterdam 10-6-1975"},
      {"civil with its kind", {{"WHuwDatum", "10-06-1975"}, {"HuwSoort", "XY"}}, {}, "1", ", tr.XY 10-6-1975"},
      {"divorce as the church event",
       {{"KHuwSch", "1"}, {"KHuwDatum", "01-01-1980"}, {"KHuwPlaats", delft}},
       {},
       "1",
       ", sch. Delft 1-1-1980"},
      {"banns and civil merged",
       {{"OtrDatum", "01-03-1947"}, {"WHuwDatum", "20-03-1947"}},
       {},
       "1",
       "ondertr./tr. 1/20-3-1947"},
      {"banns and civil apart for a remark on the civil date",
       {{"OtrDatum", "01-03-1947"}, {"WHuwDatum", "20-03-1947"}},
       {{-8, "In het geheim."}},
       "1",
       ", ondertr. 1-3-1947, tr. 20-3-1947 In het geheim."},
      {"banns and church merged",
       {{"OtrDatum", "01-03-1947"}, {"KHuwDatum", "21-03-1947"}},
       {},
       "1",
       "ondertr./tr.kerk 1/21-3-1947"},
      {"civil and church merged",
       {{"WHuwDatum", "20-03-1947"}, {"KHuwDatum", "21-03-1947"}},
       {},
       "1",
       "tr./tr.kerk 20/21-3-1947"},
      {"civil and church apart for a remark on the church place",
       {{"WHuwDatum", "20-03-1947"}, {"KHuwDatum", "21-03-1947"}, {"KHuwPlaats", delft}},
       {{-32, "Oude kerk."}},
       "1",
       ", tr. 20-3-1947, tr.kerk Delft Oude kerk. 21-3-1947"},
      {"all three, banns and civil merged", drie, {}, "0", "ondertr. 1-3-1947, tr. Amsterdam 20-3-1947"},
      {"all three, civil and church merged", drie, {}, "1", "tr./tr.kerk Amsterdam/Delft 20/21-3-1947"},
      {"all three, banns apart", drie, {}, "2", ", ondertr. 1-3-1947, tr./tr.kerk Amsterdam/Delft 20/21-3-1947"},
      {"all three, church apart after the merged banns and civil",
       drie,
       {{-64, "Volgens het DTB."}},
       "2",
       "ondertr. 1-3-1947, tr. Amsterdam 20-3-1947, tr.kerk Delft 21-3-1947 Volgens het DTB."},
      {"all three apart",
       drie,
       {{-2, "Aangetekend."}, {-64, "Volgens het DTB."}},
       "2",
       ", ondertr. 1-3-1947 Aangetekend., tr. Amsterdam 20-3-1947, tr.kerk Delft 21-3-1947 Volgens het DTB."},
      {"between the civil and the church date",
       {{"HuwCorr", "T"},
        {"WHuwDatum", "01-01-1950"},
        {"WHuwPlaats", amsterdam},
        {"KHuwDatum", "05-01-1950"},
        {"KHuwPlaats", delft}},
       {},
       "1",
       ", tr. Amsterdam tussen 1-1-1950 en Delft 5-1-1950"},
      {"between without a church date",
       {{"HuwCorr", "T"}, {"WHuwDatum", "01-01-1950"}, {"KHuwPlaats", delft}},
       {},
       "1",
       "tr. 1-1-1950, tr.kerk Delft"},
      {"general remarks close the phrase",
       {{"WHuwDatum", "10-06-1975"}},
       {{-256, "Gelukkig getrouwd."}},
       "1",
       ", tr. 10-6-1975 Gelukkig getrouwd."},
  };
  // Each case adds a new relation without partners, so earlier relations stay, and each remark is
  // tied to this case's number only.
  for (const Geval& g : gevallen) {
    IniClass().IniZet("Genealogie", "HuwData", g.huwData);
    const int16_t nr = fam.Relatie(0, 0, g.velden);
    for (const auto& [rubriek, tekst] : g.opmerkingen) fam.Opmerking(0, nr, rubriek, 1, {tekst});
    // Position 1 of 1 writes no "(n)"; metalg -1 lets the general remark of rubric -256 close the
    // phrase.
    EXPECT_EQ(zin(nr, 1, 1, -1), g.verwacht) << g.wat;
  }
}

TEST_F(RelatieRegelTest, NumbersThePositionAndTheRecord) {
  const int16_t man = fam.Persoon("Piet", "Bos", "M");
  const int16_t nr = fam.Relatie(man, 0);
  // Position 2 of 3 writes "(2)"; with nummers the record number follows in brackets, and with 1
  // of 1 only that bracket is written.
  EXPECT_EQ(zin(nr, 2, 3, 0), ", tr.(2)");
  opties.nummers = true;
  EXPECT_EQ(zin(nr, 2, 3, 0), ", tr.(2) [" + std::to_string(nr) + "]");
  EXPECT_EQ(zin(nr, 1, 1, 0), ", tr. [" + std::to_string(nr) + "]");
}

TEST_F(RelatieRegelTest, GeneralRemarksOnlyWhenAskedAndAnUnreadableRelationWritesNothing) {
  opties.opmerkingen = true;
  const int16_t nr = fam.Relatie(fam.Persoon("Piet", "Bos", "M"), 0, {{"WHuwDatum", "10-06-1975"}});
  fam.Opmerking(0, nr, -256, 1, {"Gelukkig getrouwd."});
  EXPECT_EQ(zin(nr, 1, 1, 0), ", tr. 10-6-1975");
  // A number 5 past the last relation written cannot be read, so nothing but the line end is
  // written.
  EXPECT_EQ(zin(static_cast<int16_t>(nr + 5), 1, 1, -1), "");
}

}  // namespace
