// The remark writer: lines added into free records, rewritten, freed and
// linked, with the administration record and the owner kept in step.
#include <string>
#include <vector>

#include "OpmSchrijverTest.h"
#include "support/ElkeFout.h"

namespace {

using testsupport::Melding;
using testsupport::OpmSchrijverTest;

const int kLet = forms::vbExclamation;

TEST_F(OpmSchrijverTest, RemarksWrittenRewrittenShorterAndLongerAndRemoved) {
  schrijf(4, {"regel een", "regel twee", "regel drie"}, 1);
  expectGolden(kOpm, "opm_stap1.golden", 96);
  EXPECT_EQ(persoon().opmRecord, 2);
  EXPECT_EQ(persoon().opmCode, 4);
  EXPECT_EQ(laatsteRecords, (OpmRegelRecords{2, 3, 4}));

  schrijf(8, {"datum een", "datum twee"}, 3);
  expectGolden(kOpm, "opm_stap2.golden", 96);
  EXPECT_EQ(persoon().opmRecord, 2);
  EXPECT_EQ(persoon().opmCode, 12);

  OpmTekstRegels tekst = schrijf(4, {"regel een (nieuw)"}, 1);
  expectGolden(kOpm, "opm_stap3.golden", 96);
  EXPECT_EQ(tekst[0], "regel een (nieuw)" + std::string(63, ' '));
  EXPECT_EQ(persoon().opmCode, 12);

  schrijf(8, {"datum een", "datum twee", "datum drie", "datum vier"}, 3);
  expectGolden(kOpm, "opm_stap4.golden", 96);
  EXPECT_EQ(laatsteRecords, (OpmRegelRecords{5, 6, 3, 4}));

  schrijf(4, {}, 1);
  expectGolden(kOpm, "opm_stap5.golden", 96);
  EXPECT_EQ(persoon().opmRecord, 5);
  EXPECT_EQ(persoon().opmCode, 8);

  schrijf(8, {}, 3);
  expectGolden(kOpm, "opm_stap6.golden", 96);
  EXPECT_EQ(persoon().opmRecord, 0);
  EXPECT_EQ(persoon().opmCode, 0);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(OpmSchrijverTest, ANewLineGoesToTheLowestFreeRecord) {
  // Records 2 to 6, 8 and 9 belong to another person; 7 and 10 are free.
  for (int16_t nr = 2; nr <= 10; ++nr) put(3, nr, opmRegel(nr == 7 || nr == 10 ? 0 : 1, 3, 1, 0, 0, "ander"));
  put(3, 1, opmRegel(10, 7, 7, 87, 0, "Opm.Best Morivant 1.60"));
  schrijf(4, {"geboren in de Waag"});
  EXPECT_EQ(laatsteRecords[0], 7);
  EXPECT_EQ(bytes(kOpm).substr(0, 96), opmRegel(10, 8, 10, 87, 0, "Opm.Best Morivant 1.60"));
  EXPECT_EQ(bytes(kOpm).substr(6 * 96, 96), opmRegel(4, 2, 1, 0, 0, "geboren in de Waag"));
  EXPECT_EQ(persoon().opmRecord, 7);
  EXPECT_EQ(persoon().opmCode, 4);

  // No free record left below the end: the file grows.
  put(3, 10, opmRegel(1, 3, 1, 0, 0, "ander"));
  put(3, 1, opmRegel(10, 9, 11, 87, 0, "Opm.Best Morivant 1.60"));
  schrijf(8, {"datum"});
  EXPECT_EQ(laatsteRecords[0], 11);
  EXPECT_EQ(bytes(kOpm).substr(0, 96), opmRegel(11, 10, 12, 87, 0, "Opm.Best Morivant 1.60"));
  EXPECT_EQ(persoon().opmCode, 12);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(OpmSchrijverTest, RelationCategoriesAreCombinedNegated) {
  schrijf(-4, {"ondertrouw"});
  EXPECT_EQ(relatie().opmCode, -4);
  schrijf(-8, {"huwelijk"});
  EXPECT_EQ(relatie().opmCode, -12);
  EXPECT_EQ(relatie().opmRecord, 2);
  EXPECT_EQ(opm.OpmerkingTekst(-12, 2, -8, 1, 0), "huwelijk");
}

TEST_F(OpmSchrijverTest, AnEmptyLineInTheMiddleMovesTheLinesUp) {
  schrijf(4, {"een", "twee", "drie", "vier"});
  OpmTekstRegels tekst = schrijf(4, {"een", "", "drie", "vier"});
  EXPECT_EQ(tekst[0], "een" + std::string(77, ' '));
  EXPECT_EQ(tekst[1], "drie" + std::string(76, ' '));
  EXPECT_EQ(tekst[2], "vier" + std::string(76, ' '));
  EXPECT_EQ(tekst[3], "");
  std::string bestand = bytes(kOpm);
  EXPECT_EQ(bestand.substr(2 * 96, 96), opmRegel(4, 2, 1, 4, 0, "drie"));
  EXPECT_EQ(bestand.substr(3 * 96, 96), opmRegel(4, 2, 1, 0, 0, "vier"));
  EXPECT_EQ(bestand.substr(4 * 96, 96), opmRegel(0, 2, 1, 0, 0, ""));
  EXPECT_EQ(bestand.substr(0, 6), opmRegel(5, 3, 5, 0, 0, "").substr(0, 6));  // record 5 is free again
}

TEST_F(OpmSchrijverTest, RemovingAMiddleRemarkRelinksThePreviousOne) {
  schrijf(4, {"plaats"});
  schrijf(8, {"datum"});
  schrijf(16, {"doopplaats"});
  schrijf(8, {});
  EXPECT_EQ(persoon().opmRecord, 2);
  EXPECT_EQ(persoon().opmCode, 20);
  // The first remark's BijZelfde skips to the third.
  EXPECT_EQ(bytes(kOpm).substr(96, 96), opmRegel(4, 2, 1, 0, 4, "plaats"));
  EXPECT_EQ(opm.OpmerkingTekst(20, 2, 16, 1, 0), "doopplaats");
}

TEST_F(OpmSchrijverTest, SecondRemarkOfACategoryIsAddedAtTheEnd) {
  schrijf(4, {"eerste"});
  schrijf(4, {"tweede"}, 1, 2);
  EXPECT_EQ(opm.OpmerkingTekst(4, 2, 4, 1, 0), "eerste");
  EXPECT_EQ(opm.OpmerkingTekst(4, 2, 4, 11, 0), "tweede");
}

TEST_F(OpmSchrijverTest, NothingIsWrittenForAnEmptyPageAndSpacesAreALine) {
  std::string voor = bytes(kOpm);
  schrijf(4, {});
  EXPECT_EQ(bytes(kOpm), voor);

  schrijf(4, {"   "});
  EXPECT_EQ(bytes(kOpm).substr(96, 96), opmRegel(4, 2, 1, 0, 0, ""));
  EXPECT_EQ(persoon().opmCode, 4);
}

// A line keeps the bytes the DOS program wrote where it reads in its place
// as it read before: blanks at its start read as nothing unless a line
// break comes before them, where they are typed text.
TEST_F(OpmSchrijverTest, ALineKeepsItsBytesWhereItReadsInItsPlaceAsBefore) {
  const std::string streep = "   \xCD\xCD\xCD";  // box lines, as read "\xCD" each
  const struct {
    const char* naam;
    std::string eerste;  // the first line written over "eerst"
    std::string tweede;  // the second line written over the stored `streep`
    bool blijft;
  } gevallen[] = {
      {"another line changed", "anders", "\xCD\xCD\xCD", true},
      {"a break now before it, the blanks would read as an indent", "anders\r\n", "\xCD\xCD\xCD", false},
      {"after a break, with its indent", "anders\r\n", "   \xCD\xCD\xCD", true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    schrijf(4, {"eerst", "x"});
    const size_t tweede = 96 * static_cast<size_t>(laatsteRecords[1] - 1);
    std::string inhoud = bytes(kOpm);
    inhoud.replace(tweede + 10, streep.size(), streep);
    files::CloseAll();
    dir.write(kOpm, inhoud);
    openBestanden();
    schrijf(4, {g.eerste, g.tweede});
    EXPECT_EQ(bytes(kOpm).substr(tweede + 10, streep.size()) == streep, g.blijft);
    schrijf(4, {});
  }
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(OpmSchrijverTest, AccentedLettersAreStoredInCodePage437) {
  schrijf(4, {"geboren te Li\xe8ge (Belgi\xeb), gedoopt \xe7"
              "a"});
  std::string dos =
      "geboren te Li\x8age (Belgi\x89), gedoopt \x87"
      "a";
  EXPECT_EQ(bytes(kOpm).substr(96 + 10, dos.size()), dos);
  EXPECT_EQ(opm.OpmerkingTekst(4, 2, 4, 1, 0),
            "geboren te Li\xe8ge (Belgi\xeb), gedoopt \xe7"
            "a");
}

TEST_F(OpmSchrijverTest, AFirstFreeRecordThatIsInUseStopsTheWriter) {
  schrijf(4, {"plaats"});
  put(3, 1, opmRegel(2, 1, 2, 87, 0, "Opm.Best Morivant 1.60"));  // record 2 is not free
  std::string voor = bytes(kOpm);
  antwoord(forms::vbOK);
  schrijf(8, {"datum"});
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het lezen van Opmerking 2", kLet}}));
  EXPECT_EQ(bytes(kOpm), voor);
  EXPECT_EQ(persoon().opmCode, 4);
}

TEST_F(OpmSchrijverTest, ARemarkWithoutCategoryIsRefused) {
  std::string voor = bytes(kOpm);
  OpmTekstRegels tekst{"regel"};
  OpmRegelRecords records{};
  antwoord(forms::vbOK);
  opm.SchrijfOpmerking(tekst, records, 0, kPersoon, 0, 0, 1, 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Opmerking zonder rubriek kan niet worden opgeslagen", kLet}}));
  EXPECT_EQ(bytes(kOpm), voor);
}

// A chain that cannot be followed is left as it is: the new remark does not
// replace it, and a removal does not cut it.
TEST_F(OpmSchrijverTest, ABrokenChainStopsTheWriterWithTheOwnerUntouched) {
  schrijf(4, {"plaats"});
  schrijf(8, {"datum"});
  schrijf(16, {"doop"});
  std::string prs = bytes(kPrs);
  std::string bestand = bytes(kOpm);

  struct Geval {
    const char* wat;
    long record;         // the record made unreadable or broken
    std::string inhoud;  // its new content
    int16_t rubriek;     // the remark then written
    bool verwijder;
    Melding melding;
  } gevallen[] = {
      {"new remark after a link out of range",
       4,
       opmRegel(16, 2, 1, 0, 99, "doop"),
       32,
       false,
       {"Verkeerde verwijzing: opm-record 99 bestaat niet", kLet}},
      {"new remark after an unreadable link",
       3,
       std::string(96, '\0'),
       32,
       false,
       {"Leesfout opm-record 3 bestaat niet", kLet}},
      {"removal of a remark whose first line is unreadable",
       2,
       std::string(96, '\0'),
       4,
       true,
       {"Fout bij het lezen van Opmerking 2", forms::vbOKOnly}},
      {"removal after an unreadable previous remark",
       2,
       std::string(96, '\0'),
       8,
       true,
       {"Fout bij het lezen van Opmerking 2", kLet}},
      {"removal before a link out of range",
       4,
       opmRegel(16, 2, 1, 0, 99, "doop"),
       8,
       true,
       {"Verkeerde verwijzing: opm-record 99 bestaat niet", kLet}},
  };
  for (const auto& g : gevallen) {
    // The owner's page is taken while the chain is sound, as the editor did.
    PersoonMV77 p;
    p.Lees(kPersoon);
    OpmTekstRegels tekst{};
    OpmRegelRecords records{};
    int16_t vorige = 0;
    opm.OpmRecordNr(p.OpmCode(), p.OpmRecord(), g.rubriek, 1, records[0], vorige, 0);
    if (!g.verwijder) tekst[0] = "nieuw";

    put(3, g.record, g.inhoud);
    std::string gebroken = bytes(kOpm);
    antwoord(forms::vbOK);
    opm.SchrijfOpmerking(tekst, records, vorige, kPersoon, 0, p.OpmRecord(), 1, g.rubriek);
    EXPECT_EQ(meldingen(), std::vector<Melding>{g.melding}) << g.wat;
    EXPECT_EQ(bytes(kOpm), gebroken) << g.wat;
    EXPECT_EQ(bytes(kPrs), prs) << g.wat;

    put(3, g.record, bestand.substr(static_cast<size_t>(g.record - 1) * 96, 96));
  }
}

}  // namespace

// Whatever single read or write of the writer fails, every line that was
// in use keeps its bytes or gets the ones it was meant to get, and the
// remark reads back as it was or as it was saved: new lines are written
// before anything links to them, and the line that stays takes its new
// text and its link in one write.
class OpmSchrijverFouten : public OpmSchrijverTest {
 protected:
  void SetUp() override {
    OpmSchrijverTest::SetUp();
    leeg_ = stand();
  }
  std::vector<std::string> stand() const { return {bytes(kPrs), bytes(kOpm)}; }
  void herstel(const std::vector<std::string>& stand) {
    files::CloseAll();
    dir.write(kPrs, stand[0]);
    dir.write(kOpm, stand[1]);
    openBestanden();
    HM() = Hoofdmodule{};
  }
  void zetTerug() { herstel(voor_); }
  // The lines of person 2's first remark of the category.
  std::vector<std::string> regels(int16_t rubriek) {
    Eigenaar e = persoon();
    std::vector<std::string> lijst;
    for (int16_t k = 1; k <= 10; ++k) {
      std::string regel = opm.OpmerkingTekst(e.opmCode, e.opmRecord, rubriek, k, 0);
      if (!regel.empty()) lijst.push_back(regel);
    }
    return lijst;
  }
  // Checks the records that were in use before: each as before or as meant.
  void vergelijk(const std::string& wat, const std::vector<std::string>& bedoeld) {
    const char* namen[] = {kPrs, kOpm};
    const size_t lengte[] = {128, 96};
    for (int i = 0; i < 2; ++i) {
      std::string nu = bytes(namen[i]);
      for (size_t begin = lengte[i]; begin + lengte[i] <= voor_[i].size(); begin += lengte[i]) {
        std::string oud = voor_[i].substr(begin, lengte[i]);
        if (i == 1 && oud[0] == 0 && oud[1] == 0) continue;  // a free line
        std::string na = nu.substr(begin, lengte[i]);
        EXPECT_TRUE(na == oud || na == bedoeld[i].substr(begin, lengte[i]))
            << wat << ": record " << begin / lengte[i] + 1 << " of " << namen[i];
      }
    }
  }

  std::vector<std::string> leeg_, voor_;
};

TEST_F(OpmSchrijverFouten, EveryLineIsAsItWasOrAsMeant) {
  const struct {
    const char* naam;
    std::vector<std::string> begin, na;
    int16_t rubriek;  // the remark written
  } gevallen[] = {
      {"a line rewritten, two added", {"een regel"}, {"een regel, herschreven", "twee", "drie"}, 4},
      {"three lines to one", {"een", "twee", "drie"}, {"alleen nog een"}, 4},
      {"a new remark at the end of the chain", {"een"}, {"datum een", "datum twee"}, 8},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Person 2 has a remark of category 4 with the first lines.
    herstel(leeg_);
    OpmTekstRegels eerst;
    for (size_t k = 0; k < g.begin.size(); ++k) eerst[k] = g.begin[k];
    OpmRegelRecords geen{};
    opm.SchrijfOpmerking(eerst, geen, 0, kPersoon, 0, 0, 1, 4);
    voor_ = stand();
    const std::vector<std::string> oud = g.rubriek == 4 ? g.begin : std::vector<std::string>{};
    // What the remark editor hands over, asked before anything fails.
    Eigenaar e = persoon();
    OpmRegelRecords records{};
    int16_t vorige = 0;
    for (int k = 0; k < 10; ++k) {
      int16_t voor = 0;
      opm.OpmRecordNr(e.opmCode, e.opmRecord, g.rubriek, static_cast<int16_t>(k + 1), records[k], voor, 0);
      if (k == 0) vorige = voor;
    }
    bool opgeslagen = false;
    auto stap = [&] {
      OpmTekstRegels tekst;
      for (size_t k = 0; k < g.na.size(); ++k) tekst[k] = g.na[k];
      OpmRegelRecords r = records;
      opgeslagen = opm.SchrijfOpmerking(tekst, r, vorige, kPersoon, 0, e.opmRecord, 1, g.rubriek);
    };
    zetTerug();
    stap();
    ASSERT_EQ(regels(g.rubriek), g.na);
    ASSERT_TRUE(opgeslagen);
    const std::vector<std::string> bedoeld = stand();
    for (auto op : {files::faults::Op::Read, files::faults::Op::Write}) {
      testsupport::ElkeFout(
          op, backend, [this] { zetTerug(); }, stap,
          [&](const std::string& wat, const testsupport::Bevestiger&) {
            std::vector<std::string> nu = regels(g.rubriek);
            EXPECT_TRUE(nu == oud || nu == g.na) << wat;
            // The writer says it stored the remark only when it reads as meant.
            if (opgeslagen) {
              EXPECT_EQ(nu, g.na) << wat;
            }
            vergelijk(wat, bedoeld);
          });
    }
  }
}
