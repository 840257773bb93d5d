// Gathering the series from the person file: which events count, under
// which surname, and the surnames refused.
#include <gtest/gtest.h>

#include <string>

#include "ContactTest.h"
#include "contact_export/VerzamelReeksen.h"
#include "platform/files/Faults.h"
#include "platform/forms/MsgBox.h"
#include "records/RelatieMV77.h"
#include "support/Bevestiger.h"

namespace {

using testsupport::ContactTest;

std::string inhoud(const Reekstabel& tabel) {
  std::string uit;
  for (const Reeks& r : tabel.Alle()) {
    uit += r.Naam + "@" + std::to_string(r.Plaats) + ":" + std::to_string(r.EersteJaar) + "x" +
           std::to_string(r.AantalPersonen) + "/" + std::to_string(r.EerstePersoon) + " ";
  }
  return uit;
}

class VerzamelReeksenTest : public ContactTest {
 protected:
  Reekstabel tabel;
};

TEST_F(VerzamelReeksenTest, EventsWithoutQualifierUnderTheSurname) {
  int16_t delft = plaats("Delft", "ZH");
  int16_t gouda = plaats("Gouda", "ZH");
  std::string d = std::to_string(delft), g = std::to_string(gouda);
  // Born and baptised in one place and year: one series, one person.
  persoon({{"Achternaam", "Bakker"},
           {"GebPlaats", d},
           {"GebDatum", "01-02-1850"},
           {"DoopPlaats", d},
           {"DoopDatum", "03-02-1850"}});
  // Circa at birth leaves out birth and baptism; death and burial count.
  persoon({{"Achternaam", "Bakker"},
           {"GebPlaats", d},
           {"GebDatum", "  -  -1850"},
           {"GebCorr", "C"},
           {"OvlPlaats", g},
           {"OvlDatum", "  -  -1900"},
           {"BegrPlaats", g},
           {"BegrDatum", "  -  -1900"}});
  // A presumed place, no year and no surname count nowhere.
  persoon({{"Achternaam", "Bakker"}, {"GebPlaats", std::to_string(10000 + delft)}, {"GebDatum", "  -  -1851"}});
  persoon({{"Achternaam", "Bakker"}, {"GebPlaats", d}});
  persoon({{"GebPlaats", d}, {"GebDatum", "  -  -1852"}});
  VerzamelReeksen(tabel);
  EXPECT_EQ(inhoud(tabel), "Bakker@2:1850x1/2 Bakker@3:1900x1/3 ");
}

TEST_F(VerzamelReeksenTest, RelationsAndAWomansChildrenWhenAsked) {
  int16_t delft = plaats("Delft", "ZH");
  std::string d = std::to_string(delft);
  int16_t man = persoon({{"Achternaam", "Smit"}, {"Geslacht", "M"}});
  int16_t vrouw = persoon({{"Achternaam", "Vos"}, {"Geslacht", "V"}});
  int16_t kind = persoon({{"Achternaam", "Smit"}, {"GebPlaats", d}, {"GebDatum", "  -  -1880"}});
  int16_t rel = relatie({{"ManNr", std::to_string(man)},
                         {"VrouwNr", std::to_string(vrouw)},
                         {"OtrPlaats", d},
                         {"OtrDatum", "  -  -1870"},
                         {"HuwCorr", "V"},
                         {"WHuwPlaats", d},
                         {"WHuwDatum", "  -  -1871"},
                         {"Kind1", std::to_string(kind)}});
  wijzigPersoon(man, {{"Relatie1", std::to_string(rel)}});
  wijzigPersoon(vrouw, {{"Relatie1", std::to_string(rel)}});

  IniClass().IniZet("TRX", "GebPlaatsKind", "N");
  VerzamelReeksen(tabel);
  // The banns count whatever the qualifier; the marriage with "before" not.
  EXPECT_EQ(inhoud(tabel), "Smit@2:1870x1/2 Vos@2:1870x1/3 Smit@2:1880x1/4 ");

  tabel.Leeg();
  IniClass().IniZet("TRX", "GebPlaatsKind", "J");
  VerzamelReeksen(tabel);
  EXPECT_EQ(inhoud(tabel), "Smit@2:1870x1/2 Vos@2:1870x1/3 Vos@2:1880x1/3 Smit@2:1880x1/4 ");
}

TEST_F(VerzamelReeksenTest, MarriagesCountOnlyWithABlankQualifier) {
  // The relation keeps a blank qualifier as a stored space: a marriage with
  // one counts as exactly dated, one with a qualifier letter does not.
  std::string d = std::to_string(plaats("Delft", "ZH"));
  std::string g = std::to_string(plaats("Gouda", "ZH"));
  struct Geval {
    const char* naam;
    const char* corr;  // nullptr: the qualifier is never set
    const char* wettelijk;
    const char* kerk;
  };
  const Geval gevallen[] = {
      {"Blank", " ", "  -  -1871", "  -  -1872"},
      {"Exact", nullptr, "12-05-1880", "13-05-1880"},
      {"Voor", "V", "  -  -1890", "  -  -1890"},
  };
  for (const Geval& geval : gevallen) {
    int16_t man = persoon({{"Achternaam", geval.naam}, {"Geslacht", "M"}});
    int16_t rel = relatie({{"ManNr", std::to_string(man)},
                           {"WHuwPlaats", d},
                           {"WHuwDatum", geval.wettelijk},
                           {"KHuwPlaats", g},
                           {"KHuwDatum", geval.kerk}});
    if (geval.corr != nullptr) wijzigRelatie(rel, {{"HuwCorr", geval.corr}});
    wijzigPersoon(man, {{"Relatie1", std::to_string(rel)}});
    RelatieMV77 gelezen;
    ASSERT_EQ(gelezen.Lees(rel), -1);
    EXPECT_EQ(gelezen.HuwCorr(), geval.corr == nullptr ? " " : geval.corr) << geval.naam;
  }
  VerzamelReeksen(tabel);
  EXPECT_EQ(inhoud(tabel), "Blank@2:1871x1/2 Blank@3:1872x1/2 Exact@2:1880x1/3 Exact@3:1880x1/3 ");
}

TEST_F(VerzamelReeksenTest, RefusedSurnamesAreAskedAboutOnceAndCancelStops) {
  int16_t delft = plaats("Delft", "ZH");
  std::string d = std::to_string(delft);
  persoon({{"Achternaam", "de Vries<2>"}, {"GebPlaats", d}, {"GebDatum", "  -  -1850"}});
  persoon({{"Achternaam", "de Vries<2>"}, {"GebPlaats", d}, {"GebDatum", "  -  -1851"}});
  persoon({{"Achternaam", "Bos"}, {"GebPlaats", d}, {"GebDatum", "  -  -1852"}});
  antwoord(forms::vbOK);
  VerzamelReeksen(tabel);
  EXPECT_EQ(
      meldingen(),
      (std::vector<testsupport::Melding>{
          {"Ongeldig teken \"<\" in achternaam: de Vries<2>\rAchternaam wordt overgeslagen.", forms::vbOKCancel}}));
  EXPECT_EQ(inhoud(tabel), "Bos@2:1852x1/4 ");
  EXPECT_EQ(tabel.OvergeslagenNamen, (std::vector<std::string>{"de Vries<2>"}));

  tabel.Leeg();
  antwoord(forms::vbCancel);
  VerzamelReeksen(tabel);
  EXPECT_EQ(tabel.AantalReeksen(), -1);
}

// A relation or child that is not there is passed over; one that cannot be
// read stops the gathering, as a person does: every read failing in turn
// gives the whole table or a stopped run, never a table without the events
// of the record it could not read.
TEST_F(VerzamelReeksenTest, ARecordThatCannotBeReadStopsTheRunOneNotThereIsPassedOver) {
  std::string d = std::to_string(plaats("Delft", "ZH"));
  int16_t man = persoon({{"Achternaam", "Smit"}, {"Geslacht", "M"}});
  int16_t vrouw = persoon({{"Achternaam", "Vos"}, {"Geslacht", "V"}});
  int16_t kind = persoon({{"Achternaam", "Smit"}, {"GebPlaats", d}, {"GebDatum", "  -  -1880"}});
  int16_t rel = relatie({{"ManNr", std::to_string(man)},
                         {"VrouwNr", std::to_string(vrouw)},
                         {"OtrPlaats", d},
                         {"OtrDatum", "  -  -1870"},
                         {"Kind1", std::to_string(kind)},
                         {"Kind2", "90"}});
  wijzigPersoon(man, {{"Relatie1", std::to_string(rel)}});
  wijzigPersoon(vrouw, {{"Relatie1", "91"}, {"Relatie2", std::to_string(rel)}});
  IniClass().IniZet("TRX", "GebPlaatsKind", "J");
  VerzamelReeksen(tabel);
  const std::string heel = inhoud(tabel);
  ASSERT_EQ(heel, "Smit@2:1870x1/2 Vos@2:1870x1/3 Vos@2:1880x1/3 Smit@2:1880x1/4 ");

  for (int n = 1;; ++n) {
    SCOPED_TRACE("read " + std::to_string(n) + " failing");
    tabel.Leeg();
    testsupport::Bevestiger speler;
    forms::SetBackend(&speler);
    files::faults::FailNth(files::faults::Op::Read, n, files::kDeviceIoError);
    VerzamelReeksen(tabel);
    const bool gefaald = !speler.meldingen.empty();
    files::faults::Clear();
    forms::SetBackend(&backend);
    if (!gefaald) break;
    if (tabel.AantalReeksen() != -1) {
      EXPECT_EQ(inhoud(tabel), heel);
    }
    ASSERT_LT(n, 100);
  }
}

}  // namespace
