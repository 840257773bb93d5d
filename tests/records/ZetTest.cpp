// Setting fields by key: every key of each record class, with the
// conversions of text, numbers, dates and flags.
#include "support/RecordsTest.h"

#include <functional>
#include <map>
#include <vector>

#include "base/CodePage.h"
#include "base/Tekenset.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

using testsupport::Melding;
using testsupport::RecordsTest;

// Every refused key or value in these tests is shown with this exclamation style.
const int kLet = forms::vbExclamation;

// The text Zet shows for a key it does not know, with the key quoted as it was passed, so a key in
// the wrong case shows in that case.
std::string nietGeprogrammeerd(const std::string& sleutel) {
  return "Opslaan van " + sleutel + " is nog niet geprogrammeerd";
}

// Each key is set on a new record 2, the whole person file is compared with a golden file, and the
// getters then read the stored fields back.
TEST_F(RecordsTest, PersonZetStoresEveryKeyInTheFileLayout) {
  PersoonMV77 persoon;
  // A new file first and then record 2, the first record after the administration record.
  persoon.NieuwAdm();
  persoon.Nieuw(2);
  // The order counts. OvlDatum is set twice, and the blank second date clears the first. GebJaar
  // comes after GebDatum and replaces only its year: "1851.5" rounds half to even to 1852. "Vx"
  // goes into the one-byte OvlCorr field.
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
  // Zet runs in table order, so a later key overrides an earlier one that touches the same field.
  for (const auto& [sleutel, waarde] : waarden) persoon.Zet(sleutel, waarde);

  // Keys are compared exactly; Reserve has none.
  antwoord(forms::vbOK, 2);
  // Keys are matched exactly, so "voornaam" is refused. Two answers were queued above for the two
  // messages.
  persoon.Zet("voornaam", "Piet");
  persoon.Zet("Reserve", "x");
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{nietGeprogrammeerd("voornaam"), kLet}, {nietGeprogrammeerd("Reserve"), kLet}}));

  // Schrijf writes to the record that HM().PersNr names, so that number is set just before the
  // call.
  HM().PersNr = 2;
  ASSERT_EQ(persoon.Schrijf(), -1);
  // The golden file holds whole 128-byte person records, so every padded or cut field is checked
  // byte for byte.
  expectGolden(kPrs, "persoon_zet.golden", 128);

  ASSERT_EQ(persoon.Lees(2), -1);
  EXPECT_EQ(persoon.VoorNaamTrue(), "J\xe9r\xf4me Am\xe9lie");
  EXPECT_EQ(persoon.NaamVoluit(), "J\xe9r\xf4me Am\xe9lie Hoogstraten van Aalsters.");
  EXPECT_EQ(persoon.beroep(), "landbouwer");
  EXPECT_EQ(persoon.Religie(), "RK");
  EXPECT_EQ(persoon.Geslacht(), "V");
  EXPECT_EQ(persoon.GebCorr(), "C");
  // Only the first character of "Vx" survives, since OvlCorr is one byte wide (position 74 in the
  // layout table below).
  EXPECT_EQ(persoon.OvlCorr(), "V");
  EXPECT_EQ(persoon.relatie3(), "-4");
  // BegrCrem got "0.4": any nonzero number sets the flag to 1, although rounding alone would give
  // 0.
  EXPECT_EQ(persoon.BegrCrem(), 1);
  // Date 15-05-1850 with year 1852 from GebJaar gives 1852*10000 + 5*100 + 15 = 18520515.
  EXPECT_EQ(persoon.GebDatum(), 18520515);
  EXPECT_EQ(persoon.DoopDatum(), 18500516);
  EXPECT_EQ(persoon.OvlDatum(), 0);
  // A blank day is stored as 0, so "  -05-1920" becomes 19200500.
  EXPECT_EQ(persoon.BegrDatum(), 19200500);
  EXPECT_EQ(persoon.GebDatum10(), "15-05-1852");
  // A date with only its day missing shows the day as 00. A fully blank date (OvlDatum) keeps its
  // blanks and shows only the separators.
  EXPECT_EQ(persoon.BegrDatum10(), "00-05-1920");
  EXPECT_EQ(persoon.OvlDatum10(), "  -  -    ");
  // The separator in the ten-character forms follows HM().DatumSep, and the stored numbers stay
  // the same.
  HM().DatumSep = ".";
  EXPECT_EQ(persoon.DoopDatum10(), "16.05.1850");
  EXPECT_EQ(persoon.OvlDatum10(), "  .  .    ");
}

// The same check for relations, including all fifteen Kind keys and the out-of-range ones.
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
  // Kind1 to Kind14 get 101 to 114, and Kind15 gets a negative number to show that the sign is
  // kept.
  for (int k = 1; k <= 14; ++k) relatie.Zet("Kind" + std::to_string(k), std::to_string(100 + k));
  relatie.Zet("Kind15", "-31");

  antwoord(forms::vbOK, 3);
  // "kind1" fails on case. Kind0 and Kind16 lie outside 1 to 15, so Zet does not know them either.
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
  // kind() outside 1 to 15 answers an empty text and does not read past the array.
  EXPECT_EQ(relatie.kind(0), "");
  EXPECT_EQ(relatie.kind(16), "");
  EXPECT_EQ(relatie.HuwCorr(), "T");
  EXPECT_EQ(relatie.HuwSoort(), "BS");
  EXPECT_EQ(relatie.Religie(), "NH");
  EXPECT_EQ(relatie.OtrDatum(), 19500603);
  EXPECT_EQ(relatie.WHuwDatum(), 19500604);
  // "  -  -1960" gives a zero day and month, so the stored value is 1960*10000 = 19600000, shown
  // as "00-00-1960".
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
  // Both values are wider than their fields (25 and 2 bytes in the layout below). The golden file
  // holds what is kept.
  plaats.Zet("Plaatsnaam", "  's-Hertogenbosch en Rosmalen omstreken ");
  plaats.Zet("Provcode", " NBx ");
  // A place's Schrijf takes the record number as its argument, not from HM().
  plaats.Schrijf(2);
  plaats.Nieuw(3);
  plaats.Zet("Plaatsnaam", "D\xfcsseldorf");
  plaats.Zet("Provcode", "D");
  antwoord(forms::vbOK);
  // The refused lowercase key leaves record 3's name as set before it, as Naam(3) confirms.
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
  // BijRecord is no key of Zet here; only the six keys above are stored.
  opm.Zet("BijRecord", "3");
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{nietGeprogrammeerd("BijRecord"), kLet}}));
  HM().OpmNr = 2;
  ASSERT_EQ(opm.Schrijf(), -1);
  expectGolden(kOpm, "opm_zet.golden", 96);
  // Tekstregel answers without the leading spaces that the key OpmTekst stored.
  EXPECT_EQ(opm.Tekstregel(), "ingeschreven te Zwolle \xeb");

  // ZetTekst trims, where the key OpmTekst keeps leading spaces.
  opm.ZetTekst("   zie ook de akte   ");
  EXPECT_EQ(opm.Tekstregel(), "zie ook de akte");
}

// Numbers are read from the start of the text: "12abc" gives 12, "abc" and "" give 0, "1e3" gives
// 1000. Halves round to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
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
  // 32768 is one past the 16-bit maximum. GebPlaats keeps 5, left by "+5", the last case of the
  // table.
  persoon.Zet("GebPlaats", "32768");
  persoon.Zet("GebDatum", "01-01-9e99");
  EXPECT_EQ(persoon.GebPlaatsNr(), 5);
  // No earlier value was set on GebDatum, so a refused year leaves it at 0.
  EXPECT_EQ(persoon.GebDatum(), 0);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Opslaan van GebPlaats niet mogelijk: 32768 valt buiten het bereik", kLet},
                                  {"Opslaan van GebDatum niet mogelijk: 01-01-9e99 valt buiten het bereik", kLet}}));
}

// Day, month and year are taken from fixed positions 0–1, 3–4 and 6–9. A blank part gives 0, and
// the stored day-month is day*100 + month. So "1" gives 100, and the "xyz" after the year is
// ignored.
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

// HuwSwPs takes 0, 1 or 2 for anything else. KHuwSch and BegrCrem take 0 or 1. A nonzero number
// before rounding, such as 0.4 or -1, counts as not zero.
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

// Text the DOS program wrote can hold bytes that a field reads as a
// character written back as another (a box line read as a letter written
// as two signs, any byte of the upper half in a code). Set again to what it
// reads as, every text field keeps them; set to a changed text that holds
// them, it names each such character and stores what the program writes
// for the text.
TEST_F(RecordsTest, ATextSetToWhatItReadsKeepsTheBytesTheDosProgramWrote) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  PlaatsMV77 plaats;
  OpmMV77 opm;
  persoon.NieuwAdm();
  persoon.Nieuw(2);
  relatie.NieuwAdm();
  relatie.Nieuw(2);
  plaats.NieuwAdm();
  plaats.Nieuw(2);
  opm.NieuwAdm();
  opm.Nieuw(2);
  // All four objects write record 2, so each setter below lands where the check reads.
  HM().PersNr = HM().RelNr = HM().OpmNr = 2;

  // positie and breedte give the field's byte offset and width within its record. anders is the
  // AndersOpgeslagen check, and null where the object has none. tekenset says how the field reads
  // and writes bytes.
  struct Veld {
    const char* sleutel;
    int bestand;
    size_t positie, breedte;
    std::function<std::string()> lees;  // reads record 2, answers the field as its getter does
    std::function<void(const std::string&, const std::string&)> zet;
    std::function<std::vector<AnderTeken>(const std::string&, const std::string&)> anders;
    Tekenset tekenset;
  };
  // A failed Lees answers "?", which cannot equal a read field, so a read error fails the
  // comparison rather than passing unseen.
  const auto voorPersoon = [&](const char* sleutel, size_t positie, size_t breedte, auto getter, Tekenset t) {
    return Veld{sleutel,
                1,
                positie,
                breedte,
                [&, getter] { return persoon.Lees(2) ? std::string((persoon.*getter)()) : "?"; },
                [&](const std::string& k, const std::string& w) {
                  persoon.Zet(k, w);
                  persoon.Schrijf();
                },
                [&](const std::string& k, const std::string& w) { return persoon.AndersOpgeslagen(k, w); },
                t};
  };
  // Relation results are trimmed before use, and every relation field reads its bytes literally.
  const auto voorRelatie = [&](const char* sleutel, size_t positie, size_t breedte, auto getter) {
    return Veld{sleutel,
                2,
                positie,
                breedte,
                [&, getter] { return relatie.Lees(2) ? rt::Trim((relatie.*getter)()) : "?"; },
                [&](const std::string& k, const std::string& w) {
                  relatie.Zet(k, w);
                  relatie.Schrijf();
                },
                [&](const std::string& k, const std::string& w) { return relatie.AndersOpgeslagen(k, w); },
                Tekenset::LeesLetterlijk};
  };
  // Place getters take the record number themselves, so no Lees comes first.
  const auto voorPlaats = [&](const char* sleutel, size_t positie, size_t breedte, auto getter, Tekenset t) {
    return Veld{sleutel,
                4,
                positie,
                breedte,
                [&, getter] { return (plaats.*getter)(2); },
                [&](const std::string& k, const std::string& w) {
                  plaats.Zet(k, w);
                  plaats.Schrijf(2);
                },
                [&](const std::string& k, const std::string& w) { return plaats.AndersOpgeslagen(k, w); },
                t};
  };
  // Shared by both remark entries. Neither has an anders check, so the steps that need one skip
  // them.
  const auto opmRegel = [&] { return opm.Lees() ? opm.Tekstregel() : "?"; };
  const Veld velden[] = {
      voorPersoon("Achternaam", 0, 25, &PersoonMV77::AchterNaamTrue, Tekenset::Dos),
      voorPersoon("Voornaam", 25, 30, &PersoonMV77::VoorNaamTrue, Tekenset::Dos),
      voorPersoon("Beroep", 92, 30, &PersoonMV77::beroep, Tekenset::Dos),
      voorPersoon("DoopReligie", 81, 2, &PersoonMV77::Religie, Tekenset::LeesLetterlijk),
      voorPersoon("Geslacht", 83, 1, &PersoonMV77::Geslacht, Tekenset::LeesLetterlijk),
      voorPersoon("GebCorr", 61, 1, &PersoonMV77::GebCorr, Tekenset::LeesLetterlijk),
      voorPersoon("OvlCorr", 74, 1, &PersoonMV77::OvlCorr, Tekenset::LeesLetterlijk),
      voorRelatie("HuwCorr", 16, 1, &RelatieMV77::HuwCorr),
      voorRelatie("HuwSoort", 55, 2, &RelatieMV77::HuwSoort),
      voorRelatie("Religie", 23, 2, &RelatieMV77::Religie),
      voorPlaats("Plaatsnaam", 2, 25, &PlaatsMV77::Naam, Tekenset::Dos),
      voorPlaats("Provcode", 0, 2, &PlaatsMV77::Prov, Tekenset::SchrijfLetterlijk),
      {"OpmTekst", 3, 10, 80, opmRegel,
       [&](const std::string& k, const std::string& w) {
         opm.Zet(k, w);
         opm.Schrijf();
       },
       nullptr, Tekenset::Dos},
      {"ZetTekst", 3, 10, 80, opmRegel,
       [&](const std::string&, const std::string& w) {
         opm.ZetTekst(w);
         opm.Schrijf();
       },
       nullptr, Tekenset::Dos},
  };
  // File number mapped to its name and record length, used to cut record 2 out of the raw file
  // bytes.
  const std::map<int, std::pair<const char*, size_t>> bestanden = {
      {1, {kPrs, 128}}, {2, {kRlt, 64}}, {3, {kOpm, 96}}, {4, {kPlt, 27}}};
  for (const Veld& veld : velden) {
    // The bytes this field reads as a character that it writes back as
    // something else: a code reads as its byte stands, the province code is
    // written as it is given.
    std::string andersTerug;
    // Each of the 256 bytes is read as the field reads it (literally or through DosNaarWindows)
    // and written back as the field writes it. Only the bytes that do not come back unchanged are
    // kept.
    for (int code = 0; code < 256; ++code) {
      const std::string byte(1, static_cast<char>(code));
      const std::string gelezen = veld.tekenset == Tekenset::LeesLetterlijk ? byte : DosNaarWindows(byte);
      if ((veld.tekenset == Tekenset::SchrijfLetterlijk ? gelezen : WindowsNaarDos(gelezen)) != byte)
        andersTerug += byte;
    }
    // A field with no such byte would make the loop below check nothing.
    ASSERT_FALSE(andersTerug.empty());
    // The bytes are tried in slices as wide as the field. With width 2 and five bytes, the passes
    // hold 2, 2 and 1 of them.
    for (size_t begin = 0; begin < andersTerug.size(); begin += veld.breedte) {
      const std::string stuk = andersTerug.substr(begin, veld.breedte);
      SCOPED_TRACE(std::string(veld.sleutel) + " from byte " + std::to_string(static_cast<unsigned char>(stuk[0])));
      const auto [naam, lengte] = bestanden.at(veld.bestand);
      // Record 2 begins one record length into the file, after the administration record.
      std::string record = this->bytes(naam).substr(lengte, lengte);
      record.replace(veld.positie, stuk.size(), stuk);
      put(veld.bestand, 2, record);
      const std::string gelezen = veld.lees();
      if (veld.anders) {
        // A text set back exactly as it reads may name no changed character.
        EXPECT_EQ(veld.anders(veld.sleutel, gelezen), std::vector<AnderTeken>{});
      }
      veld.zet(veld.sleutel, gelezen);
      // The whole record must come back byte for byte, not only the field.
      EXPECT_EQ(this->bytes(naam).substr(lengte, lengte), record);
      // The change step below needs at least two bytes of the slice in the field.
      if (stuk.size() < 2) continue;

      // The changed text drops the first character, so the later bytes shift and no longer sit
      // where they were read from.
      const std::string gewijzigd = gelezen.substr(1);
      if (veld.anders) {
        veld.lees();
        // Each character of the changed text that would not be written as
        // the byte it was read from.
        std::string verwacht, genoemd;
        // The expected names are each byte after the first whose read form, written again, gives
        // another byte.
        for (char byte : stuk.substr(1)) {
          const std::string_view dos(&byte, 1);
          if (OpgeslagenBytes(GelezenTekst(dos, veld.tekenset), veld.tekenset) != dos) verwacht += byte;
        }
        for (const AnderTeken& teken : veld.anders(veld.sleutel, gewijzigd)) genoemd += teken.dos;
        EXPECT_EQ(genoemd, verwacht);
      }
      veld.lees();
      veld.zet(veld.sleutel, gewijzigd);
      // The expected field is the changed text as the program writes it, cut to the field width
      // and padded with spaces.
      std::string opgeslagen = OpgeslagenBytes(gewijzigd, veld.tekenset).substr(0, veld.breedte);
      opgeslagen.resize(veld.breedte, ' ');
      // Only the field's bytes are compared, because the rest of record 2 is not at stake here.
      EXPECT_EQ(this->bytes(naam).substr(lengte + veld.positie, veld.breedte), opgeslagen);
    }
  }
}

}  // namespace
