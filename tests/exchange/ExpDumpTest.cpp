// The record dumps over the small data set: the lines and logs against
// golden files, unreadable records, empty files, refused names and write
// failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpDumpPers.h"
#include "exchange/ExpDumpPlts.h"
#include "exchange/ExpDumpRel.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "settings/IniClass.h"
#include "support/Familie.h"
#include "support/GoldenText.h"
#include "support/ProefSetFixture.h"
#include "support/Vervangen.h"

namespace {

using namespace headless;
using testsupport::Melding;

const std::string kVoltooid = "Exporteren voltooid";

struct Dump {
  const char* naam;  // of the golden files
  ExpDump& (*venster)();
  int bestand;  // the record file's number
  const char* leegMelding;
  const char* leesfout;
  int16_t laatste;  // its last record number, after the additions below
};

template <class T>
ExpDump& Venster() {
  return forms::get<T>();
}

const std::vector<Dump> kDumps = {
    {"pers", &Venster<ExpDumpPers>, 1, "Geen export mogelijk: dit is een leeg bestand",
     "Leesfout bij Persoonsrecord 3. Record niet ge\xEB"
     "xporteerd.",
     25},
    {"rel", &Venster<ExpDumpRel>, 2, "Geen Relaties aanwezig",
     "Leesfout bij Relatierecord 3. Record niet ge\xEB"
     "xporteerd.",
     6},
    {"opm", &Venster<ExpDumpOpm>, 3, "Er zijn geen Opmerkingen aanwezig",
     "Leesfout bij Opmerkingenrecord 3. Record niet ge\xEB"
     "xporteerd.",
     3},
    {"plts", &Venster<ExpDumpPlts>, 4, "Er zijn geen Plaatsen aanwezig",
     "Leesfout bij Plaatsrecord 3. Record niet ge\xEB"
     "xporteerd.",
     4},
};

// The settings of a set PROEF whose text directory lies in the program
// directory.
void SetInstellingen(const testsupport::TempDir& dir) {
  dir.write("MORIVANT.INI", "[Systeem]\r\nData=" + dir.path() + "/DATA\r\nSet=PROEF\r\n");
  IniClass().IniLees();
  std::filesystem::create_directories(IniClass().TekstDir());
}

class ExpDumpTest : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    SetInstellingen(dir);
    rt::FixClock({2026, 12, 14, 9, 5, 7});
    HM().GezNamen[1] = "RK Rooms-Katholiek";
    HM().GezNamen[2] = "BS Burgerlijk";
    // What the small set lacks: dates known in part, places with their
    // offsets, a burial place without a date, a cremation, religions, and a
    // relation with every event.
    proef::VoegPersoonToe({{"Voornaam", "Lodewijk"},
                           {"Achternaam", "van Dam"},
                           {"Geslacht", "M"},
                           {"Beroep", "smid"},
                           {"GebCorr", "A"},
                           {"GebDatum", "  -  -1850"},
                           {"GebPlaats", "10002"},
                           {"DoopDatum", "05-03-1850"},
                           {"DoopPlaats", "3"},
                           {"DoopReligie", "RK"},
                           {"OvlCorr", "V"},
                           {"OvlDatum", "  -11-1920"},
                           {"BegrPlaats", "4"}});
    proef::VoegPersoonToe({{"Voornaam", "Elisabeth"},
                           {"Achternaam", "Mol"},
                           {"Geslacht", "V"},
                           {"BegrDatum", "02-01-1960"},
                           {"BegrPlaats", "20003"},
                           {"BegrCrem", "1"},
                           {"OpmRecord", "2"},
                           {"OpmCode", "16"}});
    RelatieMV77 rel;
    ASSERT_TRUE(rel.Nieuw(6));
    for (const auto& [veld, waarde] : std::vector<std::pair<std::string, std::string>>{{"ManNr", "24"},
                                                                                       {"VrouwNr", "25"},
                                                                                       {"OtrDatum", "01-04-1880"},
                                                                                       {"OtrPlaats", "10002"},
                                                                                       {"HuwSwPs", "1"},
                                                                                       {"HuwCorr", "C"},
                                                                                       {"HuwSoort", "BS"},
                                                                                       {"WHuwDatum", "  -05-1880"},
                                                                                       {"WHuwPlaats", "2"},
                                                                                       {"Religie", "RK"},
                                                                                       {"KHuwSch", "1"},
                                                                                       {"KHuwDatum", "03-06-1881"},
                                                                                       {"KHuwPlaats", "3"},
                                                                                       {"Kind1", "12"},
                                                                                       {"OpmRecord", "3"},
                                                                                       {"OpmCode", "-2"}}) {
      rel.Zet(veld, waarde);
    }
    HM().RelNr = 6;
    ASSERT_TRUE(rel.Schrijf());
  }
  void TearDown() override {
    rt::UseSystemClock();
    EXPECT_TRUE(backend.AllStepsDone());
    ProefSetTest::TearDown();
  }

  static std::string logPad() { return IniClass().TekstDir() + "/UITDRAAI.LOG"; }

  // Runs the dump into UIT.TXT as a user does, up to the closing of the
  // viewer, and of the window when it stays; answers what the viewer showed.
  std::string draai(const Dump& dump, bool blijft = false) {
    ExpDump& venster = dump.venster();
    venster.Bestandsnaam.SetText(dir / "UIT.TXT");
    std::string getoond;
    backend.AnswerMessage(forms::vbOK);
    backend.Queue({Click("OKButton"),
                   Check("the viewer",
                         [&] {
                           EXPECT_EQ(ActiveWindow().Caption(), "Exporteren - Resultaat");
                           getoond = HM().TekstFile;
                         }),
                   Click("BackButton")});
    if (blijft) backend.Queue({Click("BackButton")});
    venster.Show(forms::vbModal);
    return getoond;
  }
};

TEST_F(ExpDumpTest, EachDumpWritesEveryRecordAndDescribesItsColumns) {
  for (const Dump& dump : kDumps) {
    SCOPED_TRACE(dump.naam);
    EXPECT_EQ(draai(dump), logPad());
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{kVoltooid, forms::vbInformation}}));
    EXPECT_FALSE(forms::isLoaded<ExpDumpPers>() || forms::isLoaded<ExpDumpRel>() || forms::isLoaded<ExpDumpOpm>() ||
                 forms::isLoaded<ExpDumpPlts>());
    testsupport::ExpectGoldenText(dir.read("UIT.TXT"), std::string("exchange/golden/dump_") + dump.naam + ".txt");
    std::string log = dir.read("DATA/PROEF/TEKST/UITDRAAI.LOG");
    // The file's name varies with the test's directory.
    const std::string naam = dir / "UIT.TXT";
    log.replace(log.find(naam), naam.size(), "UIT.TXT");
    testsupport::ExpectGoldenText(log, std::string("exchange/golden/dump_") + dump.naam + ".log");
  }
}

// The lines of a file, each without its CR LF.
std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> regels;
  for (size_t begin = 0, eind; (eind = tekst.find("\r\n", begin)) != std::string::npos; begin = eind + 2) {
    regels.push_back(tekst.substr(begin, eind - begin));
  }
  return regels;
}

TEST_F(ExpDumpTest, AnUnreadableRecordIsLoggedAndLeftOut) {
  for (const Dump& dump : kDumps) {
    SCOPED_TRACE(dump.naam);
    int16_t laatste = dump.laatste;
    // The remark file gets a record after the gap, so that its count of
    // records in use still matches.
    const bool opmerkingen = dump.bestand == 3;
    if (opmerkingen) {
      ASSERT_TRUE(OpmMV77().Nieuw(++laatste));
    }
    // Record 3 as a gap that the file system filled.
    const std::vector<char> nullen(128, '\0');
    ASSERT_TRUE(files::Put(dump.bestand, 3, nullen.data()).ok());
    draai(dump, true);
    // The run is not called done: it says it left one record out.
    const auto getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].first.rfind("Exporteren onvolledig: 1 record niet ge\xEB"
                                     "xporteerd\rTotaal ",
                                     0),
              0u);
    const std::vector<std::string> uit = Regels(dir.read("UIT.TXT"));
    const std::string log = dir.read("DATA/PROEF/TEKST/UITDRAAI.LOG");
    EXPECT_NE(log.find(std::string(dump.leesfout) + "\r\n"), std::string::npos) << log;
    ASSERT_GE(uit.size(), 2u);
    EXPECT_EQ(uit[0].substr(0, 2), "2\t");
    // The relation dump ends the line it had begun with the number; the
    // others write none. The total counts whole records only.
    const bool relatie = dump.bestand == 2;
    EXPECT_EQ(uit[1].substr(0, 2), relatie ? "3\t" : "4\t");
    if (relatie) {
      EXPECT_EQ(uit[1], "3\t");
    }
    EXPECT_EQ(uit.size(), static_cast<size_t>(laatste - 1 - (relatie ? 0 : 1)));
    EXPECT_NE(log.find("Totaal " + rt::CStr(laatste - 2) + " "), std::string::npos) << log;
  }
}

// A break inside a text (Enter in the remark editor stores CR LF inside a
// remark line; a shared file may hold a lone CR or LF) is written as a
// blank, so that each record stays one line of TAB-ended columns; one where
// a remark line ends ends the remark's line there, and adds no blank.
TEST_F(ExpDumpTest, ALineBreakInATextIsWrittenAsABlank) {
  struct Geval {
    const Dump& dump;
    std::function<void()> schrijf;  // the record with the break, as the last one
    size_t kolom;                   // the text's column, the number being 0
    const char* tekst;
  };
  const auto persoon = [] {
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(25));
    p.Zet("Beroep", "smid\r\nboer\n");
    HM().PersNr = 25;
    ASSERT_TRUE(p.Schrijf());
  };
  const auto opmerking = [] { testsupport::Familie().LosseOpmerking(25, 16, "Een\r\nTwee\rDrie\r\n"); };
  const auto plaats = [] {
    PlaatsMV77 p;
    ASSERT_TRUE(p.Nieuw(5));
    p.Zet("Plaatsnaam", "Den\r\nHaag");
    ASSERT_TRUE(p.Schrijf(5));
  };
  // Blanks at the start of a line are text only after a break in the line
  // before it: a first line's go.
  const auto ingesprongen = [] {
    testsupport::Familie().LosseOpmerking(25, 16, "-");
    OpmMV77 opm;
    HM().OpmNr = opm.AantalRecords();
    ASSERT_TRUE(opm.Lees());
    opm.Zet("OpmTekst", "  Een\r\n  Twee");
    ASSERT_TRUE(opm.Schrijf());
  };
  const Geval gevallen[] = {
      {kDumps[0], persoon, 4, "smid boer "},
      {kDumps[2], opmerking, 6, "Een Twee Drie"},
      {kDumps[2], ingesprongen, 6, "Een   Twee"},
      {kDumps[3], plaats, 2, "Den Haag"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.dump.naam);
    g.schrijf();
    draai(g.dump);
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{kVoltooid, forms::vbInformation}}));
    const std::vector<std::string> uit = Regels(dir.read("UIT.TXT"));
    ASSERT_FALSE(uit.empty());
    for (const std::string& regel : uit) EXPECT_TRUE(regel.ends_with('\t')) << regel;
    std::vector<std::string> kolommen;
    for (size_t begin = 0, tab; (tab = uit.back().find('\t', begin)) != std::string::npos; begin = tab + 1) {
      kolommen.push_back(uit.back().substr(begin, tab - begin));
    }
    ASSERT_GT(kolommen.size(), g.kolom);
    EXPECT_EQ(kolommen[g.kolom], g.tekst);
  }
}

TEST_F(ExpDumpTest, AFileWithoutDataRecordsIsNotDumped) {
  files::CloseAll();
  std::filesystem::remove_all(dir.path() + "/PROEF.PRS");
  for (const char* f : {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}) std::filesystem::remove(dir / f);
  proef::OpenLegeSet();
  for (const Dump& dump : kDumps) {
    SCOPED_TRACE(dump.naam);
    backend.AnswerMessage(forms::vbOK);
    dump.venster().Show(forms::vbModal);
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{dump.leegMelding, forms::vbExclamation}}));
    EXPECT_FALSE(std::filesystem::exists(logPad()));
  }
}

// A count that cannot be read is not an empty file, and a dump of no
// records because of it is not a whole one: the run says so with its total,
// shows the log, leaves the file of that name as it was, and the window
// stays.
TEST_F(ExpDumpTest, ACountThatCannotBeReadIsNeitherEmptyNorDone) {
  auto leesfout = [] { files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError); };
  leesfout();
  backend.AnswerMessage(forms::vbOK);
  forms::get<ExpDumpPers>().Show(forms::vbModal);
  auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].first.rfind("Fout bij het lezen van het Administratierecord van het Persoonsbestand", 0), 0u);

  ExpDump& venster = forms::get<ExpDumpPers>();
  venster.Bestandsnaam.SetText(dir / "UIT.TXT");
  dir.write("UIT.TXT", "oud\r\n");
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  backend.Queue({Check("the count's read fails", leesfout), Click("OKButton"), Click("BackButton"),
                 Check("the dump window", [] { EXPECT_EQ(ActiveWindow().Name(), "ExpDumpPers"); }),
                 Click("BackButton")});
  venster.Show(forms::vbModal);
  getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[1], (Melding{"Exporteren onvolledig: het aantal records kon niet worden gelezen\rTotaal 0 "
                                 "Personen ge\xEB"
                                 "xpoteerd",
                                 forms::vbCritical}));
  EXPECT_TRUE(dir.read("DATA/PROEF/TEKST/UITDRAAI.LOG")
                  .ends_with("\r\nExporteren onvolledig: het aantal records kon niet worden gelezen\r\n"));
  // Nothing was read, so the dump of an earlier run stays.
  EXPECT_EQ(dir.read("UIT.TXT"), "oud\r\n");
  EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
}

TEST_F(ExpDumpTest, NamesThatMayNotBeWrittenAreRefused) {
  const std::string logInhoud = "oud\r\n";
  dir.write("DATA/PROEF/TEKST/UITDRAAI.LOG", logInhoud);
  const std::string ini = dir.read("MORIVANT.INI");
  for (const std::string& naam : {std::string("  "), logPad(), dir / "MORIVANT.INI"}) {
    SCOPED_TRACE(naam);
    ExpDump& venster = forms::get<ExpDumpPers>();
    venster.Bestandsnaam.SetText(naam);
    backend.AnswerMessage(forms::vbOK);
    venster.OKButton.Press();
    const auto getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].second, forms::vbExclamation);
    if (naam == "  ") {
      EXPECT_EQ(getoond[0].first, "Geen bestandsnaam opgegeven");
    }
    EXPECT_TRUE(forms::isLoaded<ExpDumpPers>());
    EXPECT_EQ(venster.Teller.Text(), "");
  }
  EXPECT_EQ(dir.read("DATA/PROEF/TEKST/UITDRAAI.LOG"), logInhoud);
  EXPECT_EQ(dir.read("MORIVANT.INI"), ini);
}

// A failed write is reported, the log is shown as far as it was written and
// never claims success, and the window stays for another try.
// The dump file of that name stays as it was.
TEST_F(ExpDumpTest, AWriteFailureIsReportedAndTheWindowStays) {
  for (const std::string& bestand :
       {testsupport::Gestaged("UIT.TXT"), std::string("UIT.TXT"), std::string("UITDRAAI.LOG")}) {
    SCOPED_TRACE(bestand);
    dir.write("UIT.TXT", "oud\r\n");
    files::faults::FailOnFile(bestand, files::faults::Op::Write, files::kDiskFull);
    ExpDump& venster = forms::get<ExpDumpPers>();
    venster.Bestandsnaam.SetText(dir / "UIT.TXT");
    backend.AnswerMessage(forms::vbOK);
    std::string getoond;
    backend.Queue({Click("OKButton"), Check("the viewer", [&] { getoond = HM().TekstFile; }), Click("BackButton"),
                   Check("the dump window", [] { EXPECT_EQ(ActiveWindow().Name(), "ExpDumpPers"); }),
                   Click("BackButton")});
    venster.Show(forms::vbModal);
    files::faults::Clear();
    EXPECT_EQ(meldingen(),
              (std::vector<Melding>{{"Schrijffout: " + files::Description(files::kDiskFull), forms::vbCritical}}));
    EXPECT_EQ(getoond, logPad());
    EXPECT_EQ(dir.read("DATA/PROEF/TEKST/UITDRAAI.LOG").find(kVoltooid), std::string::npos);
    EXPECT_EQ(dir.read("UIT.TXT"), "oud\r\n");
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
  }
}

// A run that ends before its log is opened shows no log, and leaves no
// earlier run's log under its name to pass for its own; a log refused to
// the run (the user protected it) stays as it is.
TEST_F(ExpDumpTest, ARunWithoutALogShowsNorLeavesAnOlderOne) {
  struct Geval {
    const char* uit;    // the dump's name, in the program directory
    bool logGeweigerd;  // the log's open is refused
  };
  for (const Geval& geval : {Geval{"GEEN/UIT.TXT", false}, Geval{"UIT.TXT", true}}) {
    SCOPED_TRACE(geval.uit);
    dir.write("DATA/PROEF/TEKST/UITDRAAI.LOG", "oud\r\n");
    if (geval.logGeweigerd) {
      files::faults::FailOnFile("UITDRAAI.LOG", files::faults::Op::Open, files::kPermissionDenied);
    }
    HM().TekstFile = "";
    ExpDump& venster = forms::get<ExpDumpPers>();
    venster.Bestandsnaam.SetText(dir / geval.uit);
    backend.AnswerMessage(forms::vbOK);
    venster.OKButton.Press();
    files::faults::Clear();
    const auto getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_TRUE(getoond[0].first.rfind("Schrijffout: ", 0) == 0 || getoond[0].first == "Bestand niet gevonden");
    EXPECT_EQ(HM().TekstFile, "") << "no viewer";
    if (geval.logGeweigerd) {
      EXPECT_EQ(dir.read("DATA/PROEF/TEKST/UITDRAAI.LOG"), "oud\r\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(logPad()));
    }
    EXPECT_TRUE(forms::isLoaded<ExpDumpPers>());
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
  }
}

// The place dump with a hook at every record it reads, for what no failing
// file makes: a fault in the program, or a failure that starts once the
// records are written.
class HaperendeDump : public ExpDumpPlts {
 public:
  std::function<void(int16_t)> bijRecord;

 protected:
  bool Kolommen(int16_t r, std::vector<std::string>& k) override {
    bijRecord(r);
    return ExpDumpPlts::Kolommen(r, k);
  }
};

// A fault while the records are written ends the run as a failure: what it
// wrote is dropped, the file of that name stays, the log says why it
// stopped; a log whose closing lines fail after the dump took its name says
// that the one file was made.
TEST_F(ExpDumpTest, AFaultOrALateLogFailureIsToldAsSuch) {
  const struct {
    const char* wat;
    std::function<void(int16_t)> bijRecord;
    std::string melding;
    bool vervangen;
  } gevallen[] = {
      {"a fault",
       [](int16_t r) {
         if (r == 3) throw std::out_of_range("basic_string::substr");
       },
       "Exporteren afgebroken: basic_string::substr", false},
      {"the log's closing lines",
       [](int16_t r) {
         if (r == 4) files::faults::FailOnFile("UITDRAAI.LOG", files::faults::Op::Write, files::kDiskFull);
       },
       "Schrijffout: Schijf vol\rHet exportbestand is wel aangemaakt.", true},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    dir.write("UIT.TXT", "oud\r\n");
    HaperendeDump& venster = forms::get<HaperendeDump>();
    venster.bijRecord = geval.bijRecord;
    venster.Bestandsnaam.SetText(dir / "UIT.TXT");
    backend.Queue({Click("OKButton"), Answer(forms::vbOK),
                   Check("the viewer", [] { EXPECT_EQ(ActiveWindow().Caption(), "Exporteren - Resultaat"); }),
                   Click("BackButton"),
                   Check("the dump window", [] { EXPECT_EQ(ActiveWindow().Name(), "ExpDumpPlts"); }),
                   Click("BackButton")});
    venster.Show(forms::vbModal);
    files::faults::Clear();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{geval.melding, forms::vbCritical}}));
    EXPECT_EQ(dir.read("UIT.TXT") == "oud\r\n", !geval.vervangen);
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
    const std::string log = dir.read("DATA/PROEF/TEKST/UITDRAAI.LOG");
    EXPECT_EQ(log.find(kVoltooid), std::string::npos);
    if (!geval.vervangen) {
      EXPECT_TRUE(log.ends_with("\r\n" + geval.melding + "\r\n")) << log;
    }
  }
}

}  // namespace
