// The export selection: its two windows, the lists they build, and the list
// of the selected records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/ExpMaakLyst.h"
#include "exchange/ExpSelPers.h"
#include "exchange/ExpSelRel.h"
#include "exchange/ExpSelectie.h"
#include "platform/headless/Steps.h"
#include "settings/IniClass.h"
#include "support/GoldenText.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

std::vector<int16_t> Lijst(const Selectielijst& lijst) {
  std::vector<int16_t> nummers;
  for (int16_t nr : lijst) {
    if (nr < 1) break;
    nummers.push_back(nr);
  }
  return nummers;
}

std::vector<int16_t> Reeks(int16_t a, int16_t b) {
  std::vector<int16_t> nummers;
  for (int16_t nr = a; nr <= b; ++nr) nummers.push_back(nr);
  return nummers;
}

class ExpSelTest : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    WisSelectie();
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    WisSelectie();
    ProefSetTest::TearDown();
  }
};

TEST(ExpSelectie, RangesAreAddedInOrderOfArrivalWithoutDuplicates) {
  struct Geval {
    std::vector<std::pair<int16_t, int16_t>> reeksen;
    std::vector<int16_t> lijst;
  };
  std::vector<int16_t> vijfTotVijftienEnTwee = Reeks(5, 15);
  for (int16_t nr : {2, 3, 4}) vijfTotVijftienEnTwee.push_back(nr);
  const std::vector<Geval> gevallen = {
      {{{2, 10}, {5, 15}}, Reeks(2, 15)},
      {{{5, 15}, {2, 10}}, vijfTotVijftienEnTwee},
      {{{2, 10}, {2, 10}}, Reeks(2, 10)},
      {{{7, 9}, {2, 4}}, {7, 8, 9, 2, 3, 4}},
  };
  for (const Geval& geval : gevallen) {
    WisSelectie();
    for (auto [a, b] : geval.reeksen) EXPECT_TRUE(VoegReeksToe(GeselecteerdePersonen(), a, b));
    EXPECT_EQ(Lijst(GeselecteerdePersonen()), geval.lijst);
    EXPECT_EQ(TelSelectie(GeselecteerdePersonen()), static_cast<int16_t>(geval.lijst.size()));
  }
  WisSelectie();
}

TEST(ExpSelectie, AFullListKeepsItsFirst32000NumbersAndItsEndMark) {
  WisSelectie();
  Selectielijst& lijst = GeselecteerdeRelaties();
  EXPECT_TRUE(VoegReeksToe(lijst, 100, 200));
  EXPECT_FALSE(VoegReeksToe(lijst, 2, 32767));
  EXPECT_EQ(TelSelectie(lijst), kSelectieMaximum);
  EXPECT_EQ(lijst[0], 100);
  EXPECT_EQ(lijst[101], 2);
  EXPECT_EQ(lijst[kSelectieMaximum - 1], 32000 + 1);
  EXPECT_EQ(lijst[kSelectieMaximum], 0);
  // The end mark is found like a number: a reference to 0 counts as known.
  EXPECT_TRUE(InSelectie(lijst, 0, TelSelectie(lijst)));
  EXPECT_FALSE(InSelectie(lijst, 32500, TelSelectie(lijst)));
  WisSelectie();
}

TEST(ExpSelectie, MembershipIsWhatASearchOfTheSlotsFinds) {
  WisSelectie();
  Selectielijst& lijst = GeselecteerdePersonen();
  // The first slot of every number, from one walk over the slots as the
  // list shows them: a search from slot 0 finds a number there.
  std::vector<int> eerste;
  const auto zoek = [&eerste](int16_t nr, int einde) {
    return nr >= 0 && eerste[static_cast<size_t>(nr)] >= 0 && eerste[static_cast<size_t>(nr)] <= einde;
  };
  int16_t vorige = 0;
  for (auto [a, b] : {std::pair<int16_t, int16_t>{900, 1400}, {2, 1000}, {30000, 32767}, {20000, 31000}}) {
    VoegReeksToe(lijst, a, b);
    eerste.assign(32768, -1);
    for (int j = kSelectieMaximum; j >= 0; --j) eerste[static_cast<size_t>(lijst[j])] = j;
    const int16_t aantal = TelSelectie(lijst);
    for (int n = -3; n <= 32767; ++n) {
      const auto nr = static_cast<int16_t>(n);
      ASSERT_EQ(InSelectie(lijst, nr), nr > 0 && zoek(nr, aantal - 1)) << nr;
      for (int16_t teller : {int16_t{-1}, int16_t{0}, vorige, static_cast<int16_t>(aantal - 1), aantal,
                             static_cast<int16_t>(aantal + 1), int16_t{32767}}) {
        ASSERT_EQ(InSelectie(lijst, nr, teller), zoek(nr, std::clamp<int>(teller, 0, kSelectieMaximum)))
            << nr << " within " << teller;
      }
    }
    vorige = aantal;
  }
  WisSelectie();
  EXPECT_FALSE(InSelectie(lijst, 950));
  EXPECT_TRUE(InSelectie(lijst, 0, 0));
}

TEST_F(ExpSelTest, TheWindowOpensWithTheWholeFileAndAddsIt) {
  ExpSelPers& venster = forms::get<ExpSelPers>();
  EXPECT_EQ(venster.RecordNr(0).Text(), "2");
  EXPECT_EQ(venster.RecordNr(1).Text(), "23");
  EXPECT_EQ(venster.VoorNmPersoon(0).Caption(), "Jan");
  EXPECT_EQ(venster.AchterNmPersoon(1).Caption(), "Kok");
  EXPECT_FALSE(venster.PeriodePersoon(0).Caption().empty());
  backend.Queue(Click("OKButton"));
  venster.Show(forms::vbModal);
  EXPECT_EQ(Lijst(GeselecteerdePersonen()), Reeks(2, 23));
  EXPECT_FALSE(forms::isLoaded<ExpSelPers>());

  // The relations' window shows both partners; relation 3 has no man.
  ExpSelRel& rel = forms::get<ExpSelRel>();
  EXPECT_EQ(rel.RecordNr(1).Text(), "5");
  EXPECT_EQ(rel.RecordNrMan(1).Caption(), "9");
  EXPECT_EQ(rel.VoorNmVrouw(1).Caption(), "Anna");
  backend.Queue({Type("RecordNrRel(0)", "3"), Key(forms::vbKeyReturn),
                 Check("no man", [&] { EXPECT_EQ(rel.RecordNrMan(0).Caption(), ""); }), Click("OKButton")});
  rel.Show(forms::vbModal);
  EXPECT_EQ(Lijst(GeselecteerdeRelaties()), Reeks(3, 5));
}

TEST_F(ExpSelTest, AnEmptyFirstFieldStartsAtTheFirstRecord) {
  backend.Queue({Type("RecordNrPers(0)", ""), Type("RecordNrPers(1)", "7"), Click("OKButton")});
  forms::get<ExpSelPers>().Show(forms::vbModal);
  EXPECT_EQ(Lijst(GeselecteerdePersonen()), Reeks(2, 7));
}

TEST_F(ExpSelTest, AReversedRangeIsRefusedAndCanBeCorrected) {
  backend.Queue({Type("RecordNrPers(0)", "9"), Type("RecordNrPers(1)", "4"), Click("OKButton"), Answer(forms::vbOK),
                 Check("focus", [] { EXPECT_EQ(Find("RecordNrPers(1)").HasFocus(), true); }),
                 Type("RecordNrPers(1)", "12"), Click("OKButton")});
  forms::get<ExpSelPers>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Ongeldige reeks: 2e recordnummer is kleiner dan het 1e", forms::vbExclamation}}));
  EXPECT_EQ(Lijst(GeselecteerdePersonen()), Reeks(9, 12));
}

// "Voeg toe" by its access key leaves the field without its check; the
// check then runs again, so that no number outside the file is added.
TEST_F(ExpSelTest, AddingChecksTheNumbersAgain) {
  struct Geval {
    const char* tekst;
    const char* melding;
  };
  for (const Geval& geval :
       {Geval{"1", "Recordnummer bestaat niet"}, Geval{"24", "Recordnummer bestaat niet"},
        Geval{"40000", "Recordnummer bestaat niet"}, Geval{"1x", "Recordnummer is niet numeriek"}}) {
    SCOPED_TRACE(geval.tekst);
    ExpSelPers& venster = forms::get<ExpSelPers>();
    backend.Queue({Check("the field", [&] { venster.RecordNr(1).SetText(geval.tekst); }),
                   Key(static_cast<int16_t>('V'), forms::vbAltMask), Answer(forms::vbOK),
                   Check("still open",
                         [&] {
                           EXPECT_TRUE(forms::isLoaded<ExpSelPers>());
                           EXPECT_TRUE(venster.OKButton.Enabled());
                         }),
                   Click("BackButton")});
    venster.Show(forms::vbModal);
    const auto getoond = meldingen();
    ASSERT_FALSE(getoond.empty());
    EXPECT_EQ(getoond.back(), (Melding{geval.melding, forms::vbExclamation}));
    EXPECT_TRUE(Lijst(GeselecteerdePersonen()).empty());
  }
}

TEST_F(ExpSelTest, AContinuationRecordIsAcceptedAsRangeEnd) {
  backend.Queue({Type("RecordNrPers(1)", "10"), Key(forms::vbKeyReturn), Answer(forms::vbOK),
                 Check("unknown",
                       [] {
                         ExpSelPers& v = forms::get<ExpSelPers>();
                         EXPECT_EQ(v.VoorNmPersoon(1).Caption(), "<onbekend>");
                         EXPECT_EQ(v.AchterNmPersoon(1).Caption(), "<onbekend>");
                       }),
                 // Leaving the field checks it again.
                 Click("OKButton"), Answer(forms::vbOK)});
  forms::get<ExpSelPers>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(), (std::vector<Melding>(2, {"Record is een vervolgrecord", forms::vbExclamation})));
  EXPECT_EQ(Lijst(GeselecteerdePersonen()), Reeks(2, 10));
}

TEST_F(ExpSelTest, EscapeInAFieldClosesWithoutAdding) {
  backend.Queue({Type("RecordNrRel(1)", "3"), Key(forms::vbKeyEscape)});
  forms::get<ExpSelRel>().Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<ExpSelRel>());
  EXPECT_TRUE(Lijst(GeselecteerdeRelaties()).empty());
}

TEST_F(ExpSelTest, AFileWithoutDataRecordsOpensEmptyAndAddsNothing) {
  files::CloseAll();
  for (const char* f : {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}) std::filesystem::remove(dir / f);
  proef::OpenLegeSet();
  ExpSelPers& venster = forms::get<ExpSelPers>();
  EXPECT_EQ(venster.RecordNr(0).Text(), "");
  EXPECT_EQ(venster.RecordNr(1).Text(), "");
  backend.Queue(Click("OKButton"));
  venster.Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<ExpSelPers>());
  EXPECT_TRUE(Lijst(GeselecteerdePersonen()).empty());
}

TEST_F(ExpSelTest, TheListNamesEverySelectedRecord) {
  dir.write("MORIVANT.INI", "[Systeem]\r\nTempdir=" + dir.path() + "/TEMP\r\n");
  IniClass().IniLees();
  std::filesystem::create_directory(dir / "TEMP");
  HM().RegelBreedte = 40;
  VoegReeksToe(GeselecteerdePersonen(), 9, 11);
  VoegReeksToe(GeselecteerdePersonen(), 2, 2);
  VoegReeksToe(GeselecteerdeRelaties(), 2, 5);
  std::string getoond;
  backend.Queue({Check("the viewer",
                       [&] {
                         EXPECT_EQ(ActiveWindow().Caption(), "Exporteren - Geselecteerde records");
                         getoond = HM().TekstFile;
                       }),
                 Click("BackButton")});
  ToonExpSelectie();
  EXPECT_EQ(getoond, dir.path() + "/TEMP/EXP_LYST.TXT");
  EXPECT_FALSE(forms::isLoaded<ExpMaakLyst>());
  testsupport::ExpectGoldenText(dir.read("TEMP/EXP_LYST.TXT"), "exchange/golden/exp_lyst.txt");
}

}  // namespace
