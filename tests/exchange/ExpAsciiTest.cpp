// The ASCII export: the lines of the export set against golden files, the
// field forms, the order of the selection, references to records outside
// it, remarks, and the failures of a run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/AsciiRegels.h"
#include "exchange/ExpAscii.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExportSet.h"
#include "exchange/ExportTest.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "support/GoldenText.h"
#include "support/ProefSet.h"
#include "support/Vervangen.h"

namespace {

using namespace headless;
using testsupport::Melding;

const std::string kVoltooid = "Exporteren voltooid";

class ExpAsciiTest : public exporttest::ExportTest {
 protected:
  std::string logPad() const { return tekstDir() + "/EXPORT.LOG"; }
  std::string lees(const char* naam) { return dir.read(naam); }

  // The run into P.TXT, R.TXT and O.TXT (or the names given) after the
  // given selection steps, up to the closing of the viewer, and of the
  // window when it stays; answers what the viewer showed.
  std::string draai(std::vector<Step> kiezen, int meldingen = 1, bool blijft = false,
                    const std::vector<std::string>& namen = {"P.TXT", "R.TXT", "O.TXT"}) {
    ExpAscii& venster = forms::get<ExpAscii>();
    for (int i = 0; i <= 2; ++i) venster.Bestandsnaam(i).SetText(dir / namen[i]);
    std::string getoond;
    kiezen.push_back(Click("StartExportButton"));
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
};

TEST(AsciiVelden, FieldsKeepTheirWidth) {
  EXPECT_EQ(AsciiNummer(7), "00007");
  EXPECT_EQ(AsciiNummer(12345), "12345");
  EXPECT_EQ(AsciiNummer(-2), "000-2");
  EXPECT_EQ(AsciiNummer(-64), "00-64");
  EXPECT_EQ(AsciiTekst("Jan", 5), "Jan  ");
  EXPECT_EQ(AsciiTekst("Johannes", 5), "Johan");
  EXPECT_EQ(AsciiDatum(0), "        ");
  EXPECT_EQ(AsciiDatum(18500315), "18500315");
  // A date without its year, or before the year 1000, is padded, so that
  // every later field keeps its place.
  EXPECT_EQ(AsciiDatum(315), "00000315");
  EXPECT_EQ(AsciiDatum(8000315), "08000315");
}

TEST_F(ExpAsciiTest, TheWholeSetAsLinesWithTheirRemarks) {
  EXPECT_EQ(draai(KiesAlles()), logPad());
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Druk in de volgende schermen steeds op VOEG TOE", forms::vbOKOnly},
                                               {kVoltooid, forms::vbInformation}}));
  EXPECT_FALSE(forms::isLoaded<ExpAscii>());
  testsupport::ExpectGoldenText(lees("P.TXT"), "exchange/golden/ascii_prs.txt");
  testsupport::ExpectGoldenText(lees("R.TXT"), "exchange/golden/ascii_rlt.txt");
  testsupport::ExpectGoldenText(lees("O.TXT"), "exchange/golden/ascii_opm.txt");
  testsupport::ExpectGoldenText(dir.read("DATA/PROEF/TEKST/EXPORT.LOG"), "exchange/golden/ascii.log");
  // Every person line is 291 characters and 5 for each relation.
  for (const std::string& regel : exporttest::Regels(lees("P.TXT"))) {
    EXPECT_EQ((regel.size() - 291) % 5, 0u) << regel;
  }
  for (const std::string& regel : exporttest::Regels(lees("R.TXT"))) EXPECT_EQ(regel.size(), 357u) << regel;
}

// One output named as another's staged file once was: each gets its own
// lines.
TEST_F(ExpAsciiTest, OutputsNamedLikeEachOthersStagedFileKeepTheirOwnLines) {
  dir.write("A", "eerder\r\n");
  dir.write("A.TMP", "eerder\r\n");
  draai(KiesAlles(), 1, false, {"A.TMP", "A", "O.TXT"});
  EXPECT_EQ(meldingen().back(), (Melding{kVoltooid, forms::vbInformation}));
  testsupport::ExpectGoldenText(lees("A.TMP"), "exchange/golden/ascii_prs.txt");
  testsupport::ExpectGoldenText(lees("A"), "exchange/golden/ascii_rlt.txt");
  EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
}

// Persons follow the order of the selection; a relation, partner or child
// outside the selection is left blank, a reference to no relation is 00000.
TEST_F(ExpAsciiTest, OnlySelectedRecordsAreReferredTo) {
  draai({Click("KiesPersButton"), Type("RecordNrPers(0)", "6"), Type("RecordNrPers(1)", "7"), Click("OKButton"),
         Click("KiesPersButton"), Type("RecordNrPers(0)", "2"), Type("RecordNrPers(1)", "3"), Click("OKButton"),
         Click("KiesRelButton"), Type("RecordNrRel(0)", "3"), Type("RecordNrRel(1)", "3"), Click("OKButton")});
  meldingen();
  const auto personen = exporttest::Regels(lees("P.TXT"));
  ASSERT_EQ(personen.size(), 4u);
  const std::vector<std::string> nummers = {"00006", "00007", "00002", "00003"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(personen[i].substr(0, 5), nummers[i]);
  // Piet: no parents, relations 3 (selected) and 4 (not).
  EXPECT_EQ(personen[0].substr(286),
            "00000"
            "00003"
            "     ");
  // Jan: relation 2 is not selected.
  EXPECT_EQ(personen[2].substr(286),
            "00000"
            "     ");
  const auto relaties = exporttest::Regels(lees("R.TXT"));
  ASSERT_EQ(relaties.size(), 1u);
  EXPECT_EQ(relaties[0].substr(0, 20),
            "00003"
            "00006"
            "00007"
            "     ");
  EXPECT_EQ(relaties[0].substr(198, 2), "1 ");
}

TEST_F(ExpAsciiTest, AnUnreadableOrContinuationEntryGivesAnEmptyLine) {
  // Person 8 is a continuation record, 9 lies past the file's end: both are
  // in the selection as a range may bring them.
  PersoonMV77 vervolg;
  ASSERT_TRUE(vervolg.Nieuw(8));
  vervolg.Zet("GebCorr", "Z");
  HM().PersNr = 8;
  ASSERT_TRUE(vervolg.Schrijf());
  ExpAscii& venster = forms::get<ExpAscii>();
  VoegReeksToe(GeselecteerdePersonen(), 7, 9);
  venster.AantalPersonen.SetText("3");
  draai({}, 1, true);
  // Only the record that is not there is missing; a continuation record is
  // not a person.
  const std::string onvolledig =
      "Exporteren onvolledig: 1 record niet ge\xEB"
      "xporteerd";
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{onvolledig + "\r3 Personen en 0 Relaties ge\xEB"
                                                             "xporteerd",
                                                forms::vbCritical}}));
  EXPECT_TRUE(dir.read("DATA/PROEF/TEKST/EXPORT.LOG")
                  .ends_with("\r\nLeesfout bij Persoonsrecord 9. Record niet ge\xEB"
                             "xporteerd.\r\nTotaal 3 "
                             "Personen ge\xEB"
                             "xporteerd\r\nTotaal 0 Relaties ge\xEB"
                             "xporteerd\r\nTotaal 0 "
                             "Bronnen ge\xEB"
                             "xpoteerd\r\n" +
                             onvolledig + "\r\n"));
  EXPECT_EQ(exporttest::Regels(lees("P.TXT")).size(), 3u);
  EXPECT_EQ(exporttest::Regels(lees("P.TXT"))[1], "");
  EXPECT_EQ(exporttest::Regels(lees("P.TXT"))[2], "");
  EXPECT_NE(dir.read("DATA/PROEF/TEKST/EXPORT.LOG")
                .find("Totaal 3 Personen ge\xEB"
                      "xporteerd\r\n"),
            std::string::npos);
}

// Enter in the remark editor stores a break (CR LF) inside a remark line.
// The remark file writes it as a blank, so that each remark line stays one
// line with its owner, category and number in front; a break where the line
// ends is that line's end, without a blank. A break in a field of the
// person line would end that line as well.
TEST_F(ExpAsciiTest, ALineBreakIsWrittenAsABlank) {
  struct Geval {
    const char* naam;
    std::vector<std::string> opmerking;  // the remark's lines as stored
    std::vector<std::string> regels;     // the lines of the remark file
  };
  const Geval gevallen[] = {
      {"in the middle", {"Eerste\r\nTweede", "Derde"}, {"000P70409600001Eerste Tweede", "000P70409600002Derde"}},
      {"at the end", {"Eerste\r\n", "Tweede"}, {"000P70409600001Eerste", "000P70409600002Tweede"}},
      {"at the start", {"Eerste", "\r\nTweede"}, {"000P70409600001Eerste", "000P70409600002Tweede"}},
      {"a lone LF and CR", {"Een\nTwee\rDrie"}, {"000P70409600001Een Twee Drie"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    exporttest::ZetPersoon(7, {{"Beroep", "smid\r\nboer"}, {"OpmRecord", "0"}, {"OpmCode", "0"}});
    exportset::Opmerking(7, 0, 4096, g.opmerking);
    ExpAscii& venster = forms::get<ExpAscii>();
    VoegReeksToe(GeselecteerdePersonen(), 7, 7);
    venster.AantalPersonen.SetText("1");
    draai({});
    meldingen();
    EXPECT_EQ(exporttest::Regels(lees("O.TXT")), g.regels);
    const auto personen = exporttest::Regels(lees("P.TXT"));
    ASSERT_EQ(personen.size(), 1u);
    EXPECT_EQ(personen[0].size(), 291u + 2 * 5);  // with her two relations
    EXPECT_EQ(personen[0].substr(256, 30), AsciiTekst("smid boer", 30));
  }
}

// Every remark of a field is in the remark file, each line with the number
// the remark class gives it: 1 to 10 for the first remark of the field, 11
// to 20 for the second, and so on. An empty line keeps its number and the
// lines after it follow; a line that begins as the text of a broken chain
// does is text. A relation's remarks on its kind of marriage, its
// denomination and the general one follow the fields they belong to, and
// the relation line keeps its width.
TEST_F(ExpAsciiTest, EveryRemarkOfAFieldWithItsLineNumbers) {
  std::vector<std::string> bladzijde, bladzijdeRegels;
  for (int i = 1; i <= 10; ++i) {
    bladzijde.push_back("Regel " + rt::CStr(i));
    bladzijdeRegels.push_back("000P702048" + AsciiNummer(i) + bladzijde.back());
  }
  bladzijdeRegels.push_back("000P70204800011Tweede bladzijde");
  bladzijdeRegels.push_back("000P70204800021Derde bladzijde");
  struct Geval {
    const char* naam;
    int16_t persoon, relatie;
    std::vector<std::pair<int16_t, std::vector<std::string>>> opmerkingen;  // in chain order
    std::vector<std::string> regels;                                        // the remark file
  };
  const Geval gevallen[] = {
      {"two remarks on the occupation",
       7,
       0,
       {{2048, {"Een", "Twee"}}, {2048, {"Drie"}}},
       {"000P70204800001Een", "000P70204800002Twee", "000P70204800011Drie"}},
      {"a page of ten lines and two pages after it",
       7,
       0,
       {{2048, bladzijde}, {2048, {"Tweede bladzijde"}}, {2048, {"Derde bladzijde"}}},
       bladzijdeRegels},
      {"another field's remark in between",
       7,
       0,
       {{4096, {"Een"}}, {2048, {"Smid"}}, {4096, {"Twee"}}},
       {"000P70409600001Een", "000P70409600011Twee", "000P70204800001Smid"}},
      {"an empty second line",
       7,
       0,
       {{4096, {"Een", "", "Drie"}}},
       {"000P70409600001Een", "000P70409600002", "000P70409600003Drie"}},
      {"a line that begins like a broken chain", 7, 0, {{4096, {">> Zie ook"}}}, {"000P70409600001>> Zie ook"}},
      {"the remarks of a relation",
       0,
       5,
       {{-256, {"Algemeen"}}, {-128, {"Gezindte"}}, {-64, {"Datum"}}, {-16, {"Soort"}}},
       {"000R500-1600001Soort", "000R500-6400001Datum", "000R50-12800001Gezindte", "000R50-25600001Algemeen"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    WisSelectie();
    ExpAscii& venster = forms::get<ExpAscii>();
    if (g.persoon != 0) {
      exporttest::ZetPersoon(g.persoon, {{"OpmRecord", "0"}, {"OpmCode", "0"}});
      VoegReeksToe(GeselecteerdePersonen(), g.persoon, g.persoon);
      venster.AantalPersonen.SetText("1");
    } else {
      VoegReeksToe(GeselecteerdeRelaties(), g.relatie, g.relatie);
      venster.AantalRelaties.SetText("1");
    }
    for (const auto& [rubriek, regels] : g.opmerkingen) exportset::Opmerking(g.persoon, g.relatie, rubriek, regels);
    draai({});
    meldingen();
    EXPECT_EQ(exporttest::Regels(lees("O.TXT")), g.regels);
    for (const std::string& regel : exporttest::Regels(lees("R.TXT"))) EXPECT_EQ(regel.size(), 357u);
    EXPECT_EQ(exporttest::Regels(dir.read("DATA/PROEF/TEKST/EXPORT.LOG")).size(), 5u);
  }
}

TEST_F(ExpAsciiTest, NothingSelectedStillWritesEmptyFilesAndTheLog) {
  draai({}, 2);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Geen gegevens geselecteerd", forms::vbExclamation},
                                               {kVoltooid, forms::vbInformation}}));
  for (const char* naam : {"P.TXT", "R.TXT", "O.TXT"}) EXPECT_EQ(lees(naam), "") << naam;
  EXPECT_EQ(exporttest::Regels(dir.read("DATA/PROEF/TEKST/EXPORT.LOG")),
            (std::vector<std::string>{"Start export (20261214090507)",
                                      "Totaal 0 Personen ge\xEB"
                                      "xporteerd",
                                      "Totaal 0 Relaties ge\xEB"
                                      "xporteerd",
                                      "Totaal 0 Bronnen ge\xEB"
                                      "xpoteerd",
                                      kVoltooid}));
}

// An empty name, a file of the program, the run's own log or one file named
// twice: refused before anything is written.
TEST_F(ExpAsciiTest, NamesThatMayNotBeWrittenAreRefused) {
  dir.write("O.TXT", "oud");
  dir.write("DATA/PROEF/TEKST/EXPORT.LOG", "oud");
  const std::vector<std::vector<std::string>> gevallen = {
      {dir / "P.TXT", " ", dir / "O.TXT"},
      {dir / "P.TXT", dir / "R.TXT", logPad()},
      {dir / "MORIVANT.INI", dir / "R.TXT", dir / "O.TXT"},
      {dir / "DATA/PROEF/PROEF.PRS", dir / "R.TXT", dir / "O.TXT"},
      {dir / "O.TXT", dir / "R.TXT", dir / "O.TXT"},
  };
  for (const auto& namen : gevallen) {
    SCOPED_TRACE(namen[0] + " " + namen[1] + " " + namen[2]);
    ExpAscii& venster = forms::get<ExpAscii>();
    for (int i = 0; i <= 2; ++i) venster.Bestandsnaam(i).SetText(namen[static_cast<size_t>(i)]);
    backend.AnswerMessage(forms::vbOK);
    venster.StartExportButton.Press();
    const auto getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].second, forms::vbExclamation);
    if (namen[1] == " ") {
      EXPECT_EQ(getoond[0].first, "Geen bestandsnaam opgegeven");
    }
    EXPECT_TRUE(forms::isLoaded<ExpAscii>());
    EXPECT_EQ(venster.PersonenGedaan.Text(), "");
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "P.TXT"));
  EXPECT_EQ(lees("O.TXT"), "oud");
  EXPECT_EQ(dir.read("DATA/PROEF/TEKST/EXPORT.LOG"), "oud");
}

// A failed write is reported, the log is shown as far as it was written and
// never claims success, and the window stays for another try. The three
// files keep what they held, whether the write failed while a file was
// written beside its name or while it took that name after the person file
// had taken its own.
TEST_F(ExpAsciiTest, AWriteFailureIsReportedAndTheWindowStays) {
  for (const std::string& bestand : {testsupport::Gestaged("R.TXT"), testsupport::Gestaged("O.TXT"),
                                     std::string("R.TXT"), std::string("O.TXT"), std::string("EXPORT.LOG")}) {
    SCOPED_TRACE(bestand);
    dir.write("P.TXT", "oud P\r\n");
    dir.write("O.TXT", "oud O\r\n");
    std::filesystem::remove(dir / "R.TXT");
    files::faults::FailOnFile(bestand, files::faults::Op::Write, files::kDiskFull);
    ExpAscii& venster = forms::get<ExpAscii>();
    const char* namen[] = {"P.TXT", "R.TXT", "O.TXT"};
    for (int i = 0; i <= 2; ++i) venster.Bestandsnaam(i).SetText(dir / namen[i]);
    std::string getoond;
    std::vector<Step> stappen = KiesAlles();
    for (const Step& stap : std::vector<Step>{
             Click("StartExportButton"), Answer(forms::vbOK), Check("the viewer", [&] { getoond = HM().TekstFile; }),
             Click("BackButton"), Check("the export window", [] { EXPECT_EQ(ActiveWindow().Name(), "ExpAscii"); }),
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
    EXPECT_EQ(dir.read("DATA/PROEF/TEKST/EXPORT.LOG").find(kVoltooid), std::string::npos);
    EXPECT_EQ(lees("P.TXT"), "oud P\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "R.TXT"));
    EXPECT_EQ(lees("O.TXT"), "oud O\r\n");
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
  }
}

// Files in a folder that takes no new file are written in place, last, and
// cannot be put back: when the group cannot be put in place whole, the
// file replaced by renaming gets its earlier file back and the message says
// of each file written in place what it holds now.
TEST_F(ExpAsciiTest, FilesWrittenInPlaceAreNamedForWhatTheyHoldWhenTheGroupIsPutBack) {
  // The run's log goes into the set's folder of root's.
  ::chmod(tekstDir().c_str(), 0777);
  testsupport::AlsGewoneGebruiker(dir.path(), [&] {
    std::filesystem::create_directory(dir / "VOL");
    dir.write("P.TXT", "oud P\r\n");
    for (const char* naam : {"VOL/R.TXT", "VOL/O.TXT"}) dir.write(naam, "oud\r\n");
    ::chmod((dir / "VOL").c_str(), 0555);
    // R.TXT is written whole; the write into O.TXT breaks off after its
    // bytes are written: their last step on the disk fails.
    files::faults::BeforeOnFile("VOL/O.TXT", files::faults::Op::Truncate, [] {
      files::faults::FailOnFile("VOL/O.TXT", files::faults::Op::Write, files::kDiskFull);
    });
    EXPECT_EQ(draai(KiesAlles(), 1, true, {"P.TXT", "VOL/R.TXT", "VOL/O.TXT"}), logPad());
    files::faults::Clear();
    EXPECT_EQ(
        meldingen().back(),
        (Melding{"Schrijffout: " + files::Description(files::kDiskFull) + "\rAl vervangen door deze export:\r" +
                     dir / "VOL/R.TXT" + " (het eerdere bestand is overschreven en kan niet worden teruggezet)\r" +
                     dir / "VOL/O.TXT" + " is onvolledig: het eerdere bestand is al overschreven",
                 forms::vbCritical}));
    EXPECT_EQ(lees("P.TXT"), "oud P\r\n");
    testsupport::ExpectGoldenText(lees("VOL/R.TXT"), "exchange/golden/ascii_rlt.txt");
    testsupport::ExpectGoldenText(lees("VOL/O.TXT"), "exchange/golden/ascii_opm.txt");
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
    EXPECT_TRUE(testsupport::Achtergelaten(dir / "VOL").empty());
  });
}

// A read that fails while "Kies Alles" fixes the person range leaves the
// persons out of the selection: the run then does not call itself done but
// says what went wrong and how many records it exported, and the window
// stays. Choosing the persons again, now readable, makes a whole run.
TEST_F(ExpAsciiTest, AFailedReadWhileKiesAllesFixesTheRangeIsNotCalledDone) {
  const std::string onvolledig = "Exporteren onvolledig: het Persoonsbestand kon bij het kiezen niet worden gelezen";
  ExpAscii& venster = forms::get<ExpAscii>();
  const char* namen[] = {"P.TXT", "R.TXT", "O.TXT"};
  for (int i = 0; i <= 2; ++i) venster.Bestandsnaam(i).SetText(dir / namen[i]);
  std::string relaties;
  backend.Queue({Check("the person count's read fails",
                       [] { files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError); }),
                 Click("KiesAllesButton"), Answer(forms::vbOK), Answer(forms::vbOK), Click("OKButton"),
                 Click("OKButton"),
                 Check("the counters",
                       [&] {
                         EXPECT_EQ(venster.AantalPersonen.Text(), "0");
                         relaties = venster.AantalRelaties.Text();
                       }),
                 Click("StartExportButton"), Answer(forms::vbOK), Click("BackButton"),
                 Check("the export window and the log",
                       [&] {
                         EXPECT_EQ(ActiveWindow().Name(), "ExpAscii");
                         EXPECT_TRUE(lees("DATA/PROEF/TEKST/EXPORT.LOG").ends_with("\r\n" + onvolledig + "\r\n"));
                         EXPECT_EQ(lees("P.TXT"), "");
                       }),
                 Click("KiesPersButton"), Click("OKButton"), Click("StartExportButton"), Answer(forms::vbOK),
                 Click("BackButton")});
  venster.Show(forms::vbModal);

  const auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 4u);
  EXPECT_EQ(getoond[1].second, forms::vbCritical);
  EXPECT_EQ(getoond[1].first.rfind("Fout bij het lezen van het Administratierecord van het Persoonsbestand", 0), 0u);
  EXPECT_EQ(getoond[2], (Melding{onvolledig + "\r0 Personen en " + relaties + " Relaties ge\xEB" + "xporteerd",
                                 forms::vbCritical}));
  EXPECT_EQ(getoond[3], (Melding{kVoltooid, forms::vbInformation}));
  EXPECT_FALSE(forms::isLoaded<ExpAscii>());
}

// An output that cannot be created ends the run before its log is opened:
// no log is shown, and the earlier one is gone rather than pass for it.
TEST_F(ExpAsciiTest, AnOutputThatCannotBeCreatedShowsNorLeavesAnOlderLog) {
  dir.write("DATA/PROEF/TEKST/EXPORT.LOG", "oud\r\n");
  ExpAscii& venster = forms::get<ExpAscii>();
  venster.Bestandsnaam(0).SetText(dir / "GEEN/P.TXT");
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  venster.StartExportButton.Press();
  const auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[0].first, "Geen gegevens geselecteerd");
  EXPECT_TRUE(getoond[1].first.rfind("Schrijffout: ", 0) == 0 || getoond[1].first == "Bestand niet gevonden");
  EXPECT_FALSE(std::filesystem::exists(logPad()));
  EXPECT_TRUE(forms::isLoaded<ExpAscii>());
}

}  // namespace
