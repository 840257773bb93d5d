// The series export from its parameters to the files it leaves: the sender
// and series files and the log, compared with golden files.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContactTest.h"
#include "base/Hoofdmodule.h"
#include "contact_export/ContactBestanden.h"
#include "contact_export/ExpTRX.h"
#include "contact_export/ExpTRXParam.h"
#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/MsgBox.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Clock.h"
#include "support/Bevestiger.h"
#include "support/GoldenText.h"
#include "support/Vervangen.h"

namespace {

using headless::Click;
using headless::Key;
using headless::Type;
using testsupport::ContactTest;
using testsupport::Melding;
using testsupport::TRXCodeNaam;
using testsupport::TRXPlaats;

class ExpTRXTest : public ContactTest {
 protected:
  void SetUp() override {
    ContactTest::SetUp();
    rt::FixClock({2026, 3, 4, 5, 6, 7});
    IniClass ini;
    ini.IniZet("Gebruiker", "Lidnr", "1234567");
    ini.IniZet("Gebruiker", "Naam", "Jansen");
    ini.IniZet("Gebruiker", "Voornaam", "Pieternella Johanna");
    ini.IniZet("Gebruiker", "Geslacht", "V");
    ini.IniZet("Gebruiker", "Adres", "Dorpsstraat 1");
    ini.IniZet("Gebruiker", "Postcode", "1234 AB");
    ini.IniZet("Gebruiker", "Plaats", "Delft");
    ini.IniZet("Gebruiker", "Land", "Nederland");
    ini.IniZet("INTERNET", "Email", "p.jansen@example.org");
    ini.IniZet("Systeem", "OpslaanVelden", "N");
    ini.IniZet("TRX", "MaxGat", "50");
    ini.IniZet("TRX", "MaxJaartal", "1900");
    ini.IniZet("Namenfile", "Voor1", "van,de");
    ini.IniZet("Namenfile", "Voor2", "der");

    schrijfPlaatsen(
        {TRXPlaats("Delft", "ZH", "NL"), TRXPlaats("Gravenhage, 's-", "ZH", "NL"), TRXPlaats("Gent", "", "B")});
    schrijfProvincies({TRXCodeNaam("ZH", "Zuid-Holland")});
    schrijfLanden({TRXCodeNaam("NL", "Nederland"), TRXCodeNaam("B", "Belgie")});
  }
  void TearDown() override {
    rt::UseSystemClock();
    ContactTest::TearDown();
  }

  // The menu item: the parameters, then the export when they were accepted.
  void exporteer(std::vector<headless::Step> stappen) {
    backend.Queue(std::move(stappen));
    HM().PersNr = -1;
    forms::get<ExpTRXParam>().Show(forms::vbModal);
    if (HM().PersNr != -1) forms::get<ExpTRX>().Show(forms::vbModal);
    EXPECT_TRUE(backend.AllStepsDone()) << backend.CurrentStep();
  }

  std::string tekst(const std::string& naam) { return dir.read("DATA/TEST/TEKST/" + naam); }

  // A family over three places, one of which the service does not know.
  void vulSet() {
    std::string delft = std::to_string(plaats("Delft", "ZH"));
    std::string haag = std::to_string(plaats("Den Haag", "ZH"));
    std::string nergens = std::to_string(plaats("Nergenshuizen", "UT"));
    persoon({{"Achternaam", "van der Berg"}, {"GebPlaats", delft}, {"GebDatum", "  -  -1800"}});
    persoon({{"Achternaam", "van der Berg"}, {"GebPlaats", delft}, {"GebDatum", "  -  -1830"}});
    persoon({{"Achternaam", "Jans(s)en"},
             {"GebPlaats", haag},
             {"GebDatum", "  -  -1850"},
             {"OvlPlaats", haag},
             {"OvlDatum", "  -  -1950"}});
    persoon({{"Achternaam", "Bakker"}, {"GebPlaats", nergens}, {"GebDatum", "  -  -1820"}});
    persoon({{"Achternaam", "Vos{x}"}, {"GebPlaats", delft}, {"GebDatum", "  -  -1820"}});
  }
};

TEST_F(ExpTRXTest, AWholeRunWritesTheSenderAndSeriesFilesAndItsLog) {
  vulSet();
  // An earlier pair, which the new one replaces: nothing of the old sender
  // file, set aside meanwhile, is left beside the new pair.
  dir.write("DATA/TEST/TEKST/CONTACT.INZ", "oud");
  dir.write("DATA/TEST/TEKST/CONTACT.FAM", "oud");
  std::string nergens = "Nergenshuizen,UT,\ris niet een juiste combinatie voor de Contactdienst\rCorrigeren ?";
  antwoord(forms::vbOK);   // Vos{x} is skipped
  antwoord(forms::vbYes);  // Den Haag is 's-Gravenhage
  antwoord(forms::vbNo);   // Nergenshuizen is not corrected ...
  antwoord(forms::vbNo);   // ... nor exported
  antwoord(forms::vbOK);   // Export voltooid
  exporteer({Click("StartExportButton"), Click("BackButton")});

  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 5u);
  EXPECT_EQ(getoond[2], (Melding{nergens, forms::vbYesNoCancel + forms::vbExclamation}));
  EXPECT_EQ(getoond[4], (Melding{"Export voltooid", forms::vbInformation}));
  testsupport::ExpectGoldenText(tekst("CONTACT.INZ"), "contact_export/golden/CONTACT.INZ");
  testsupport::ExpectGoldenText(tekst("CONTACT.FAM"), "contact_export/golden/CONTACT.FAM");
  std::string log = tekst("TRX.LOG");
  std::string eerste = "Log-file: " + dir.path() + "/DATA/TEST/TEKST/TRX.LOG\r\n";
  ASSERT_EQ(log.substr(0, eerste.size()), eerste);
  // The log names the files by their full paths, which lie in the test's own directory.
  std::string rest = log.substr(eerste.size());
  for (size_t p; (p = rest.find(dir.path())) != std::string::npos;) rest.replace(p, dir.path().size(), "<map>");
  testsupport::ExpectGoldenText(rest, "contact_export/golden/TRX.LOG");
  EXPECT_EQ(HM().TekstFile, dir.path() + "/DATA/TEST/TEKST/TRX.LOG");
  EXPECT_EQ(InzenderRegel().size(), 152u);
  EXPECT_TRUE(testsupport::Achtergelaten(dir / "DATA/TEST/TEKST").empty());
  EXPECT_FALSE(forms::isLoaded<ExpTRX>());
}

// A run that fails before its log is written leaves no earlier run's log
// that ends "Export voltooid"; a run that finds nothing to send, and one
// refused its log, leave it.
TEST_F(ExpTRXTest, RunsThatEndEarlyWriteNothing) {
  vulSet();
  dir.write("DATA/TEST/TEKST/CONTACT.INZ", "oud");
  const std::string eerderLog = "Start export (20260101000000)\r\nExport voltooid\r\n";
  dir.write("DATA/TEST/TEKST/TRX.LOG", eerderLog);
  // Cancel in the place question stops the run.
  antwoord(forms::vbOK);
  antwoord(forms::vbYes);
  antwoord(forms::vbCancel);
  antwoord(forms::vbOK);
  exporteer({Click("StartExportButton")});
  EXPECT_EQ(meldingen().back(),
            (Melding{"Verwerking afgebroken.\rGeen uitvoerbestanden aangemaakt.", forms::vbExclamation}));
  EXPECT_EQ(tekst("CONTACT.INZ"), "oud");
  EXPECT_FALSE(files::Exists(dir / "DATA/TEST/TEKST/TRX.LOG"));

  // A log the run may not open is the user's to keep.
  dir.write("DATA/TEST/TEKST/TRX.LOG", eerderLog);
  files::faults::FailOnFile("TRX.LOG", files::faults::Op::Open, files::kPermissionDenied);
  for (int knop : {forms::vbOK, forms::vbYes, forms::vbNo, forms::vbNo, forms::vbOK}) antwoord(knop);
  exporteer({Click("StartExportButton")});
  files::faults::Clear();
  EXPECT_EQ(meldingen().back().first.rfind("Kan " + dir.path() + "/DATA/TEST/TEKST/TRX.LOG niet openen", 0), 0u);
  EXPECT_EQ(tekst("TRX.LOG"), eerderLog);
  EXPECT_EQ(tekst("CONTACT.INZ"), "oud");

  // No series left after the selection.
  IniClass().IniZet("TRX", "MaxJaartal", "1800");
  IniClass().IniZet("TRX", "AantalPersonen", "5");
  antwoord(forms::vbOK);
  antwoord(forms::vbYes);
  antwoord(forms::vbNo);
  antwoord(forms::vbNo);
  antwoord(forms::vbOK);
  exporteer({Click("StartExportButton")});
  EXPECT_EQ(meldingen().back(), (Melding{"Geen reeksen gevonden.", forms::vbInformation}));
  EXPECT_EQ(tekst("CONTACT.INZ"), "oud");
  EXPECT_EQ(tekst("TRX.LOG"), eerderLog);

  // A missing place table ends the run after its message.
  files::Kill(dir / "TRXDATA/TRXPLT!!.DBF");
  antwoord(forms::vbOK);
  exporteer({Click("StartExportButton")});
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Kan TRX-plaatsenbestand " + (dir / "TRXDATA") + "/TRXPLT!!.DBF niet openen", forms::vbCritical}}));
  EXPECT_EQ(tekst("CONTACT.INZ"), "oud");
  EXPECT_FALSE(files::Exists(dir / "DATA/TEST/TEKST/TRX.LOG"));
}

// A person file without even its administration record holds no series; a
// count that cannot be read says nothing of the file: the run breaks off.
TEST_F(ExpTRXTest, APersonFileWithoutRecordsHasNoSeriesAndAnUnreadableCountBreaksOff) {
  vulSet();
  struct Case {
    const char* name;
    bool leeg;  // else every read of the person file fails
    Melding laatste;
  } cases[] = {
      {"read error", false, {"Verwerking afgebroken.\rGeen uitvoerbestanden aangemaakt.", forms::vbExclamation}},
      {"no bytes", true, {"Geen reeksen gevonden.", forms::vbInformation}},
  };
  for (const Case& c : cases) {
    if (c.leeg) {
      files::Close(1);
      dir.write(kPrs, "");
      ASSERT_TRUE(files::OpenRandom(1, kPrs, 128).ok());
    } else {
      files::faults::FailOnFile(kPrs, files::faults::Op::Read, files::kDeviceIoError);
    }
    antwoord(forms::vbOK);
    antwoord(forms::vbOK);
    exporteer({Click("StartExportButton")});
    files::faults::Clear();
    const std::vector<Melding> getoond = meldingen();
    ASSERT_EQ(getoond.size(), 2u) << c.name;
    EXPECT_EQ(getoond[0].first.rfind("Fout bij het lezen van het Administratierecord van het Persoonsbestand\r", 0), 0u)
        << c.name;
    EXPECT_EQ(getoond[1], c.laatste) << c.name;
    EXPECT_FALSE(files::Exists(dir / "DATA/TEST/TEKST/CONTACT.INZ")) << c.name;
  }
}

TEST_F(ExpTRXTest, ASeriesFileThatCannotBeWrittenKeepsTheOldFiles) {
  vulSet();
  dir.write("DATA/TEST/TEKST/CONTACT.INZ", "oud");
  // The user's own, with a name of the form the run gives its files.
  const std::string eigen = "CONTACT.FAM.EIGEN1.TMP";
  files::MkDir(dir / ("DATA/TEST/TEKST/" + eigen));
  files::faults::FailOnFile(testsupport::Gestaged("CONTACT.FAM"), files::faults::Op::Open, files::kPermissionDenied);
  for (int knop : {forms::vbOK, forms::vbYes, forms::vbNo, forms::vbNo, forms::vbOK}) antwoord(knop);
  exporteer({Click("StartExportButton"), Click("BackButton")});
  files::faults::Clear();
  EXPECT_EQ(meldingen().back(),
            (Melding{"Fout: Kan uitvoerbestand voor reeksen " + dir.path() + "/DATA/TEST/TEKST/CONTACT.FAM niet openen",
                     forms::vbCritical}));
  EXPECT_EQ(tekst("CONTACT.INZ"), "oud");
  EXPECT_TRUE(files::IsDirectory(dir / ("DATA/TEST/TEKST/" + eigen)));
  EXPECT_EQ(testsupport::Achtergelaten(dir / "DATA/TEST/TEKST"), std::vector<std::string>{eigen});
  std::string log = tekst("TRX.LOG");
  EXPECT_NE(log.find("Start export (20260304050607)\r\nGeen uitvoerbestanden aangemaakt.\r\n"), std::string::npos)
      << log;
}

// The sender and series files are only ever the old pair or the new one:
// whatever fails on the way to the new pair (either file taking its name,
// the log) is reported with the system's description, and the old pair
// stays; the run does not say "Export voltooid".
TEST_F(ExpTRXTest, TheNewFilesReplaceTheOldPairWholeOrNotAtAll) {
  using files::faults::Op;
  vulSet();
  const std::string tekstDir = dir.path() + "/DATA/TEST/TEKST/";
  const struct {
    const char* bestand;
    Op op;
    std::string melding;
  } gevallen[] = {
      {"CONTACT.INZ", Op::Write, "Fout: Kan uitvoerbestand " + tekstDir + "CONTACT.INZ niet aanmaken\rSchijf vol"},
      {"CONTACT.FAM", Op::Write, "Fout: Kan uitvoerbestand " + tekstDir + "CONTACT.FAM niet aanmaken\rSchijf vol"},
      {"TRX.LOG", Op::Write, "Fout bij het schrijven van " + tekstDir + "TRX.LOG\rSchijf vol"},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(std::string(geval.bestand) + (geval.op == Op::Read ? " read" : " write"));
    dir.write("DATA/TEST/TEKST/CONTACT.INZ", "oude inzender\r\n");
    dir.write("DATA/TEST/TEKST/CONTACT.FAM", "oude reeksen\r\n");
    files::faults::FailOnFile(geval.bestand, geval.op, geval.op == Op::Read ? files::kDeviceIoError : files::kDiskFull);
    for (int knop : {forms::vbOK, forms::vbYes, forms::vbNo, forms::vbNo, forms::vbOK}) antwoord(knop);
    exporteer({Click("StartExportButton"), Click("BackButton")});
    files::faults::Clear();

    EXPECT_EQ(meldingen().back(), (Melding{geval.melding, forms::vbCritical}));
    EXPECT_EQ(tekst("CONTACT.INZ"), "oude inzender\r\n");
    EXPECT_EQ(tekst("CONTACT.FAM"), "oude reeksen\r\n");
    EXPECT_TRUE(testsupport::Achtergelaten(tekstDir).empty());
    EXPECT_EQ(tekst("TRX.LOG").find("Export voltooid"), std::string::npos);
  }
}

// A file of the run that the system does not let it remove (here the
// earlier sender file, set aside while the pair took its place) is named to
// the user, and the run does not end with a plain "Export voltooid"; the
// new pair is in place.
TEST_F(ExpTRXTest, AFileTheRunCannotRemoveIsNamed) {
  vulSet();
  const std::string tekstDir = dir.path() + "/DATA/TEST/TEKST";
  dir.write("DATA/TEST/TEKST/CONTACT.INZ", "oude inzender\r\n");
  dir.write("DATA/TEST/TEKST/CONTACT.FAM", "oude reeksen\r\n");
  // A removal is a write of the folder.
  files::faults::FailOnFile("DATA/TEST/TEKST", files::faults::Op::Write, files::kDeviceIoError);
  for (int knop : {forms::vbOK, forms::vbYes, forms::vbNo, forms::vbNo, forms::vbOK}) antwoord(knop);
  exporteer({Click("StartExportButton"), Click("BackButton")});
  files::faults::Clear();
  const std::vector<std::string> over = testsupport::Achtergelaten(tekstDir);
  ASSERT_EQ(over.size(), 1u);
  EXPECT_TRUE(over[0].starts_with("CONTACT.INZ.") && over[0].ends_with(".OUD")) << over[0];
  EXPECT_EQ(tekst(over[0]), "oude inzender\r\n");
  EXPECT_EQ(meldingen().back(),
            (Melding{"Export voltooid\rKan " + tekstDir + "/" + over[0] + " niet verwijderen", forms::vbCritical}));
  testsupport::ExpectGoldenText(tekst("CONTACT.INZ"), "contact_export/golden/CONTACT.INZ");
  testsupport::ExpectGoldenText(tekst("CONTACT.FAM"), "contact_export/golden/CONTACT.FAM");
}

// A place that cannot be read has no name to match or to send: after the
// read's message the run stops as for a person it cannot read, and writes
// nothing.
TEST_F(ExpTRXTest, APlaceThatCannotBeReadStopsTheRun) {
  vulSet();
  dir.write("DATA/TEST/TEKST/CONTACT.INZ", "oud");
  files::faults::FailOnFile(".PLT", files::faults::Op::Read, files::kDeviceIoError);
  antwoord(forms::vbOK, 3);  // Vos{x} is skipped; the read's message; the stop
  exporteer({Click("StartExportButton")});
  files::faults::Clear();
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 3u);
  EXPECT_EQ(getoond[1].second, forms::vbCritical);
  EXPECT_EQ(getoond[1].first.rfind("Fout bij het lezen van Plaatsrecord ", 0), 0u) << getoond[1].first;
  EXPECT_EQ(getoond[2], (Melding{"Verwerking afgebroken.\rGeen uitvoerbestanden aangemaakt.", forms::vbExclamation}));
  EXPECT_EQ(tekst("CONTACT.INZ"), "oud");
  EXPECT_FALSE(files::Exists(dir / "DATA/TEST/TEKST/CONTACT.FAM"));
  EXPECT_FALSE(files::Exists(dir / "DATA/TEST/TEKST/TRX.LOG"));
}

// A person or place that cannot be read would be missing from series sent
// as whole: the run stops before it writes anything and never says "Export
// voltooid".
TEST_F(ExpTRXTest, ARecordThatCannotBeReadStopsTheRunBeforeAnythingIsWritten) {
  vulSet();
  for (const char* bestand : {".PRS", ".PLT"}) {
    SCOPED_TRACE(bestand);
    dir.write("DATA/TEST/TEKST/CONTACT.INZ", "oud");
    testsupport::Bevestiger gebruiker;
    forms::SetBackend(&gebruiker);
    files::faults::FailOnFile(bestand, files::faults::Op::Read, files::kDeviceIoError);
    HM().PersNr = 0;
    forms::get<ExpTRX>().Show(forms::vbModal);
    files::faults::Clear();
    forms::UnloadAll();
    forms::SetBackend(&backend);
    const auto& getoond = gebruiker.meldingen;
    EXPECT_EQ(std::count(getoond.begin(), getoond.end(), "Export voltooid"), 0);
    ASSERT_FALSE(getoond.empty());
    EXPECT_EQ(getoond.back(), "Verwerking afgebroken.\rGeen uitvoerbestanden aangemaakt.");
    EXPECT_EQ(tekst("CONTACT.INZ"), "oud");
    EXPECT_FALSE(files::Exists(dir / "DATA/TEST/TEKST/CONTACT.FAM"));
    EXPECT_FALSE(files::Exists(dir / "DATA/TEST/TEKST/TRX.LOG"));
  }
}

TEST_F(ExpTRXTest, ParametersShownCheckedAndStored) {
  IniClass ini;
  ini.IniZet("TRX", "MaxGat", "");
  ini.IniZet("TRX", "MaxJaartal", "");
  ini.IniZet("Gebruiker", "Geslacht", "");
  ini.IniZet("Systeem", "OpslaanVelden", "J");
  forms::Unload(forms::get<ExpTRXParam>());
  ExpTRXParam& param = forms::get<ExpTRXParam>();
  EXPECT_EQ(param.MinAantalPersonen.Text(), "1");
  EXPECT_EQ(param.MinAantalJaren.Text(), "0");
  EXPECT_EQ(param.MaxGatJaren.Text(), "50");
  EXPECT_EQ(param.MaxJaartal.Text(), "1900");
  EXPECT_EQ(param.OokCorrectiesBox.ListIndex(), 0);
  EXPECT_EQ(param.OokMoedersWoonplaatsBox.ListIndex(), 1);
  EXPECT_EQ(param.PublicatieBox.ListIndex(), 2);
  EXPECT_EQ(param.GeslachtBox.ListIndex(), 2);
  forms::Unload(param);

  // Refusals keep the focus in their box; Start stores what was accepted,
  // "Vereniging e.d." as no sex at all.
  antwoord(forms::vbOK, 4);
  exporteer({Type("MinAantalPersonen", "0"), Key(forms::vbKeyTab), Type("MinAantalPersonen", "3"),
             Type("MaxJaartal", "1799"), Key(forms::vbKeyReturn), Type("MaxJaartal", "1850"), Type("EmailAdres", "@x"),
             Key(forms::vbKeyTab), Type("EmailAdres", "a@b"), Type("MaxGatJaren", ""), Key(forms::vbKeyBack),
             Click("StartExportButton")});
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Onjuist minimum aantal personen (1-99)", forms::vbExclamation},
                                               {"Jaartal (1800-2026)", forms::vbExclamation},
                                               {"Onjuist e-mail adres", forms::vbExclamation},
                                               {"Geen reeksen gevonden.", forms::vbInformation}}));
  const struct {
    const char* sectie;
    const char* sleutel;
    const char* waarde;
  } opgeslagen[] = {
      {"TRX", "AantalPersonen", "3"}, {"TRX", "MaxJaartal", "1850"}, {"TRX", "MaxGat", "0"},
      {"TRX", "MinJaren", "0"},       {"TRX", "MetCorrectie", "J"},  {"TRX", "GebPlaatsKind", "N"},
      {"TRX", "PublicatieMag", "2"},  {"Gebruiker", "Geslacht", ""}, {"INTERNET", "Email", "a@b"},
  };
  for (const auto& o : opgeslagen) EXPECT_EQ(ini.IniWaarde(o.sectie, o.sleutel), o.waarde) << o.sleutel;
  EXPECT_NE(dir.read("MORIVANT.INI").find("MaxJaartal=1850"), std::string::npos);

  // Escape leaves, even from a refused value, and no export runs.
  exporteer({Type("MinAantalPersonen", "0"), Key(forms::vbKeyEscape)});
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
