// The person edit window over the small test set: what its save refuses
// that a user cannot reach by leaving fields (values refused earlier,
// a person as its own parent, a sex changed behind the leave check),
// continuation records and an unreadable person file, the moves between
// children's tables, and a failed write.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry/PersoonOpslaan.h"
#include "entry/WijzigPersoon.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSetFixture.h"
#include "tables/TabelSchrijven.h"

namespace {

using testsupport::Melding;

class WijzigPersoonTest : public testsupport::ProefSetTest {
 protected:
  // The edit window loaded for person nr (-1: a new person), not shown.
  WijzigPersoon& open(int16_t nr) {
    HM().PersNr = nr;
    return forms::get<WijzigPersoon>();
  }

  static PersoonMV77 persoon(int16_t nr) {
    PersoonMV77 p;
    EXPECT_TRUE(p.Lees(nr)) << "person " << nr;
    return p;
  }

  static std::vector<int16_t> kinderen(int16_t relatie) {
    Kindtab tab{};
    int16_t aantal = RelatieMV77().VulKindtab(relatie, tab);
    return {tab.begin() + 1, tab.begin() + 1 + aantal};
  }
};

// A value refused when its field was left can still stand in its box (the
// focus came back to it, the user clicked nothing else). The save runs the
// check again and writes nothing.
TEST_F(WijzigPersoonTest, SaveRefusesWhatTheFieldChecksRefuse) {
  struct Geval {
    std::string naam;
    std::function<void(WijzigPersoon&)> zet;
    Melding melding;
    std::string focus;
  };
  const std::vector<Geval> gevallen = {
      {"sex",
       [](WijzigPersoon& w) { w.Geslacht.SetText("Q"); },
       {"Alleen O (Onbekend), M (Mannelijk) of V (Vrouwelijk) toegestaan", 48},
       "Geslacht"},
      {"qualifier",
       [](WijzigPersoon& w) { w.GebCorr.SetText("X"); },
       {"Alleen C (Circa), V (Voor), N (Na) of T (Tussen) toegestaan", 48},
       "GebCorr"},
      {"date", [](WijzigPersoon& w) { w.OvlDatum.SetText("31-04-1961"); }, {"Dag bestaat niet", 48}, "OvlDatum"},
      {"place",
       [](WijzigPersoon& w) { w.BegrPltsNm.SetText("99"); },
       {"Plaatscode 99 komt niet voor", 48},
       "BegrPltsNm"},
      {"parents' relation",
       [](WijzigPersoon& w) { w.RelNrOuders.SetText("4"); },
       {"Record is een vervolgrecord", 48},
       "RelNrOuders"},
      {"father",
       [](WijzigPersoon& w) { w.RecordNrPa.SetText("1x"); },
       {"Recordnummer is niet numeriek", 48},
       "RecordNrPa"},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    WijzigPersoon& venster = open(14);
    venster.VoorNm.SetText("Anders");
    geval.zet(venster);
    backend.AnswerMessage(forms::vbOK);
    venster.Opslaan.Press();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{geval.melding}));
    ASSERT_TRUE(forms::isLoaded<WijzigPersoon>());
    EXPECT_EQ(venster.ActiveControl()->FullName(), geval.focus);
    EXPECT_EQ(persoon(14).VoorNaamTrue(), "Cornelis");
    forms::Unload(venster);
  }
}

TEST_F(WijzigPersoonTest, APersonCannotBeTheirOwnFatherOrMother) {
  struct Geval {
    int16_t nr;
    const char* veld;
    const char* melding;
  };
  for (const Geval& geval : {Geval{12, "RecordNrPa", "Een persoon kan niet de eigen vader zijn"},
                             Geval{13, "RecordNrMa", "Een persoon kan niet de eigen moeder zijn"}}) {
    SCOPED_TRACE(geval.veld);
    WijzigPersoon& venster = open(geval.nr);
    auto& nr = geval.nr == 12 ? venster.RecordNrPa : venster.RecordNrMa;
    auto& voornaam = geval.nr == 12 ? venster.VoorNmPa : venster.VoorNmMa;
    auto& achternaam = geval.nr == 12 ? venster.AchterNmPa : venster.AchterNmMa;
    nr.SetText(std::to_string(geval.nr));
    voornaam.SetText(venster.VoorNm.Text());
    achternaam.SetText(venster.AchterNm.Text());
    backend.AnswerMessage(forms::vbOK);
    venster.Opslaan.Press();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{geval.melding, 48}}));
    ASSERT_TRUE(forms::isLoaded<WijzigPersoon>());
    EXPECT_EQ(venster.ActiveControl()->FullName(), geval.veld);
    EXPECT_EQ(persoon(geval.nr).RelNrOuders(), 0);
    EXPECT_EQ(RelatieMV77().AantalRecords(), proef::kLaatsteRelatie);
    forms::Unload(venster);
  }
}

TEST_F(WijzigPersoonTest, ASexChangedWhileThePersonHasRelationsIsPutBack) {
  WijzigPersoon& venster = open(9);
  ASSERT_EQ(venster.RelNrP(1).Caption(), "5");
  venster.Geslacht.SetText("V");
  backend.AnswerMessage(forms::vbOK);
  venster.Opslaan.Press();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Persoon heeft al relatie(s).\r\nGeslacht niet te wijzigen", 48}}));
  EXPECT_EQ(venster.Geslacht.Text(), "M");
  EXPECT_EQ(venster.ActiveControl(), &venster.Geslacht);
  EXPECT_EQ(persoon(9).Geslacht(), "M");
}

TEST_F(WijzigPersoonTest, AContinuationRecordIsNotLoaded) {
  backend.AnswerMessage(forms::vbOK);
  open(proef::kPersoonVervolg);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Het opgegeven record is een vervolgrecord", 48}}));
  EXPECT_FALSE(forms::isLoaded<WijzigPersoon>());
  EXPECT_EQ(HM().PersNr, -1);
}

// Record 2 must not be taken for the next free record.
TEST_F(WijzigPersoonTest, AnUnreadablePersonFileGetsNoNewPerson) {
  files::faults::FailOnFile("PROEF.PRS", files::faults::Op::Read, 57);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  open(-1);
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[1], Melding(PersoonOpslaan::kGeenNieuwePersoon, 48));
  EXPECT_FALSE(forms::isLoaded<WijzigPersoon>());
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_FALSE(HM().BestaandPers);
  files::faults::Clear();
  EXPECT_EQ(persoon(2).VoorNaamTrue(), "Jan");
}

// Relation 5 already has 29 children: moving Jan (a child of relation 2)
// there is refused before he leaves relation 2.
TEST_F(WijzigPersoonTest, AChildStaysWithItsParentsWhenTheNewOnesAreFull) {
  Kindtab vol{};
  for (int i = 1; i <= 29; ++i) vol[i] = static_cast<int16_t>(100 + i);
  ASSERT_TRUE(SchrijfKindtab(5, vol));
  WijzigPersoon& venster = open(2);
  venster.RelNrOuders.SetText("5");
  venster.RecordNrPa.SetText("9");
  venster.VoorNmPa.SetText("Hendrik");
  venster.AchterNmPa.SetText("Visser");
  venster.RecordNrMa.SetText("5");
  venster.VoorNmMa.SetText("Anna");
  venster.AchterNmMa.SetText("Visser");
  backend.AnswerMessage(forms::vbYes);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  venster.Opslaan.Press();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Moet de koppeling met de ouders verbroken worden ?", 36},
                                               {"Er zijn al 29 kinderen bij de nieuwe ouders", 48},
                                               {"Fout bij het koppelen aan de ouders", 48}}));
  EXPECT_TRUE(forms::isLoaded<WijzigPersoon>());
  EXPECT_EQ(kinderen(2), (std::vector<int16_t>{2, 6, 11, 15}));
  EXPECT_EQ(persoon(2).RelNrOuders(), 2);
}

// Person 12 names relation 2 as his parents, which does not list him: he
// moves to relation 3 without a complaint about the old parents.
TEST_F(WijzigPersoonTest, AChildMissingFromItsOldParentsMovesAllTheSame) {
  HM().PersNr = 12;
  PersoonMV77 p = persoon(12);
  p.Zet("Ouders", "2");
  ASSERT_TRUE(p.Schrijf());
  WijzigPersoon& venster = open(12);
  venster.RelNrOuders.SetText("3");
  venster.RecordNrPa.SetText("");
  venster.VoorNmPa.SetText("");
  venster.AchterNmPa.SetText("");
  venster.RecordNrMa.SetText("7");
  venster.VoorNmMa.SetText("Grietje");
  venster.AchterNmMa.SetText("Bakker");
  backend.AnswerMessage(forms::vbYes);
  venster.Opslaan.Press();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Moet de koppeling met de ouders verbroken worden ?", 36}}));
  EXPECT_FALSE(forms::isLoaded<WijzigPersoon>());
  EXPECT_EQ(kinderen(2), (std::vector<int16_t>{2, 6, 11, 15}));
  EXPECT_EQ(kinderen(3), (std::vector<int16_t>{8, 12}));
  EXPECT_EQ(persoon(12).RelNrOuders(), 3);
}

// The person record cannot be written after the child was added to its
// parents: the window stays open with what was typed, says which link
// stays, and a second save writes the person without linking it twice.
TEST_F(WijzigPersoonTest, AFailedWriteKeepsTheWindowOpenAndReportsTheLinks) {
  WijzigPersoon& venster = open(-1);
  ASSERT_EQ(venster.RecordNr.Caption(), "24");
  venster.Geslacht.SetText("V");
  venster.VoorNm.SetText("Aaltje");
  venster.AchterNm.SetText("Bakker");
  venster.RelNrOuders.SetText("3");
  venster.RecordNrMa.SetText("7");
  venster.VoorNmMa.SetText("Grietje");
  venster.AchterNmMa.SetText("Bakker");
  files::faults::FailOnFile("PROEF.PRS", files::faults::Op::Write, 61);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  venster.Opslaan.Press();
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[1], Melding("Fout bij het schrijven van het Persoonsrecord\r\nWel opgeslagen:\r\n"
                                "Toegevoegd aan de kinderen van relatie 3",
                                0));
  ASSERT_TRUE(forms::isLoaded<WijzigPersoon>());
  EXPECT_EQ(venster.VoorNm.Text(), "Aaltje");
  EXPECT_EQ(kinderen(3), (std::vector<int16_t>{8, 24}));

  files::faults::Clear();
  venster.Opslaan.Press();
  EXPECT_TRUE(meldingen().empty());
  EXPECT_FALSE(forms::isLoaded<WijzigPersoon>());
  EXPECT_EQ(HM().PersNr, 24);
  EXPECT_TRUE(HM().BestaandPers);
  EXPECT_EQ(persoon(24).VoorNaamTrue(), "Aaltje");
  EXPECT_EQ(persoon(24).RelNrOuders(), 3);
  EXPECT_EQ(kinderen(3), (std::vector<int16_t>{8, 24}));
}

// The relation made for the parents is reported as made also where the
// relation file's counter is too high (it goes right after the last one).
TEST_F(WijzigPersoonTest, AParentsRelationMadeIsReportedWhateverTheCounterSaid) {
  std::string admin(RelatieMV77::kLengte, ' ');
  ASSERT_TRUE(files::Get(2, 1, admin.data()).ok());
  admin[0] = static_cast<char>(admin[0] + 3);
  ASSERT_TRUE(files::Put(2, 1, admin.data()).ok());
  WijzigPersoon& venster = open(-1);
  venster.Geslacht.SetText("M");
  venster.VoorNm.SetText("Teun");
  venster.AchterNm.SetText("de Jong");
  venster.RecordNrPa.SetText("18");
  venster.VoorNmPa.SetText("Jacob");
  venster.AchterNmPa.SetText("de Jong");
  venster.RecordNrMa.SetText("19");
  venster.VoorNmMa.SetText("Trijntje");
  venster.AchterNmMa.SetText("Dekker");
  // The two partners' tables are written first; the new person's record
  // fails.
  using files::faults::Op;
  std::function<void(int)> voorSchrijven = [&voorSchrijven](int nog) {
    if (nog == 0) return files::faults::FailOnFile("PROEF.PRS", Op::Write, files::kDiskFull);
    files::faults::BeforeOnFile("PROEF.PRS", Op::Write, [&voorSchrijven, nog] { voorSchrijven(nog - 1); });
  };
  voorSchrijven(3);
  backend.AnswerMessage(forms::vbOK);   // the counter
  backend.AnswerMessage(forms::vbYes);  // make the relation
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  venster.Opslaan.Press();
  files::faults::Clear();
  const std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 4u);
  const std::string nieuw = std::to_string(proef::kLaatsteRelatie + 1);
  EXPECT_EQ(getoond[3].first, "Fout bij het schrijven van het Persoonsrecord\r\nWel opgeslagen:\r\nRelatie " + nieuw +
                                  " is aangemaakt\r\nToegevoegd aan de kinderen van relatie " + nieuw);
}

// A place whose name cannot be read keeps its code: when the window opens
// its box shows the code itself, which the save writes back unchanged; and
// when the name cannot be read at the save, the save waits instead of
// looking the name up again (which would lose the presumed place).
TEST_F(WijzigPersoonTest, APlaceThatCannotBeReadKeepsItsCode) {
  {
    PersoonMV77 p = persoon(14);
    p.Zet("GebPlaats", "10003");
    p.Zet("OvlPlaats", "2");
    HM().PersNr = 14;
    ASSERT_TRUE(p.Schrijf());
  }
  const std::string io = files::Description(files::kDeviceIoError);
  auto leesfout = [&](int nr) {
    return Melding{"Fout bij het lezen van Plaatsrecord " + std::to_string(nr) + "\r" + io, 16};
  };

  // Unreadable when the window opens.
  files::faults::FailOnFile("PROEF.PLT", files::faults::Op::Read, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  WijzigPersoon& venster = open(14);
  files::faults::Clear();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{leesfout(3), leesfout(2)}));
  EXPECT_EQ(venster.GebPltsNm.Text(), "10003");
  EXPECT_EQ(venster.OvlPltsNm.Text(), "2");
  venster.VoorNm.SetText("Kees");
  venster.Opslaan.Press();
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(persoon(14).VoorNaamTrue(), "Kees");
  EXPECT_EQ(persoon(14).GebPlaatsNr(), 10003);
  EXPECT_EQ(persoon(14).OvlPlaatsNr(), 2);

  // Unreadable when the window saves.
  WijzigPersoon& opnieuw = open(14);
  ASSERT_EQ(opnieuw.GebPltsNm.Text(), "Rotterdam");
  opnieuw.VoorNm.SetText("Cornelis");
  files::faults::FailOnFile("PROEF.PLT", files::faults::Op::Read, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbOK);
  opnieuw.Opslaan.Press();
  files::faults::Clear();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{leesfout(3)}));
  ASSERT_TRUE(forms::isLoaded<WijzigPersoon>());
  EXPECT_EQ(opnieuw.ActiveControl(), &opnieuw.GebPltsNm);
  EXPECT_EQ(opnieuw.GebPltsNm.Text(), "Rotterdam");
  EXPECT_EQ(opnieuw.GebPltsNr.Caption(), "10003");
  EXPECT_EQ(persoon(14).VoorNaamTrue(), "Kees");
  opnieuw.Opslaan.Press();
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(persoon(14).VoorNaamTrue(), "Cornelis");
  EXPECT_EQ(persoon(14).GebPlaatsNr(), 10003);
  EXPECT_EQ(persoon(14).OvlPlaatsNr(), 2);
}

}  // namespace
