// The relation edit window's save over the small test set: how the
// partners' relation tables follow a changed, swapped or emptied partner,
// the room test for a person who joins the relation, numbers no record can
// have, and a relation record that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry/WijzigRelatie.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSetFixture.h"
#include "tables/TabelSchrijven.h"
#include "text/PersoonTekst.h"

namespace {

using testsupport::Melding;

constexpr int16_t kRelatie = 2;  // Pieter (3) and Maria (4)

class WijzigRelatieTest : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    for (int16_t partner : {3, 4}) zetTabel(partner, {kRelatie});
  }

  static void zetTabel(int16_t persoon, std::vector<int16_t> relaties) {
    Huwtab tabel{};
    std::copy(relaties.begin(), relaties.end(), tabel.begin() + 1);
    ASSERT_TRUE(SchrijfHuwtab(persoon, tabel));
  }

  static Huwtab tabel(int16_t persoon) {
    Huwtab t{};
    PersoonMV77().VulHuwtab(persoon, t);
    return t;
  }

  // The window loaded for relation nr, not shown.
  WijzigRelatie& open(int16_t nr) {
    HM().RelNr = nr;
    return forms::get<WijzigRelatie>();
  }

  // A partner as the number box's leave check leaves it: number and names.
  static void zet(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam, int16_t persoon) {
    std::string voor, achter, nrTekst;
    if (persoon != 0) PersoonNaam(persoon, voor, achter, nrTekst);
    nr.SetText(nrTekst);
    voornaam.SetText(voor);
    achternaam.SetText(achter);
  }

  void bewaar(int16_t man, int16_t vrouw) {
    WijzigRelatie& w = open(kRelatie);
    zet(w.RecordNrMan, w.VoorNmMan, w.AchterNmMan, man);
    zet(w.RecordNrVrouw, w.VoorNmVrouw, w.AchterNmVrouw, vrouw);
    w.Opslaan.Press();
  }
};

// Whoever the saved record names lists the relation exactly once; whoever
// left it lists it no more; the others are untouched.
TEST_F(WijzigRelatieTest, TheTablesFollowThePartnersExactlyOnce) {
  struct Geval {
    const char* naam;
    int16_t man, vrouw;
  };
  const Geval gevallen[] = {
      {"new man", 12, 4},
      {"new woman", 3, 13},
      {"swapped", 4, 3},
      {"man to the woman's box", 12, 3},
      {"both new", 12, 13},
      {"man emptied", 0, 4},
      {"woman to the man's box", 4, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    for (int16_t p : {3, 4, 12, 13}) zetTabel(p, p <= 4 ? std::vector<int16_t>{kRelatie} : std::vector<int16_t>{});
    RelatieMV77 r;
    ASSERT_TRUE(r.Lees(kRelatie));
    HM().RelNr = kRelatie;
    r.Zet("ManNr", "3");
    r.Zet("VrouwNr", "4");
    ASSERT_TRUE(r.Schrijf());

    bewaar(g.man, g.vrouw);
    EXPECT_TRUE(meldingen().empty());
    EXPECT_FALSE(forms::isLoaded<WijzigRelatie>());
    ASSERT_TRUE(r.Lees(kRelatie));
    EXPECT_EQ(r.ManNr(), g.man);
    EXPECT_EQ(r.VrouwNr(), g.vrouw);
    for (int16_t p : {3, 4, 12, 13}) {
      const Huwtab t = tabel(p);
      const auto keer = std::count(t.begin() + 1, t.end(), kRelatie);
      EXPECT_EQ(keer, p == g.man || p == g.vrouw ? 1 : 0) << "person " << p;
    }
  }
}

// A partner who stays, even in the other box, needs no free slot; one who
// joins does.
TEST_F(WijzigRelatieTest, OnlyAPersonNewToTheRelationNeedsRoomForIt) {
  zetTabel(3, {kRelatie, 3, 5, 6, 7});
  bewaar(4, 3);
  EXPECT_TRUE(meldingen().empty());
  const Huwtab pieter = tabel(3);
  EXPECT_EQ(std::count(pieter.begin() + 1, pieter.end(), kRelatie), 1);

  zetTabel(12, {3, 5, 6, 7, 8});
  backend.AnswerMessage(forms::vbOK);
  bewaar(12, 3);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"De Man heeft al 5 relaties.", 48}}));
  WijzigRelatie& w = forms::get<WijzigRelatie>();
  EXPECT_EQ(w.ActiveControl(), &w.RecordNrMan);
  RelatieMV77 r;
  ASSERT_TRUE(r.Lees(kRelatie));
  EXPECT_EQ(r.ManNr(), 4);
  forms::Unload(w);
}

TEST_F(WijzigRelatieTest, ANumberNoRecordCanHaveIsRefusedBeforeAnythingIsWritten) {
  for (const char* tekst : {"40000", "32768", "1x"}) {
    SCOPED_TRACE(tekst);
    WijzigRelatie& w = open(kRelatie);
    w.RecordNrMan.SetText(tekst);
    backend.AnswerMessage(forms::vbOK);
    w.Opslaan.Press();
    const auto getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].second, 48);
    EXPECT_EQ(w.ActiveControl(), &w.RecordNrMan);
    RelatieMV77 r;
    ASSERT_TRUE(r.Lees(kRelatie));
    EXPECT_EQ(r.ManNr(), 3);
    forms::Unload(w);
  }
}

TEST_F(WijzigRelatieTest, ARecordThatCannotBeWrittenChangesNoTable) {
  WijzigRelatie& w = open(kRelatie);
  zet(w.RecordNrMan, w.VoorNmMan, w.AchterNmMan, 12);
  files::faults::FailOnFile("PROEF.RLT", files::faults::Op::Write, 61);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  w.Opslaan.Press();
  const auto getoond = meldingen();
  ASSERT_FALSE(getoond.empty());
  EXPECT_EQ(getoond.back(), (Melding{"Fout bij het schrijven van het Relatierecord", 0}));
  EXPECT_FALSE(forms::isLoaded<WijzigRelatie>());
  EXPECT_EQ(HM().RelNr, -1);
  files::faults::Clear();
  EXPECT_EQ(tabel(3)[1], kRelatie);
  EXPECT_EQ(tabel(12)[1], 0);
}

// A marriage place whose name cannot be read when the window opens shows
// its code, uncertain offset included, and is saved back unchanged.
TEST_F(WijzigRelatieTest, APlaceThatCannotBeReadKeepsItsCode) {
  RelatieMV77 r;
  ASSERT_TRUE(r.Lees(kRelatie));
  r.Zet("WHuwPlaats", "20002");
  HM().RelNr = kRelatie;
  ASSERT_TRUE(r.Schrijf());

  files::faults::FailOnFile("PROEF.PLT", files::faults::Op::Read, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbOK);
  WijzigRelatie& w = open(kRelatie);
  files::faults::Clear();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Fout bij het lezen van Plaatsrecord 2\r" + files::Description(files::kDeviceIoError), 16}}));
  EXPECT_EQ(w.WHuwPltsNm.Text(), "20002");
  w.WetHuwDatum.SetText("12-05-1900");
  w.Opslaan.Press();
  EXPECT_TRUE(meldingen().empty());
  ASSERT_TRUE(r.Lees(kRelatie));
  EXPECT_EQ(r.WetHuwDatum10(), "12-05-1900");
  EXPECT_EQ(r.WetHuwPlaatsNr(), 20002);
}

}  // namespace
