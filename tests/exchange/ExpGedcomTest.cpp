// The GEDCOM export: the file and log of the export set against golden
// files, the date texts, references to records outside the selection,
// broken remark chains, unreadable records, failures, and the round trip
// through the program's own import.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/ExpGedcom.h"
#include "exchange/AnselControle.h"
#include "exchange/ExpBestand.h"
#include "exchange/ExpRegelbreuk.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVenster.h"
#include "exchange/ExpVerslag.h"
#include "exchange/ExportSet.h"
#include "exchange/ExportTest.h"
#include "exchange/GedcomFam.h"
#include "exchange/GedcomImport.h"
#include "exchange/GedcomRegel.h"
#include "exchange/GedcomUitvoer.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/Familie.h"
#include "tables/TabelSchrijven.h"
#include "settings/IniClass.h"
#include "support/GoldenText.h"
#include "support/ProefSet.h"
#include "support/Vervangen.h"
#include "platform/runtime/Text.h"

namespace {

using namespace headless;
using exporttest::ZetPersoon;
using exporttest::ZetRelatie;
using testsupport::Melding;

const std::string kVoltooid = "Exporteren voltooid";

class ExpGedcomTest : public exporttest::ExportTest {
 protected:
  std::string logPad() const { return tekstDir() + "/GEDCOM.LOG"; }
  std::string log() { return dir.read("DATA/PROEF/TEKST/GEDCOM.LOG"); }
  // The file without the test directory's name in its FILE line.
  std::string ged() {
    std::string tekst = dir.read("UIT.GED");
    const std::string naam = dir / "UIT.GED";
    if (tekst.find(naam) != std::string::npos) tekst.replace(tekst.find(naam), naam.size(), "UIT.GED");
    return tekst;
  }
  std::vector<std::string> records() { return exporttest::Regels(ged()); }

  // The run into UIT.GED after the selection steps, up to the closing of
  // the viewer, and of the window when it stays; answers what the viewer
  // showed.
  std::string draai(std::vector<Step> kiezen, int meldingen = 1, bool blijft = false) {
    ExpGedcom& venster = forms::get<ExpGedcom>();
    venster.Bestandsnaam.SetText(dir / "UIT.GED");
    std::string getoond;
    kiezen.push_back(Click("OKButton"));
    for (int i = 0; i < meldingen; ++i) kiezen.push_back(Answer(forms::vbOK));
    kiezen.push_back(Check("the viewer", [&] {
      EXPECT_EQ(ActiveWindow().Caption(), "Exporteren - Resultaat");
      getoond = HM().TekstFile;
    }));
    kiezen.push_back(Click("BackButton"));
    if (blijft) kiezen.push_back(Click("BackButton"));
    backend.Queue(kiezen);
    venster.Show(forms::vbModal);
    return getoond;
  }

  // The INDI record of person nr, or the FAM record of relation nr, written
  // by itself with every record selected.
  std::vector<std::string> persoon(int16_t nr) { return alleen(nr, SchrijfGedcomPersoon); }
  std::vector<std::string> familie(int16_t nr) { return alleen(nr, SchrijfGedcomFamilie); }
  std::vector<std::string> alleen(int16_t nr, bool (*schrijf)(int16_t, ExpBestand&, ExpVerslag&)) {
    WisSelectie();
    VoegReeksToe(GeselecteerdePersonen(), 2, PersoonMV77().AantalRecords());
    VoegReeksToe(GeselecteerdeRelaties(), 2, RelatieMV77().AantalRecords());
    ExpBestand ged;
    ExpVerslag log;
    EXPECT_TRUE(ged.Open(dir / "UIT.GED") && log.Open(logPad()));
    schrijf(nr, ged, log);
    EXPECT_TRUE(ged.Sluit() && log.Sluit());
    return records();
  }

  // The lines of one record, from its level-0 line up to the next.
  std::vector<std::string> record(const std::string& kop) {
    const auto regels = records();
    std::vector<std::string> uit;
    bool binnen = false;
    for (const std::string& r : regels) {
      if (r.rfind("0 ", 0) == 0) binnen = r == kop;
      if (binnen) uit.push_back(r);
    }
    return uit;
  }
};

TEST(GedcomDatum, DatesAndQualifiers) {
  const std::vector<std::pair<std::string, std::string>> datums = {
      {"19500315", "15 MAR 1950"}, {"19500305", "05 MAR 1950"}, {"19500300", "MAR 1950"},
      {"19500000", "1950"},        {"8000315", "15 MAR 0800"},  {"0", "0000"},
      {"19500015", "15     1950"}, {"19501315", "15     1950"}, {"", ""}};
  for (const auto& [datum, tekst] : datums) EXPECT_EQ(GedcomDatum(datum), tekst) << datum;
  const std::vector<std::pair<std::string, std::string>> kwalificaties = {{"", "15 MAR 1950"},
                                                                          {"C", "ABT 15 MAR 1950"},
                                                                          {"V", "BEF 15 MAR 1950"},
                                                                          {"N", "AFT 15 MAR 1950"},
                                                                          {"T", "BET 15 MAR 1950 AND 01 JUN 1951"}};
  for (const auto& [corr, tekst] : kwalificaties) EXPECT_EQ(GedcomDatumMet(corr, 19500315, 19510601), tekst) << corr;
  // A qualifier without a date is a date phrase of its word alone.
  for (const auto& [corr, tekst] : kwalificaties) {
    if (!corr.empty()) {
      EXPECT_EQ(GedcomDatumMet(corr, 0, 0), "(" + tekst.substr(0, 3) + ")") << corr;
    }
    EXPECT_EQ(GedcomHeeftDatum(corr, 0), !corr.empty()) << corr;
  }
}

// A range with an unknown bound is no GEDCOM range: it is written as what is
// known of it, and a range with only its upper bound still has a DATE line;
// one with neither bound is the date phrase of its word.
TEST(GedcomDatum, ARangeWithAnUnknownBound) {
  struct Geval {
    int32_t datum, bovengrens;
    const char* tekst;
  } gevallen[] = {
      {19500000, 19510601, "BET 1950 AND 01 JUN 1951"},
      {19500000, 0, "AFT 1950"},
      {19500315, 0, "AFT 15 MAR 1950"},
      {0, 19510000, "BEF 1951"},
      {0, 0, "(BET)"},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(GedcomDatumMet("T", g.datum, g.bovengrens), g.tekst) << g.datum << " " << g.bovengrens;
  }
  // Another qualifier has no upper bound.
  EXPECT_EQ(GedcomDatumMet("C", 0, 19510000), "(ABT)");
}

TEST_F(ExpGedcomTest, TheWholeSetWithHeaderSubmitterPersonsAndFamilies) {
  EXPECT_EQ(draai(KiesAlles()), logPad());
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Druk in de volgende schermen steeds op VOEG TOE", forms::vbOKOnly},
                                               {kVoltooid, forms::vbInformation}}));
  EXPECT_FALSE(forms::isLoaded<ExpGedcom>());
  testsupport::ExpectGoldenText(ged(), "exchange/golden/gedcom.ged");
  testsupport::ExpectGoldenText(log(), "exchange/golden/gedcom.log");
}

// Persons in the order of the selection; a relation, partner or child that
// is not selected is never referred to.
TEST_F(ExpGedcomTest, OnlySelectedRecordsAreReferredTo) {
  draai({Click("KiesPersButton"), Type("RecordNrPers(0)", "3"), Type("RecordNrPers(1)", "3"), Click("OKButton"),
         Click("KiesPersButton"), Type("RecordNrPers(0)", "2"), Type("RecordNrPers(1)", "2"), Click("OKButton"),
         Click("KiesRelButton"), Type("RecordNrRel(0)", "2"), Type("RecordNrRel(1)", "2"), Click("OKButton")});
  meldingen();
  std::vector<std::string> koppen;
  for (const std::string& r : records()) {
    if (r.rfind("0 @I", 0) == 0 || r.rfind("0 @F", 0) == 0) koppen.push_back(r);
  }
  EXPECT_EQ(koppen, (std::vector<std::string>{"0 @I3@ INDI", "0 @I2@ INDI", "0 @F2@ FAM"}));
  const auto fam = record("0 @F2@ FAM");
  ASSERT_GE(fam.size(), 3u);
  EXPECT_EQ(fam[1], "1 HUSB @I2@");
  EXPECT_EQ(fam[2], "1 WIFE @I3@");
  for (const std::string& r : records()) {
    EXPECT_EQ(r.find("CHIL"), std::string::npos) << r;
    EXPECT_EQ(r.find("@F3@"), std::string::npos) << r;
  }
}

TEST_F(ExpGedcomTest, NothingSelectedGivesHeaderSubmitterAndTrailer) {
  draai({}, 2);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Geen gegevens geselecteerd", forms::vbExclamation},
                                               {kVoltooid, forms::vbInformation}}));
  const auto regels = records();
  ASSERT_FALSE(regels.empty());
  EXPECT_EQ(regels.front(), "0 HEAD");
  EXPECT_EQ(regels.back(), "0 TRLR");
  for (const std::string& r : regels)
    EXPECT_TRUE(r.find("INDI") == std::string::npos && r.find(" FAM") == std::string::npos) << r;
  EXPECT_NE(log().find("Totaal 0 Personen ge\xEB"
                       "xporteerd\r\n"),
            std::string::npos);
}

// A broken remark chain and an unreadable selected person go to the log;
// the export goes on and counts them, and ends saying how many records it
// left out; the window stays.
TEST_F(ExpGedcomTest, BrokenRemarksAndUnreadablePersonsAreLogged) {
  PersoonMV77 p;
  ASSERT_TRUE(p.Lees(7));
  p.Zet("OpmRecord", "99");
  p.Zet("OpmCode", "128");
  HM().PersNr = 7;
  ASSERT_TRUE(p.Schrijf());
  ExpGedcom& venster = forms::get<ExpGedcom>();
  VoegReeksToe(GeselecteerdePersonen(), 6, 9);
  venster.AantalPersonen.SetText("4");
  draai({}, 1, true);
  const std::string onvolledig =
      "Exporteren onvolledig: 2 records niet ge\xEB"
      "xporteerd";
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{onvolledig + "\r4 Personen en 0 Relaties ge\xEB"
                                                             "xporteerd",
                                                forms::vbCritical}}));
  const std::string tekst = log();
  EXPECT_TRUE(tekst.ends_with("\r\n" + onvolledig + "\r\n")) << tekst;
  EXPECT_NE(tekst.find("\r\n3 NOTE P7 >> "), std::string::npos) << tekst;
  EXPECT_NE(tekst.find(" (opm-reeks start bij opm-record: 99)\r\n"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\r\nLeesfout bij Persoonsrecord 8. Record niet ge\xEB"
                       "xporteerd.\r\n"),
            std::string::npos);
  EXPECT_NE(tekst.find("\r\nTotaal 4 Personen ge\xEB"
                       "xporteerd\r\n"),
            std::string::npos);
  EXPECT_EQ(record("0 @I8@ INDI"), (std::vector<std::string>{"0 @I8@ INDI"}));
  // The death place itself is still there, without the note.
  const auto truus = record("0 @I7@ INDI");
  EXPECT_EQ(std::count(truus.begin(), truus.end(), "2 PLAC "), 1);
}

TEST_F(ExpGedcomTest, AnEmptyPersonFileCannotBeExported) {
  files::CloseAll();
  for (const char* f : {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}) std::filesystem::remove(dir / f);
  proef::OpenLegeSet();
  backend.AnswerMessage(forms::vbOK);
  forms::get<ExpGedcom>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Export uit een leeg bestand is niet mogelijk", forms::vbExclamation}}));
  EXPECT_FALSE(forms::isLoaded<ExpGedcom>());
}

// The read error is the only word: a set whose count cannot be read is not
// said to be empty.
TEST_F(ExpGedcomTest, ACountThatCannotBeReadIsNoEmptyFile) {
  files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbOK);
  forms::get<ExpGedcom>().Show(forms::vbModal);
  const std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].second, forms::vbCritical);
  EXPECT_NE(getoond[0].first.find(files::Description(files::kDeviceIoError)), std::string::npos);
  EXPECT_FALSE(forms::isLoaded<ExpGedcom>());
}

// A write that fails, while the file is written beside its name, while it
// takes that name, or in the log: the file of that name stays as it was.
TEST_F(ExpGedcomTest, AWriteFailureIsReportedAndTheWindowStays) {
  for (const std::string& bestand :
       {testsupport::Gestaged("UIT.GED"), std::string("UIT.GED"), std::string("GEDCOM.LOG")}) {
    SCOPED_TRACE(bestand);
    dir.write("UIT.GED", "oud\r\n");
    files::faults::FailOnFile(bestand, files::faults::Op::Write, files::kDiskFull);
    ExpGedcom& venster = forms::get<ExpGedcom>();
    venster.Bestandsnaam.SetText(dir / "UIT.GED");
    std::string getoond;
    std::vector<Step> stappen = KiesAlles();
    for (const Step& stap : std::vector<Step>{
             Click("OKButton"), Answer(forms::vbOK), Check("the viewer", [&] { getoond = HM().TekstFile; }),
             Click("BackButton"), Check("the export window", [] { EXPECT_EQ(ActiveWindow().Name(), "ExpGedcom"); }),
             Click("BackButton")}) {
      stappen.push_back(stap);
    }
    backend.Queue(stappen);
    venster.Show(forms::vbModal);
    files::faults::Clear();
    const auto getoondeMeldingen = meldingen();
    ASSERT_EQ(getoondeMeldingen.size(), 2u);
    EXPECT_EQ(getoondeMeldingen[1],
              (Melding{"Schrijffout: " + files::Description(files::kDiskFull), forms::vbCritical}));
    EXPECT_EQ(getoond, logPad());
    EXPECT_EQ(log().find(kVoltooid), std::string::npos);
    EXPECT_EQ(dir.read("UIT.GED"), "oud\r\n");
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
  }
}

// The surname as NAME, SURN and SPFX lines for every shape a stored surname
// can have: NAME holds it as stored, SURN without the prefix and SPFX the
// prefix as it stands in the surname, which is only what the prefix lists
// recognise at its start; a comma that belongs to the name stays in it. A
// reader puts SPFX and SURN together again into the surname as stored.
TEST_F(ExpGedcomTest, SurnamesWithCommasAndPrefixes) {
  HM().Voor1 = "van,ap,de";
  HM().Voor2 = "den";
  struct Geval {
    const char* achternaam;
    std::vector<std::string> regels;  // the name lines of the record
  };
  const Geval gevallen[] = {
      {"Spencer,", {"1 NAME Jan /Spencer,/", "2 GIVN Jan", "2 SURN Spencer,"}},
      {",", {"1 NAME Jan /,/", "2 GIVN Jan", "2 SURN ,"}},
      {"ap Cadwgan,", {"1 NAME Jan /ap Cadwgan,/", "2 GIVN Jan", "2 SURN Cadwgan,", "2 SPFX ap"}},
      {"Dijk, van", {"1 NAME Jan /Dijk, van/", "2 GIVN Jan", "2 SURN Dijk, van"}},
      {"Smith, Jr", {"1 NAME Jan /Smith, Jr/", "2 GIVN Jan", "2 SURN Smith, Jr"}},
      {"De Hiemois", {"1 NAME Jan /De Hiemois/", "2 GIVN Jan", "2 SURN Hiemois", "2 SPFX De"}},
      {"VAN DEN Berg", {"1 NAME Jan /VAN DEN Berg/", "2 GIVN Jan", "2 SURN Berg", "2 SPFX VAN DEN"}},
      {"Van  den Berg", {"1 NAME Jan /Van  den Berg/", "2 GIVN Jan", "2 SURN Berg", "2 SPFX Van  den"}},
      {"van", {"1 NAME Jan /van/", "2 GIVN Jan", "2 SURN van"}},
      {"", {"1 NAME Jan //", "2 GIVN Jan"}},
      {"van den Berg", {"1 NAME Jan /van den Berg/", "2 GIVN Jan", "2 SURN Berg", "2 SPFX van den"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.achternaam);
    ZetPersoon(2, {{"Voornaam", "Jan"}, {"Achternaam", g.achternaam}});
    std::vector<std::string> naam;
    for (const std::string& r : persoon(2)) {
      if (r.starts_with("1 NAME") || r.starts_with("2 GIVN") || r.starts_with("2 SURN") || r.starts_with("2 SPFX")) {
        naam.push_back(r);
      }
    }
    EXPECT_EQ(naam, g.regels);
  }
}

// Enter in the remark editor stores a break (CR LF) inside a remark line.
// It goes out as a CONT line at the remark's level, so that every line of
// the file has its level; a break at either end of a remark line falls
// where a CONT line begins anyway, but a second one there, or one the
// remark begins with, is an empty line.
TEST_F(ExpGedcomTest, ALineBreakInARemarkBecomesAContLine) {
  struct Geval {
    const char* naam;
    int16_t rubriek;
    std::vector<std::string> opmerking;  // the remark's lines as stored
    std::vector<std::string> regels;     // its NOTE and CONT lines
  };
  const Geval gevallen[] = {
      {"in the middle", 4096, {"Eerste\r\nTweede", "Derde"}, {"1 NOTE Eerste", "2 CONT Tweede", "2 CONT Derde"}},
      {"at the end", 4096, {"Eerste\r\n", "Tweede"}, {"1 NOTE Eerste", "2 CONT Tweede"}},
      {"at the start", 4096, {"Eerste", "\r\nTweede"}, {"1 NOTE Eerste", "2 CONT Tweede"}},
      {"an empty line between", 4096, {"Een\r\n\r\nTwee"}, {"1 NOTE Een", "2 CONT ", "2 CONT Twee"}},
      // The wrap of the editor ends a line after the first break and starts
      // the next with the second.
      {"an empty line where two lines meet", 4096, {"Een\r\n", "\r\nTwee"}, {"1 NOTE Een", "2 CONT ", "2 CONT Twee"}},
      {"a line of only the break between two lines", 4096, {"Een", "\r\n", "Twee"}, {"1 NOTE Een", "2 CONT Twee"}},
      {"a line of only a second break", 4096, {"Een\r\n", "\r\n", "Twee"}, {"1 NOTE Een", "2 CONT ", "2 CONT Twee"}},
      {"an empty first line", 4096, {"\r\nEen"}, {"1 NOTE ", "2 CONT Een"}},
      {"blanks typed after a break", 4096, {"Een\r\n", "  Twee"}, {"1 NOTE Een", "2 CONT   Twee"}},
      {"a lone LF and CR", 4096, {"Een\nTwee\rDrie"}, {"1 NOTE Een", "2 CONT Twee", "2 CONT Drie"}},
      {"on a place", 128, {"Een\r\nTwee\r\n", "Drie"}, {"3 NOTE Een", "4 CONT Twee", "4 CONT Drie"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ZetPersoon(7, {{"OpmRecord", "0"}, {"OpmCode", "0"}});
    exportset::Opmerking(7, 0, g.rubriek, g.opmerking);
    std::vector<std::string> notes;
    for (const std::string& r : persoon(7)) {
      if (r.substr(1, 6) == " NOTE " || r.substr(1, 6) == " CONT ") notes.push_back(r);
    }
    EXPECT_EQ(notes, g.regels);
  }
}

// Every remark of a field is a note of its own with every one of its lines,
// in the order of the owner's chain: two remarks on one field, a page of ten
// lines and the page after it, five remarks, a remark of another field in
// between. An empty line is an empty CONT line and the lines after it stay;
// a line that begins as the text of a broken chain does is text.
TEST_F(ExpGedcomTest, EveryRemarkOfAFieldIsANoteOfItsOwn) {
  std::vector<std::string> bladzijde, bladzijdeNotes;
  for (int i = 1; i <= 10; ++i) {
    bladzijde.push_back("Regel " + rt::CStr(i));
    bladzijdeNotes.push_back((i == 1 ? "2 NOTE " : "3 CONT ") + bladzijde.back());
  }
  bladzijdeNotes.push_back("2 NOTE Tweede bladzijde");
  struct Geval {
    const char* naam;
    std::vector<std::pair<int16_t, std::vector<std::string>>> opmerkingen;  // in chain order
    std::vector<std::string> regels;                                        // the record's NOTE and CONT lines
  };
  const Geval gevallen[] = {
      {"two general remarks",
       {{4096, {"Een", "Twee"}}, {4096, {"Drie"}}},
       {"1 NOTE Een", "2 CONT Twee", "1 NOTE Drie"}},
      {"a page of ten lines and the page after it", {{2048, bladzijde}, {2048, {"Tweede bladzijde"}}}, bladzijdeNotes},
      {"five remarks on a place",
       {{128, {"a"}}, {128, {"b"}}, {128, {"c"}}, {128, {"d"}}, {128, {"e"}}},
       {"3 NOTE a", "3 NOTE b", "3 NOTE c", "3 NOTE d", "3 NOTE e"}},
      {"another field's remark in between",
       {{4096, {"Een"}}, {2048, {"Smid"}}, {4096, {"Twee"}}},
       {"1 NOTE Een", "1 NOTE Twee", "2 NOTE Smid"}},
      {"an empty second line", {{4096, {"Een", "", "Drie"}}}, {"1 NOTE Een", "2 CONT ", "2 CONT Drie"}},
      {"a line that begins like a broken chain",
       {{4096, {">> Zie ook", "boven"}}},
       {"1 NOTE >> Zie ook", "2 CONT boven"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ZetPersoon(7, {{"OpmRecord", "0"}, {"OpmCode", "0"}});
    for (const auto& [rubriek, regels] : g.opmerkingen) exportset::Opmerking(7, 0, rubriek, regels);
    std::vector<std::string> notes;
    for (const std::string& r : persoon(7)) {
      if (r.substr(1, 6) == " NOTE " || r.substr(1, 6) == " CONT ") notes.push_back(r);
    }
    EXPECT_EQ(notes, g.regels);
    EXPECT_EQ(log(), "");
  }
}

// The remarks of a relation go with the lines of their fields: the general
// remark is a note of the record, the kind of marriage's a note under LMAR,
// the denomination's one under RELI, and each stands under an empty line
// where its field is empty or has no line of its own, as the church date's
// does under a civil marriage between two dates. A divorce is always
// written, "Y" when nothing follows it; a range without its upper bound is
// written as what is known of it, and the log says so.
TEST_F(ExpGedcomTest, RelationRemarksDivorcesAndRanges) {
  struct Geval {
    const char* naam;
    int16_t relatie;
    std::vector<std::pair<std::string, std::string>> velden;
    std::vector<std::pair<int16_t, std::string>> opmerkingen;
    std::vector<std::string> regels;  // the whole record
    std::string log = {};
  };
  const Geval gevallen[] = {
      {"the three remarks each with its line",
       2,
       {},
       {{-256, "Algemeen"}, {-16, "Soort"}, {-128, "Gezindte"}},
       {"0 @F2@ FAM", "1 HUSB @I2@", "1 WIFE @I3@", "1 CHIL @I4@", "1 CHIL @I5@", "1 NOTE Algemeen", "1 MARB",
        "2 DATE ", "3 NOTE Ondertrouw niet gevonden.", "1 MARR", "2 DATE 01 MAY 1974", "2 PLAC Delft",
        "2 LMAR Burgerlijk", "3 NOTE Soort", "1 ORDI", "2 DATE 02 MAY 1974", "2 PLAC Delft", "2 RELI Rooms-Katholiek",
        "3 NOTE Gezindte"}},
      {"kind and denomination of a divorce without either",
       5,
       {},
       {{-128, "Gezindte"}, {-16, "Soort"}},
       {"0 @F5@ FAM", "1 WIFE @I7@", "1 MARR", "2 LMAR ", "3 NOTE Soort", "1 DIVF", "2 DATE 03 JUN 1999",
        "2 PLAC Delft", "2 RELI ", "3 NOTE Gezindte"}},
      {"a divorce without date or place",
       5,
       {{"OpmRecord", "0"}, {"OpmCode", "0"}, {"KHuwDatum", "  -  -    "}, {"KHuwPlaats", "0"}},
       {},
       {"0 @F5@ FAM", "1 WIFE @I7@", "1 DIVF Y"}},
      {"a divorce with a remark on its date only",
       5,
       {},
       {{-64, "Datum onbekend"}},
       {"0 @F5@ FAM", "1 WIFE @I7@", "1 DIVF", "2 DATE ", "3 NOTE Datum onbekend"}},
      {"a range without its upper bound, divorced",
       4,
       {{"KHuwDatum", "  -  -    "}, {"KHuwSch", "1"}},
       {{-64, "Kerk"}, {-32, "Kerkplaats"}},
       {"0 @F4@ FAM", "1 HUSB @I6@", "1 MARR", "2 DATE AFT 1990", "1 DIVF", "2 DATE ", "3 NOTE Kerk", "2 PLAC ",
        "3 NOTE Kerkplaats"},
       "R4 - Periode met een onbekende grens, geschreven als wat ervan bekend is: 2 DATE : AFT 1990\r\n"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    if (!g.velden.empty()) ZetRelatie(g.relatie, g.velden);
    for (const auto& [rubriek, tekst] : g.opmerkingen) exportset::Opmerking(0, g.relatie, rubriek, {tekst});
    EXPECT_EQ(familie(g.relatie), g.regels);
    EXPECT_EQ(log(), g.log);
  }
}

// Each remark of a person's field goes where GEDCOM has notes and where
// the import reads it back into the same field: a remark on the surname is
// a note of the name, one on the birth, baptism or death date a note of its
// event (after the event's DATE line, with the place's lines after it); a
// given name's and a burial date's stay under GIVN and DATE, where the
// import reads them, a place's under PLAC. Each case is the level-1 line
// of the note's structure and every line under it.
TEST_F(ExpGedcomTest, EachRemarkOfAPersonGoesWhereGedcomHasNotes) {
  struct Geval {
    int16_t persoon;
    int16_t rubriek;
    std::vector<std::string> regels;
  };
  const std::string naam = "1 NAME Jan /van den Berg/";
  const Geval gevallen[] = {
      {2, 1, {naam, "2 GIVN Jan", "2 SURN Berg", "2 SPFX van den", "2 NOTE Opm", "3 CONT meer"}},
      {5, 1, {"1 NAME //", "2 NOTE Opm", "3 CONT meer"}},
      {2, 2, {naam, "2 GIVN Jan", "3 NOTE Opm", "4 CONT meer", "2 SURN Berg", "2 SPFX van den"}},
      {2, 8, {"1 BIRT", "2 DATE 15 MAR 1950", "2 NOTE Opm", "3 CONT meer", "2 PLAC Leiden"}},
      {5, 8, {"1 BIRT", "2 NOTE Opm", "3 CONT meer"}},
      {2, 4, {"1 BIRT", "2 DATE 15 MAR 1950", "2 PLAC Leiden", "3 NOTE Opm", "4 CONT meer"}},
      {2, 32, {"1 BAPM", "2 DATE 20 MAR 1950", "2 NOTE Opm", "3 CONT meer", "2 PLAC Delft", "2 RELI Rooms-Katholiek"}},
      {2, 16, {"1 BAPM", "2 DATE 20 MAR 1950", "2 PLAC Delft", "3 NOTE Opm", "4 CONT meer", "2 RELI Rooms-Katholiek"}},
      {2, 64, {"1 RELI Rooms-Katholiek", "2 NOTE Opm", "3 CONT meer"}},
      {3, 256, {"1 DEAT", "2 DATE BEF 01 MAY 2000", "2 NOTE Opm", "3 CONT meer", "2 PLAC Delft"}},
      {2, 256, {"1 DEAT", "2 NOTE Opm", "3 CONT meer"}},
      {3, 128, {"1 DEAT", "2 DATE BEF 01 MAY 2000", "2 PLAC Delft", "3 NOTE Opm", "4 CONT meer"}},
      {3, 1024, {"1 CREM", "2 DATE 05 MAY 2000", "3 NOTE Opm", "4 CONT meer", "2 PLAC verm. Amsterdam"}},
      {2, 1024, {"1 BURI", "2 DATE ", "3 NOTE Opm", "4 CONT meer"}},
      {3, 512, {"1 CREM", "2 DATE 05 MAY 2000", "2 PLAC verm. Amsterdam", "3 NOTE Opm", "4 CONT meer"}},
      {2, 2048, {"1 OCCU smid", "2 NOTE Opm", "3 CONT meer"}},
      {2, 4096, {"1 NOTE Opm", "2 CONT meer"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.persoon) + " " + std::to_string(g.rubriek));
    for (int16_t nr : {2, 3, 5}) ZetPersoon(nr, {{"OpmRecord", "0"}, {"OpmCode", "0"}});
    exportset::Opmerking(g.persoon, 0, g.rubriek, {"Opm", "meer"});
    const auto regels = persoon(g.persoon);
    const auto note =
        std::find_if(regels.begin(), regels.end(), [](const std::string& r) { return r.ends_with(" NOTE Opm"); });
    ASSERT_NE(note, regels.end());
    const auto niveau1 = [](const std::string& r) { return r.starts_with("1 ") || r.starts_with("0 "); };
    auto begin = note;
    while (!niveau1(*begin)) --begin;
    const auto einde = std::find_if(std::next(begin), regels.end(), niveau1);
    EXPECT_EQ(std::vector<std::string>(begin, einde), g.regels);
    EXPECT_EQ(log(), "");
  }
}

// Under a birth between two dates the baptism has no date of its own: the
// remarks on its date are notes of the baptism, as they are without the
// range, and those on the burial date stand under an empty date of the
// burial under a death between two dates; the places stand under their
// events with their remarks. A remark on the religion is written once,
// after the religion's own line.
TEST_F(ExpGedcomTest, RemarksOfAPersonsFieldsWithoutTheirLines) {
  exportset::Opmerking(4, 0, 32, {"Doop"});
  exportset::Opmerking(4, 0, 16, {"Doopplaats"});
  EXPECT_EQ(persoon(4), (std::vector<std::string>{"0 @I4@ INDI", "1 NAME Kees /van den Berg/", "2 GIVN Kees",
                                                  "2 SURN Berg", "2 SPFX van den", "1 SEX M", "1 BIRT",
                                                  "2 DATE BET 1975 AND 1976", "1 BAPM", "2 NOTE Doop", "2 PLAC Delft",
                                                  "3 NOTE Doopplaats", "1 RELI Rooms-Katholiek", "1 FAMC @F2@"}));
  exportset::Opmerking(6, 0, 1024, {"Begraven"});
  exportset::Opmerking(6, 0, 512, {"Kerkhof"});
  EXPECT_EQ(persoon(6), (std::vector<std::string>{
                            "0 @I6@ INDI", "1 NAME Piet /Bos/", "2 GIVN Piet", "2 SURN Bos", "1 SEX M", "1 BIRT",
                            "2 DATE 15 MAR 0000", "1 DEAT", "2 DATE BET 1990 AND 1991", "1 BURI", "2 DATE ",
                            "3 NOTE Begraven", "2 PLAC Leiden (?)", "3 NOTE Kerkhof", "1 FAMS @F3@", "1 FAMS @F4@"}));
  exportset::Opmerking(2, 0, 64, {"Geloof"});
  const auto jan = persoon(2);
  EXPECT_EQ(std::count(jan.begin(), jan.end(), "2 NOTE Geloof"), 1);
  const auto reli = std::find(jan.begin(), jan.end(), "1 RELI Rooms-Katholiek");
  ASSERT_NE(reli, jan.end());
  EXPECT_EQ(*std::next(reli), "2 NOTE Geloof");
}

// Every byte after the CHAR line is ANSEL. A letter that code page 437
// lacks, which the record files hold as two characters, is the letter with
// its mark; the caret, the tilde and the bar typed as text and the sharp
// sign are themselves, the degree sign is ANSEL's, a tab is a blank. A
// slash is kept out of the NAME line only, where it marks the surname.
TEST_F(ExpGedcomTest, TextsKeepTheirCharactersInAnsel) {
  ZetPersoon(2, {{"Voornaam", "Jan/Piet"},
                 {"Achternaam",
                  "PLANTAGEN\xCA"
                  "T"},
                 {"Beroep", "timmerman/smid"}});
  PlaatsMV77 plaats;
  for (const auto& [nr, naam] : {std::pair<int16_t, const char*>{2, "S\xE3o Paulo"}, {3, "\xCEle-de-France"}}) {
    ASSERT_TRUE(plaats.Lees(nr));
    plaats.Zet("Plaatsnaam", naam);
    ASSERT_TRUE(plaats.Schrijf(nr));
  }
  exportset::Opmerking(2, 0, 4096, {"https://example.org/#1", "~ ^ | \xB0 1850", "een\ttab"});
  draai(KiesAlles());
  meldingen();
  const auto jan = record("0 @I2@ INDI");
  for (const std::string regel : {"1 NAME Jan|Piet /PLANTAGEN\xE3"
                                  "ET/",
                                  "2 GIVN Jan/Piet",
                                  "2 SURN PLANTAGEN\xE3"
                                  "ET",
                                  "2 PLAC S\xE4"
                                  "ao Paulo",
                                  "2 PLAC \xE3Ile-de-France", "1 OCCU timmerman/smid", "1 NOTE https://example.org/#1",
                                  "2 CONT ~ ^ | \xC0 1850", "2 CONT een tab"}) {
    EXPECT_NE(std::find(jan.begin(), jan.end(), regel), jan.end()) << regel;
  }
  EXPECT_EQ(anseltest::EersteNietAnsel(dir / "UIT.GED"), "");
}

// The submission's cross-reference holds the set's name as far as a
// cross-reference can: its ASCII letters, digits and underscores.
TEST_F(ExpGedcomTest, TheSubmissionsCrossReferenceIsAnsel) {
  IniClass().IniZet("Systeem", "Set", "G\xF6tz @ 2_a");
  ExpBestand ged;
  ExpVerslag log;
  ASSERT_TRUE(ged.Open(dir / "UIT.GED"));
  SchrijfGedcomKop(ged, log, "UIT.GED");
  ASSERT_TRUE(ged.Sluit());
  const auto kop = records();
  EXPECT_NE(std::find(kop.begin(), kop.end(), "0 @GTZ2_A20261214090507@ SUBN"), kop.end());
  EXPECT_EQ(anseltest::EersteNietAnsel(dir / "UIT.GED"), "");
  IniClass().IniZet("Systeem", "Set", "PROEF");
}

// GEDCOM reads an "@" in a value as the start of a cross-reference or an
// escape: every "@" of a value is written doubled, wherever it stands. Only
// the references hold a single one.
TEST_F(ExpGedcomTest, EveryAtOfAValueIsWrittenTwice) {
  IniClass().IniZet("Gebruiker", "Voornaam", "@Jan");
  IniClass().IniZet("Gebruiker", "Plaats", "@Leiden");
  ZetPersoon(2, {{"Voornaam", "@Jan"}, {"Beroep", "@smid"}});
  ZetPersoon(3, {{"Achternaam", "Smit@Jansen"}, {"Beroep", "jan@example.nl"}});
  PlaatsMV77 plaats;
  ASSERT_TRUE(plaats.Lees(2));
  plaats.Zet("Plaatsnaam", "@Leiden");
  ASSERT_TRUE(plaats.Schrijf(2));
  exportset::Opmerking(7, 0, 4096, {"@N24@", "tekst\r\n@I2@", "mail jan@example.nl of @@"});
  draai(KiesAlles());
  meldingen();

  const std::set<std::string> verwijzingen = {"FAMC", "FAMS", "HUSB", "WIFE", "CHIL", "SUBM"};
  for (const std::string& r : records()) {
    const gedcom::GedcomRegel regel = gedcom::LeesGedcomRegel(r);
    if (verwijzingen.contains(regel.tag)) continue;
    std::string enkel = regel.waarde;
    for (size_t p; (p = enkel.find("@@")) != std::string::npos;) enkel.erase(p, 2);
    EXPECT_EQ(enkel.find('@'), std::string::npos) << r;
  }
  const auto jan = record("0 @I2@ INDI");
  for (const char* regel : {"1 NAME @@Jan /van den Berg/", "2 GIVN @@Jan", "2 PLAC @@Leiden", "1 OCCU @@smid"}) {
    EXPECT_NE(std::find(jan.begin(), jan.end(), regel), jan.end()) << regel;
  }
  const auto smit = record("0 @I3@ INDI");
  for (const char* regel : {"2 SURN Smit@@Jansen", "1 OCCU jan@@example.nl"}) {
    EXPECT_NE(std::find(smit.begin(), smit.end(), regel), smit.end()) << regel;
  }
  const auto renee = record("0 @I7@ INDI");
  for (const char* regel : {"1 NOTE @@N24@@", "2 CONT tekst", "2 CONT @@I2@@", "2 CONT mail jan@@example.nl of @@@@"}) {
    EXPECT_NE(std::find(renee.begin(), renee.end(), regel), renee.end()) << regel;
  }
  const auto kop = record("0 HEAD");
  EXPECT_NE(std::find(kop.begin(), kop.end(), "1 COPR @@Jan de Vries"), kop.end());
  const auto inzender = record("0 @SUBM0001@ SUBM");
  EXPECT_NE(std::find(inzender.begin(), inzender.end(), "2 CITY @@Leiden"), inzender.end());
}

// The file declares ANSEL, so every value is converted: places, the
// surname prefix, the kind of marriage and the user's data in the header
// and the submitter as much as names and remarks. A slash stays a slash
// where GEDCOM gives it no meaning.
TEST_F(ExpGedcomTest, EveryValueIsWrittenInAnsel) {
  IniClass ini;
  ini.IniZet("Gebruiker", "Voornaam",
             "Ren\xE9"
             "e");
  ini.IniZet("Gebruiker", "Adres", "Rue de l'\xC9glise 1/a");
  ini.IniZet("Gebruiker", "Plaats", "Besan\xE7on");
  // The prefix lists hold the prefixes as the person file does, in code
  // page 437.
  HM().Voor1 = "van,d\x82";
  HM().GezNamen[2] = "BSBurgerlijk (Belgi\xEB)";
  ZetPersoon(6, {{"Achternaam", "d\xE9 Bos"}});
  PlaatsMV77 plaats;
  ASSERT_TRUE(plaats.Lees(3));
  plaats.Zet("Plaatsnaam", "\xC9vreux/Eure");
  ASSERT_TRUE(plaats.Schrijf(3));
  draai(KiesAlles());
  meldingen();

  const std::string ren =
      "Ren\xE2"
      "ee";
  const std::string besancon =
      "Besan\xF0"
      "con";
  const std::string evreux =
      "\xE2"
      "Evreux/Eure";
  struct Geval {
    const char* record;
    std::vector<std::string> regels;
  };
  const Geval gevallen[] = {
      {"0 HEAD", {"1 COPR " + ren + " de Vries"}},
      {"0 @SUBM0001@ SUBM",
       {"1 NAME " + ren + " de Vries",
        "1 ADDR Rue de l'\xE2"
        "Eglise 1/a",
        "2 CONT 2311 AA " + besancon, "2 ADR2 2311 AA; " + besancon, "2 CITY " + besancon}},
      {"0 @I2@ INDI", {"2 PLAC " + evreux}},
      {"0 @I6@ INDI",
       {"1 NAME Piet /d\xE2"
        "e Bos/",
        "2 SURN Bos",
        "2 SPFX d\xE2"
        "e"}},
      {"0 @F2@ FAM",
       {"2 PLAC " + evreux,
        "2 LMAR Burgerlijk (Belgi\xE8"
        "e)"}},
  };
  for (const Geval& g : gevallen) {
    const auto regels = record(g.record);
    for (const std::string& regel : g.regels) {
      EXPECT_NE(std::find(regels.begin(), regels.end(), regel), regels.end()) << g.record << ": " << regel;
    }
  }
}

// Every record up to these: the selection windows refuse a range that ends
// on a continuation record, and one that holds it is what a selection up to
// a later record gives.
void KiesTot(int16_t persoon, int16_t relatie) {
  ExpGedcom& venster = forms::get<ExpGedcom>();
  VoegReeksToe(GeselecteerdePersonen(), 2, persoon);
  VoegReeksToe(GeselecteerdeRelaties(), 2, relatie);
  venster.AantalPersonen.SetText(rt::CStr(persoon - 1));
  venster.AantalRelaties.SetText(rt::CStr(relatie - 1));
}

// Piet (6) with five relations and relation 2 with sixteen children, as the
// edit windows leave them: each with a continuation record, made after
// every other record of its file (persons 8 to 21 are the new children,
// relations 6 to 8 the new relations).
void MetVervolgrecords() {
  testsupport::Familie fam;
  Kindtab kinderen{};
  RelatieMV77().VulKindtab(2, kinderen);
  for (size_t i = 3; i <= 16; ++i) {
    kinderen[i] = fam.Persoon("Kind" + rt::CStr(static_cast<long>(i)), "Smit", "M", {{"Ouders", "2"}});
  }
  Huwtab relaties{};
  PersoonMV77().VulHuwtab(6, relaties);
  for (size_t i = 3; i <= 5; ++i) relaties[i] = fam.Relatie(0, 0, {{"ManNr", "6"}});
  ASSERT_EQ(SchrijfHuwtab(6, relaties), -1);
  ASSERT_EQ(SchrijfKindtab(2, kinderen), -1);
}

// A continuation record holds part of another record and is no person or
// relation: a selection of every record exports it as part of its owner
// only, and the totals count the records written.
TEST_F(ExpGedcomTest, ContinuationRecordsAreExportedOnlyWithTheirOwners) {
  MetVervolgrecords();
  ASSERT_TRUE(PersoonMV77().AantalRecords() == 22 && RelatieMV77().AantalRecords() == 9);
  KiesTot(22, 9);
  draai({});
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kVoltooid, forms::vbInformation}}));
  const auto regels = records();
  std::set<std::string> gedefinieerd, verwezen;
  for (const std::string& r : regels) {
    const gedcom::GedcomRegel regel = gedcom::LeesGedcomRegel(r);
    if (!regel.xref.empty()) gedefinieerd.insert(regel.xref);
    if (regel.waarde.size() > 2 && regel.waarde.starts_with('@') && regel.waarde[1] != '@') {
      verwezen.insert(regel.waarde.substr(1, regel.waarde.size() - 2));
    }
  }
  EXPECT_FALSE(gedefinieerd.contains("I22") || gedefinieerd.contains("F9"));
  for (const std::string& xref : verwezen) EXPECT_TRUE(gedefinieerd.contains(xref)) << xref;

  std::vector<std::string> fams;
  for (const std::string& r : record("0 @I6@ INDI")) {
    if (r.starts_with("1 FAMS")) fams.push_back(r);
  }
  EXPECT_EQ(fams,
            (std::vector<std::string>{"1 FAMS @F3@", "1 FAMS @F4@", "1 FAMS @F6@", "1 FAMS @F7@", "1 FAMS @F8@"}));
  const auto gezin = record("0 @F2@ FAM");
  EXPECT_EQ(std::count_if(gezin.begin(), gezin.end(), [](const std::string& r) { return r.starts_with("1 CHIL"); }),
            16);
  const std::string tekst = log();
  EXPECT_NE(tekst.find("\r\nTotaal 20 Personen ge\xEB"
                       "xporteerd\r\nTotaal 7 Relaties ge\xEB"
                       "xporteerd\r\n"),
            std::string::npos)
      << tekst;
}

// A surname that ends in a comma once ended the program in the middle of
// the persons; the whole set is exported.
TEST_F(ExpGedcomTest, ASurnameEndingInACommaIsExportedWithTheWholeSet) {
  ZetPersoon(2, {{"Achternaam", "Spencer,"}});
  draai(KiesAlles());
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Druk in de volgende schermen steeds op VOEG TOE", forms::vbOKOnly},
                                               {kVoltooid, forms::vbInformation}}));
  const auto regels = records();
  ASSERT_FALSE(regels.empty());
  EXPECT_EQ(regels.back(), "0 TRLR");
  EXPECT_EQ(record("0 @I2@ INDI").at(1), "1 NAME Jan /Spencer,/");
  EXPECT_EQ(std::count_if(regels.begin(), regels.end(), [](const std::string& r) { return r.starts_with("0 @F"); }),
            RelatieMV77().AantalRecords() - 1);
}

// An export window whose writing of the records fails with an exception, as
// a fault in a record writer would.
class BrekendeExport : public ExpVenster {
 public:
  BrekendeExport() : ExpVenster("BrekendeExport", "Breek") {
    Start.Click = [this] { Exporteer({uit}, log, Start); };
  }
  forms::CommandButton Start{*this, "Start", {1200, 5880, 1455, 375}, "&Start"};
  std::string uit, log;

 protected:
  void Schrijf(Uitvoer& bestanden, ExpVerslag& logboek) override {
    bestanden[0]->Regel("0 HEAD");
    logboek.Regel("bezig");
    throw std::out_of_range("basic_string::substr");
  }
};

// The half-written output is dropped and the run reported as failed, with
// the log as far as it got; the file of that name stays as it was, and the
// window stays with its selection.
TEST_F(ExpGedcomTest, AFaultWhileWritingEndsTheRunAsAFailure) {
  dir.write("UIT.GED", "oud\r\n");
  BrekendeExport& venster = forms::get<BrekendeExport>();
  venster.uit = dir / "UIT.GED";
  venster.log = logPad();
  bool open = true;
  backend.Queue({Click("Start"), Answer(forms::vbOK), Answer(forms::vbOK),
                 Check("the viewer", [] { EXPECT_EQ(ActiveWindow().Caption(), "Exporteren - Resultaat"); }),
                 Click("BackButton"),
                 Check("the export window",
                       [&] {
                         EXPECT_EQ(ActiveWindow().Name(), "BrekendeExport");
                         open = files::FreeFile() != 5;
                       }),
                 Click("BackButton")});
  venster.Show(forms::vbModal);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Geen gegevens geselecteerd", forms::vbExclamation},
                                               {"Exporteren afgebroken: basic_string::substr", forms::vbCritical}}));
  EXPECT_FALSE(open) << "the output and the log are closed";
  EXPECT_EQ(dir.read("UIT.GED"), "oud\r\n");
  EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
  const auto regels = exporttest::Regels(log());
  ASSERT_EQ(regels.size(), 3u);
  EXPECT_EQ(regels[1], "bezig");
  EXPECT_EQ(regels[2], "Exporteren afgebroken: basic_string::substr");
}

TEST_F(ExpGedcomTest, NamesThatMayNotBeWrittenAreRefused) {
  dir.write("DATA/PROEF/TEKST/GEDCOM.LOG", "oud");
  for (const std::string& naam : {std::string(" "), logPad(), dir / "MV77_INI.BAK", dir / "DATA/PROEF/PROEF.RLT"}) {
    SCOPED_TRACE(naam);
    ExpGedcom& venster = forms::get<ExpGedcom>();
    venster.Bestandsnaam.SetText(naam);
    backend.AnswerMessage(forms::vbOK);
    venster.OKButton.Press();
    const auto getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].second, forms::vbExclamation);
    EXPECT_TRUE(forms::isLoaded<ExpGedcom>());
  }
  EXPECT_EQ(log(), "oud");
}

// What the set holds, by content: record numbers and place numbers may
// differ after an import, names and texts may not.
struct Inhoud {
  std::vector<std::string> personen, relaties, opmerkingen;
  std::vector<std::string> plaatsen;
};

std::string Plaats(int16_t code) { return PlaatsMV77().Naam(code); }

// A person's relations or a relation's children, with those of its
// continuation record.
template <size_t N>
std::string Lijst(const std::array<int16_t, N>& tabel) {
  std::string lijst;
  for (size_t i = 1; i < N; ++i) lijst += rt::CStr(tabel[i]) + ",";
  return lijst;
}

Inhoud LeesInhoud() {
  Inhoud inhoud;
  OpmMV77 opm;
  // The import joins the lines of a note into one text, as GEDCOM means
  // them; a remark is compared as that text. A line break in a remark is a
  // line of its own in the file, and a tab a blank: both come back as one.
  const auto tekst = [](std::string regels) {
    std::replace(regels.begin(), regels.end(), '\t', ' ');
    std::string eenRegel;
    for (char c : OpEenRegel(regels)) {
      if (c != ' ' || (!eenRegel.empty() && !eenRegel.ends_with(' '))) eenRegel += c;
    }
    return rt::RTrim(eenRegel);
  };
  // Every remark of the category in the owner's chain: line 1 to 10 of the
  // k-th remark are numbers 10 (k - 1) + 1 to 10 k, as far as the remark
  // class finds a record for them.
  const auto opmerkingen = [&](int16_t code, int16_t eerste, int16_t rubriek) {
    std::vector<std::string> teksten;
    for (int k = 0;; ++k) {
      std::string regels;
      int16_t regel = 1;
      for (; regel <= 10; ++regel) {
        const auto nummer = static_cast<int16_t>(10 * k + regel);
        int16_t record = 0, vorige = 0;
        opm.OpmRecordNr(code, eerste, rubriek, nummer, record, vorige, 0);
        if (record <= 0) break;
        regels += " " + opm.OpmerkingTekst(code, eerste, rubriek, nummer, 0);
      }
      if (regel == 1) return teksten;
      teksten.push_back(tekst(regels));
    }
  };
  PersoonMV77 p;
  Huwtab huwtab{};
  for (int16_t nr = 2; nr <= p.AantalRecords(); ++nr) {
    if (!p.Lees(nr) || p.IsVolgRecord()) continue;
    inhoud.personen.push_back(rt::CStr(nr) + " " + p.VoorNaamTrue() + "/" + p.AchterNaamTrue() + "/" + p.Geslacht() +
                              " geb " + p.GebCorr() + p.GebDatum10() + " " + Plaats(p.GebPlaatsNr()) + " doop " +
                              p.DoopDatum10() + " " + Plaats(p.DoopPlaatsNr()) + " " + p.Religie() + " ovl " +
                              p.OvlCorr() + p.OvlDatum10() + " " + Plaats(p.OvlPlaatsNr()) + " begr " +
                              p.BegrDatum10() + " " + Plaats(p.BegrPlaatsNr()) + " crem " + rt::CStr(p.BegrCrem()) +
                              " " + p.beroep() + " ouders " + rt::CStr(p.RelNrOuders()) + " rel " +
                              Lijst(PersoonMV77().VulHuwtab(nr, huwtab) ? huwtab : Huwtab{}));
    for (int16_t rubriek : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096}) {
      for (const std::string& t : opmerkingen(p.OpmCode(), p.OpmRecord(), rubriek)) {
        inhoud.opmerkingen.push_back("P" + rt::CStr(nr) + " " + rt::CStr(rubriek) + " " + t);
      }
    }
  }
  RelatieMV77 r;
  for (int16_t nr = 2; nr <= r.AantalRecords(); ++nr) {
    if (!r.Lees(nr) || r.IsVolgRecord()) continue;
    Kindtab kindtab{};
    const std::string kinderen = Lijst(RelatieMV77().VulKindtab(nr, kindtab) ? kindtab : Kindtab{});
    inhoud.relaties.push_back(rt::CStr(nr) + " " + rt::CStr(r.ManNr()) + "x" + rt::CStr(r.VrouwNr()) + " otr " +
                              r.OtrDatum10() + " " + Plaats(r.OtrPlaatsNr()) + " " + rt::CStr(r.HuwSwPs()) + " whuw " +
                              r.HuwCorr() + r.WetHuwDatum10() + " " + Plaats(r.WetHuwPlaatsNr()) + " " + r.HuwSoort() +
                              " khuw " + rt::CStr(r.KHuwSch()) + " " + r.KHuwDatum10() + " " +
                              Plaats(r.KHuwPlaatsNr()) + " " + r.Religie() + " kind " + kinderen);
    for (int16_t rubriek : {-1, -2, -4, -8, -16, -32, -64, -128, -256}) {
      for (const std::string& t : opmerkingen(r.OpmCode(), r.OpmRecord(), rubriek)) {
        inhoud.opmerkingen.push_back("R" + rt::CStr(nr) + " " + rt::CStr(rubriek) + " " + t);
      }
    }
  }
  PlaatsMV77 plaats;
  for (int16_t nr = 2; nr <= plaats.AantalRecords(); ++nr) inhoud.plaatsen.push_back(plaats.Naam(nr));
  std::sort(inhoud.plaatsen.begin(), inhoud.plaatsen.end());
  return inhoud;
}

// The set of the round trip: the export set with prefixed surnames, remarks
// with line breaks, accented places and persons and relations that continue
// in a continuation record, and with what the exports once lost or garbled:
// two remarks on one field, a remark of two pages, an empty line in a
// remark, remarks on the surname and on the birth, baptism and death dates
// (also of a person without names), the three relation remarks that have no line of their own in
// GEDCOM or none always, letters that the record files hold as two
// characters, the caret, tilde, bar, slash, degree sign and a tab in text, a
// divorce without date, a capitalised prefix. Left out is what one side does
// not carry by design: a baptism or burial place under a birth or death
// between two dates (not exported, as it would read as the birth's or
// death's), and a cremation and a union without a date (the import takes no
// CREM, and a MARC only with its date).
void RondreisSet() {
  ZetPersoon(2, {{"Voornaam", "Jan/Johannes"}});
  ZetPersoon(3, {{"Achternaam", "De Hiemois"}});
  ZetPersoon(4, {{"DoopPlaats", "0"}});
  ZetPersoon(5, {{"BegrCrem", "1"}});
  ZetPersoon(6, {{"BegrPlaats", "0"}, {"BegrCrem", "1"}, {"Beroep", "timmerman/smid"}});
  ZetPersoon(7, {{"Achternaam",
                  "Plantagen\xCA"
                  "t"}});
  ZetRelatie(2, {{"OpmRecord", "0"}, {"OpmCode", "0"}});
  ZetRelatie(3, {{"WHuwDatum", "  -  -1985"}});
  ZetRelatie(4, {{"HuwSwPs", "2"}});
  ZetRelatie(5, {{"KHuwDatum", "  -  -    "}, {"KHuwPlaats", "0"}});
  MetVervolgrecords();
  exportset::Opmerking(3, 0, 4096, {"Eerste\r\nTweede", "Derde\r\n", "Vierde"});
  std::vector<std::string> bladzijde;
  for (int i = 1; i <= 10; ++i) bladzijde.push_back("Regel " + rt::CStr(i) + " van de eerste bladzijde");
  exportset::Opmerking(3, 0, 4096, bladzijde);
  exportset::Opmerking(3, 0, 4096, {"De tweede bladzijde"});
  exportset::Opmerking(2, 0, 2048, {"Ook hoefsmid"});
  // The remarks that are notes of the name and of the events.
  exportset::Opmerking(3, 0, 1, {"Ook Smid gespeld"});
  exportset::Opmerking(5, 0, 1, {"Naam onbekend"});
  exportset::Opmerking(2, 0, 8, {"Volgens de doopakte"});
  exportset::Opmerking(2, 0, 32, {"In de Oude Kerk", "door ds. Bakker"});
  exportset::Opmerking(3, 0, 256, {"Overleden in het ziekenhuis"});
  exportset::Opmerking(7, 0, 256, {"Datum uit de krant"});
  exportset::Opmerking(5, 0, 4096, {"Een", "", "Drie"});
  exportset::Opmerking(6, 0, 4096,
                       {"a ~ b ^ c | d", "https://example.org/a/b", "een\ttab",
                        "\xB0 1850 in \xC2"
                        "ge"});
  for (auto [rubriek, regel] :
       {std::pair<int16_t, const char*>{-256, "Algemeen"}, {-16, "Soort"}, {-128, "Gezindte"}}) {
    exportset::Opmerking(0, 2, rubriek, {regel});
  }
  PlaatsMV77 plaats;
  for (const auto& [nr, naam] : {std::pair<int16_t, const char*>{2, "Besan\xE7on"}, {4, "S\xE3o Paulo"}}) {
    ASSERT_TRUE(plaats.Lees(nr));
    plaats.Zet("Plaatsnaam", naam);
    ASSERT_TRUE(plaats.Schrijf(nr));
  }
  KiesTot(22, 9);
}

// The file read back by the import into an empty set gives the same
// persons, relations, places and remarks, and a log that says nothing was
// left out.
TEST_F(ExpGedcomTest, TheImportReadsTheExportBack) {
  RondreisSet();
  const Inhoud voor = LeesInhoud();
  draai({});
  meldingen();

  files::CloseAll();
  for (const char* f : {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}) std::filesystem::remove(dir / f);
  proef::OpenLegeSet();
  gedcom::GedcomVoortgang stil;
  const gedcom::GedcomUitkomst uitkomst = gedcom::ImporteerGedcom(dir / "UIT.GED", stil);
  EXPECT_EQ(uitkomst.soort, gedcom::GedcomUitkomst::Soort::Voltooid);
  EXPECT_EQ(dir.read("DATA/PROEF/TEKST/GEDCOM.LOG"), "Importeren voltooid\r\n");
  meldingen();
  const Inhoud na = LeesInhoud();
  EXPECT_EQ(na.personen, voor.personen);
  EXPECT_EQ(na.relaties, voor.relaties);
  EXPECT_EQ(na.opmerkingen, voor.opmerkingen);
  EXPECT_EQ(na.plaatsen, voor.plaatsen);
}

// Every byte of the round trip set's export after the CHAR line is ANSEL.
TEST_F(ExpGedcomTest, EveryByteOfTheExportIsAnsel) {
  RondreisSet();
  draai({});
  meldingen();
  EXPECT_EQ(anseltest::EersteNietAnsel(dir / "UIT.GED"), "");
}

}  // namespace
