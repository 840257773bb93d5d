// Setting fields by key: every key of each record class, with the
// conversions of text, numbers, dates and flags.
#include "support/RecordsTest.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

using testsupport::Melding;
using testsupport::RecordsTest;

const int kLet = forms::vbExclamation;

std::string nietGeprogrammeerd(const std::string& sleutel) {
  return "Opslaan van " + sleutel + " is nog niet geprogrammeerd";
}

TEST_F(RecordsTest, PersonZetStoresEveryKeyInTheFileLayout) {
  PersoonMV77 persoon;
  persoon.NieuwAdm();
  persoon.Nieuw(2);
  const std::pair<const char*, const char*> waarden[] = {
      {"Geslacht", "V"},
      {"Voornaam", "  J\xe9r\xf4me Am\xe9lie  "},
      {"Achternaam", "Hoogstraten van Aalsters\x85"},
      {"GebCorr", "C"},
      {"DoopReligie", " RK "},
      {"OvlCorr", "Vx"},
      {"Beroep", "  landbouwer  "},
      {"GebPlaats", "12abc"},
      {"DoopPlaats", "2.5"},
      {"OvlPlaats", "3.5"},
      {"BegrPlaats", " 20007 "},
      {"BegrCrem", "0.4"},
      {"GebDatum", "15-05-1850"},
      {"GebJaar", "1851.5"},
      {"DoopDatum", "16.05.1850"},
      {"OvlDatum", "01-02-1900"},
      {"OvlDatum", "  -  -    "},
      {"BegrDatum", "  -05-1920"},
      {"Relatie1", "3"},
      {"Relatie2", "0"},
      {"Relatie3", "-4"},
      {"Ouders", "7"},
      {"OpmRecord", "9"},
      {"OpmCode", "4096"},
  };
  for (const auto& [sleutel, waarde] : waarden) persoon.Zet(sleutel, waarde);

  // Keys are compared exactly; Reserve has none.
  antwoord(forms::vbOK, 2);
  persoon.Zet("voornaam", "Piet");
  persoon.Zet("Reserve", "x");
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{nietGeprogrammeerd("voornaam"), kLet}, {nietGeprogrammeerd("Reserve"), kLet}}));

  HM().PersNr = 2;
  ASSERT_EQ(persoon.Schrijf(), -1);
  expectGolden(kPrs, "persoon_zet.golden", 128);

  ASSERT_EQ(persoon.Lees(2), -1);
  EXPECT_EQ(persoon.VoorNaamTrue(), "J\xe9r\xf4me Am\xe9lie");
  EXPECT_EQ(persoon.NaamVoluit(), "J\xe9r\xf4me Am\xe9lie Hoogstraten van Aalsters.");
  EXPECT_EQ(persoon.beroep(), "landbouwer");
  EXPECT_EQ(persoon.Religie(), "RK");
  EXPECT_EQ(persoon.Geslacht(), "V");
  EXPECT_EQ(persoon.GebCorr(), "C");
  EXPECT_EQ(persoon.OvlCorr(), "V");
  EXPECT_EQ(persoon.relatie3(), "-4");
  EXPECT_EQ(persoon.BegrCrem(), 1);
  EXPECT_EQ(persoon.GebDatum(), 18520515);
  EXPECT_EQ(persoon.DoopDatum(), 18500516);
  EXPECT_EQ(persoon.OvlDatum(), 0);
  EXPECT_EQ(persoon.BegrDatum(), 19200500);
  EXPECT_EQ(persoon.GebDatum10(), "15-05-1852");
  EXPECT_EQ(persoon.BegrDatum10(), "00-05-1920");
  EXPECT_EQ(persoon.OvlDatum10(), "  -  -    ");
  HM().DatumSep = ".";
  EXPECT_EQ(persoon.DoopDatum10(), "16.05.1850");
  EXPECT_EQ(persoon.OvlDatum10(), "  .  .    ");
}

TEST_F(RecordsTest, RelationZetStoresEveryKeyInTheFileLayout) {
  RelatieMV77 relatie;
  relatie.NieuwAdm();
  relatie.Nieuw(2);
  const std::pair<std::string, std::string> waarden[] = {
      {"ManNr", "2"},
      {"VrouwNr", "3"},
      {"OtrPlaats", "5"},
      {"OtrDatum", "03.06.1950"},
      {"HuwSwPs", "2"},
      {"HuwCorr", "T"},
      {"HuwSoort", "BS"},
      {"WHuwPlaats", "10005"},
      {"WHuwDatum", "04-06-1950"},
      {"Religie", "NH"},
      {"KHuwPlaats", "7"},
      {"KHuwSch", "1"},
      {"KHuwDatum", "  -  -1960"},
      {"OpmRecord", "6"},
      {"OpmCode", "-12"},
  };
  for (const auto& [sleutel, waarde] : waarden) relatie.Zet(sleutel, waarde);
  for (int k = 1; k <= 14; ++k) relatie.Zet("Kind" + std::to_string(k), std::to_string(100 + k));
  relatie.Zet("Kind15", "-31");

  antwoord(forms::vbOK, 3);
  for (const char* sleutel : {"kind1", "Kind0", "Kind16"}) relatie.Zet(sleutel, "1");
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{nietGeprogrammeerd("kind1"), kLet},
                                               {nietGeprogrammeerd("Kind0"), kLet},
                                               {nietGeprogrammeerd("Kind16"), kLet}}));

  HM().RelNr = 2;
  ASSERT_EQ(relatie.Schrijf(), -1);
  expectGolden(kRlt, "relatie_zet.golden", 64);

  ASSERT_EQ(relatie.Lees(2), -1);
  EXPECT_EQ(relatie.kind(1), "101");
  EXPECT_EQ(relatie.kind(15), "-31");
  EXPECT_EQ(relatie.kind(0), "");
  EXPECT_EQ(relatie.kind(16), "");
  EXPECT_EQ(relatie.HuwCorr(), "T");
  EXPECT_EQ(relatie.HuwSoort(), "BS");
  EXPECT_EQ(relatie.Religie(), "NH");
  EXPECT_EQ(relatie.OtrDatum(), 19500603);
  EXPECT_EQ(relatie.WHuwDatum(), 19500604);
  EXPECT_EQ(relatie.KHuwDatum(), 19600000);
  EXPECT_EQ(relatie.WetHuwDatum10(), "04-06-1950");
  EXPECT_EQ(relatie.KHuwDatum10(), "00-00-1960");
  EXPECT_EQ(relatie.KHuwSch(), 1);
  EXPECT_EQ(relatie.HuwSwPs(), 2);
}

TEST_F(RecordsTest, PlaceAndRemarkZetStoreTheirKeysInTheFileLayout) {
  PlaatsMV77 plaats;
  plaats.NieuwAdm();
  plaats.Nieuw(2);
  plaats.Zet("Plaatsnaam", "  's-Hertogenbosch en Rosmalen omstreken ");
  plaats.Zet("Provcode", " NBx ");
  plaats.Schrijf(2);
  plaats.Nieuw(3);
  plaats.Zet("Plaatsnaam", "D\xfcsseldorf");
  plaats.Zet("Provcode", "D");
  antwoord(forms::vbOK);
  plaats.Zet("plaatsnaam", "Zwolle");
  plaats.Schrijf(3);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{nietGeprogrammeerd("plaatsnaam"), kLet}}));
  expectGolden(kPlt, "plaats_zet.golden", 27);
  EXPECT_EQ(plaats.Naam(3), "D\xfcsseldorf");

  OpmMV77 opm;
  opm.NieuwAdm();
  opm.Nieuw(2);
  const std::pair<const char*, const char*> waarden[] = {
      {"Rubriek", "-8"},  {"HoortBij", "12"}, {"BijProg", "23"},
      {"VolgRegel", "0"}, {"VolgOpm", "7"},   {"OpmTekst", "   ingeschreven te Zwolle \xeb"},
  };
  for (const auto& [sleutel, waarde] : waarden) opm.Zet(sleutel, waarde);
  antwoord(forms::vbOK);
  opm.Zet("BijRecord", "3");
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{nietGeprogrammeerd("BijRecord"), kLet}}));
  HM().OpmNr = 2;
  ASSERT_EQ(opm.Schrijf(), -1);
  expectGolden(kOpm, "opm_zet.golden", 96);
  EXPECT_EQ(opm.Tekstregel(), "ingeschreven te Zwolle \xeb");

  // ZetTekst trims, where the key OpmTekst keeps leading spaces.
  opm.ZetTekst("   zie ook de akte   ");
  EXPECT_EQ(opm.Tekstregel(), "zie ook de akte");
}

TEST_F(RecordsTest, ZetReadsNumbersFromTheStartAndRoundsHalvesToEven) {
  struct Geval {
    const char* waarde;
    int16_t getal;
  } gevallen[] = {
      {"12abc", 12}, {"", 0},       {"abc", 0}, {"2.5", 2},       {"3.5", 4},         {"-2.5", -2},
      {" -7 ", -7},  {"1e3", 1000}, {"0.4", 0}, {"32767", 32767}, {"-32768", -32768}, {"+5", 5},
  };
  PersoonMV77 persoon;
  for (const auto& g : gevallen) {
    persoon.Zet("GebPlaats", g.waarde);
    EXPECT_EQ(persoon.GebPlaatsNr(), g.getal) << g.waarde;
  }

  // A number beyond 16 bits cannot be stored: the field keeps its value.
  antwoord(forms::vbOK, 2);
  persoon.Zet("GebPlaats", "32768");
  persoon.Zet("GebDatum", "01-01-9e99");
  EXPECT_EQ(persoon.GebPlaatsNr(), 5);
  EXPECT_EQ(persoon.GebDatum(), 0);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Opslaan van GebPlaats niet mogelijk: 32768 valt buiten het bereik", kLet},
                                  {"Opslaan van GebDatum niet mogelijk: 01-01-9e99 valt buiten het bereik", kLet}}));
}

TEST_F(RecordsTest, ZetReadsDatesByPositionWhateverTheSeparator) {
  struct Geval {
    const char* waarde;
    int16_t dagMaand;
    int16_t jaar;
  } gevallen[] = {
      {"15-05-1850", 1505, 1850},
      {"15.05.1850", 1505, 1850},
      {"  -  -    ", 0, 0},
      {"  -05-1850", 5, 1850},
      {"15-  -    ", 1500, 0},
      {"1", 100, 0},
      {"", 0, 0},
      {"15/05/1850xyz", 1505, 1850},
  };
  RelatieMV77 relatie;
  for (const auto& g : gevallen) {
    relatie.Zet("OtrDatum", g.waarde);
    EXPECT_EQ(relatie.OtrDagMaand(), g.dagMaand) << g.waarde;
    EXPECT_EQ(relatie.OtrJaar(), g.jaar) << g.waarde;
  }
}

TEST_F(RecordsTest, ZetFlagsCompareTheNumberBeforeRounding) {
  struct Geval {
    const char* waarde;
    int16_t huwSwPs;
    int16_t khuwSch;
    int16_t begrCrem;
  } gevallen[] = {
      {"0", 0, 0, 0}, {"", 0, 0, 0}, {"1", 1, 1, 1}, {"2", 2, 1, 1}, {"7", 2, 1, 1}, {"0.4", 2, 1, 1}, {"-1", 2, 1, 1},
  };
  RelatieMV77 relatie;
  PersoonMV77 persoon;
  for (const auto& g : gevallen) {
    relatie.Zet("HuwSwPs", g.waarde);
    relatie.Zet("KHuwSch", g.waarde);
    persoon.Zet("BegrCrem", g.waarde);
    EXPECT_EQ(relatie.HuwSwPs(), g.huwSwPs) << g.waarde;
    EXPECT_EQ(relatie.KHuwSch(), g.khuwSch) << g.waarde;
    EXPECT_EQ(persoon.BegrCrem(), g.begrCrem) << g.waarde;
  }
}

}  // namespace
