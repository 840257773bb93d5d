// The four file checks over one deliberately damaged set: every finding of
// each check in its report, a report without findings, a file without data
// records, a report that cannot be written, and the run from the window.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "repair/ControleOpm.h"
#include "repair/ControlePlts.h"
#include "repair/ControleRel.h"
#include "support/Bevestiger.h"
#include "repair/ControlePrs.h"
#include "repair/OpmRegels.h"
#include "repair/PltsRegels.h"
#include "repair/PrsRegels.h"
#include "repair/RelRegels.h"
#include "support/GoldenText.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"
#include "viewer/ToonTekst.h"

namespace {

using namespace headless;
using Velden = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kRapport = "CTRL.TMP";

void Relatie(const Velden& velden) {
  RelatieMV77 relatie;
  auto nr = static_cast<int16_t>(relatie.AantalRecords() + 1);
  ASSERT_TRUE(relatie.Nieuw(nr));
  for (const auto& [veld, waarde] : velden) relatie.Zet(veld, waarde);
  HM().RelNr = nr;
  ASSERT_TRUE(relatie.Schrijf());
}

void Plaats(const std::string& naam, const std::string& prov) {
  PlaatsMV77 plaats;
  auto nr = static_cast<int16_t>(plaats.AantalRecords() + 1);
  ASSERT_TRUE(plaats.Nieuw(nr));
  plaats.Zet("Plaatsnaam", naam);
  plaats.Zet("Provcode", prov);
  ASSERT_TRUE(plaats.Schrijf(nr));
}

// A remark line as the file holds it.
std::string OpmRegel(int16_t rubriek, int16_t bijRecord, int16_t volgRegel, int16_t bijZelfde) {
  std::string record;
  for (int16_t getal : {rubriek, bijRecord, int16_t{0}, volgRegel, bijZelfde}) {
    record += static_cast<char>(getal & 0xFF);
    record += static_cast<char>((getal >> 8) & 0xFF);
  }
  record += "regel";
  record.resize(OpmMV77::kLengte, ' ');
  return record;
}

std::string Jaar(const char* jaar) { return std::string("00-00-") + jaar; }

// Persons 2 to 14, relations 2 to 7, places 2 to 9 and remark lines 2 to
// 8, damaged so that each check finds each of its faults once or more.
void BouwBeschadigdeSet() {
  proef::OpenLegeSet();
  using proef::VoegPersoonToe;
  VoegPersoonToe({{"GebDatum", "06-05-1900"},
                  {"DoopDatum", "05-05-1900"},
                  {"GebPlaats", "2"},
                  {"OpmRecord", "2"},
                  {"OpmCode", "1"}});  // 2
  VoegPersoonToe({{"GebDatum", Jaar("1900")},
                  {"DoopDatum", Jaar("1890")},
                  {"OvlDatum", Jaar("1880")},
                  {"BegrDatum", Jaar("1870")},
                  {"DoopPlaats", "20003"},
                  {"OvlPlaats", "10008"}});                                                     // 3
  VoegPersoonToe({{"GebDatum", Jaar("1800")}, {"BegrDatum", Jaar("1901")}});                    // 4
  VoegPersoonToe({{"GebDatum", Jaar("1900")}, {"Ouders", "2"}});                                // 5
  VoegPersoonToe({{"GebDatum", Jaar("1890")}});                                                 // 6
  VoegPersoonToe({{"GebDatum", Jaar("1905")}});                                                 // 7
  VoegPersoonToe({{"GebDatum", Jaar("1950")}, {"Ouders", "99"}});                               // 8
  VoegPersoonToe({{"Relatie1", "3"}});                                                          // 9
  VoegPersoonToe({{"GebCorr", "Z"}, {"GebDatum", Jaar("1900")}, {"DoopDatum", Jaar("1800")}});  // 10
  VoegPersoonToe({{"Relatie1", "3"}});                                                          // 11
  VoegPersoonToe({{"GebDatum", Jaar("1900")}, {"Ouders", "4"}});                                // 12
  VoegPersoonToe({{"GebDatum", Jaar("1910")}});                                                 // 13
  VoegPersoonToe({{"GebDatum", Jaar("1890")}});                                                 // 14

  Relatie({{"ManNr", "6"}, {"VrouwNr", "7"}});   // 2
  Relatie({{"ManNr", "11"}, {"VrouwNr", "7"}});  // 3
  Relatie(
      {{"ManNr", "13"}, {"VrouwNr", "14"}, {"Kind1", "12"}, {"WHuwDatum", Jaar("1905")}, {"KHuwPlaats", "9"}});  // 4
  Relatie({{"ManNr", "99"},
           {"VrouwNr", "98"},
           {"OtrDatum", Jaar("1920")},
           {"WHuwDatum", Jaar("1910")},
           {"KHuwDatum", Jaar("1900")},
           {"Kind1", "99"},
           {"Kind2", "5"}});                                                 // 5
  Relatie({{"ManNr", "8"}, {"VrouwNr", "12"}, {"OtrDatum", Jaar("1960")}});  // 6
  Relatie({{"VrouwNr", "8"}, {"WHuwDatum", Jaar("1940")}});                  // 7

  Plaats("Leiden", "ZH");  // 2
  Plaats("Leiden", "ZH");  // 3
  Plaats("Leiden", "");    // 4
  Plaats("", "");          // 5
  Plaats("", "");          // 6
  Plaats("leiden", "ZH");  // 7
  Plaats("Bergen", "NH");  // 8
  Plaats("Hoorn", "NH");   // 9

  const std::string regels[] = {
      OpmRegel(1, 2, 3, 0),   // 2: person 2's remark, line 1
      OpmRegel(1, 2, 0, 0),   // 3: line 2
      OpmRegel(1, 2, 0, 0),   // 4: claims person 2, not linked
      OpmRegel(0, 0, 0, 0),   // 5: free
      OpmRegel(-1, 3, 0, 0),  // 6: relation 3 has no remarks
      OpmRegel(2, 10, 0, 0),  // 7: a continuation record as owner
      OpmRegel(4, 99, 0, 0),  // 8: an owner past the end
  };
  long nr = 2;
  for (const std::string& regel : regels) ASSERT_TRUE(files::Put(3, nr++, regel.data()).ok());
  OpmMV77 opm;
  ASSERT_TRUE(opm.LeesAdmin());
  ASSERT_TRUE(opm.SchrijfAdm(8, 5, 6));
}

// The reports lie under repair/golden/ in the tests' source folder.
void ExpectRapport(const std::string& rapport, const std::string& naam) {
  testsupport::ExpectGoldenText(rapport, "repair/golden/" + naam);
}

class ControleTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    BouwBeschadigdeSet();
  }

  RapportResultaat Schrijf(const ControleSoort& soort, const std::vector<ControleOptie>& opties,
                           ControleRegels& regels) {
    gedaan.clear();
    return SchrijfControleRapport(kRapport, soort, opties, regels, [this](int n) { gedaan.push_back(n); });
  }

  std::vector<int> gedaan;
};

const ControleSoort kPrs{"Controle Persoonsbestand", "", "Er zijn geen persoonsrecords aanwezig", "Persoon ", true,
                         records::Bestand::Personen};
const ControleSoort kRel{"Controle Relatiebestand", "", "Er zijn geen relatierecords aanwezig", "Relatie ", true,
                         records::Bestand::Relaties};
const ControleSoort kPlts{"Controle Plaatsbestand",  "", "Er zijn geen plaatsrecords aanwezig", "Plaats ", true,
                          records::Bestand::Plaatsen};
const ControleSoort kOpm{"Controle Opmerkingenbestand", "", "", "Opmerking ", false, records::Bestand::Opmerkingen};

std::vector<ControleOptie> Opties(std::vector<const char*> teksten, bool aan) {
  std::vector<ControleOptie> opties;
  for (const char* tekst : teksten) opties.emplace_back(tekst, aan);
  return opties;
}

const std::vector<const char*> kPrsOpties = {
    "Verwijzing naar ouders: ", "Volgorde geboorte-doop-overlijden-begraven: ", "Leeftijd meer dan 100 jaar: ",
    "Leeftijd ouders bij geboorte: ", "Verwijzing naar relaties: "};

TEST_F(ControleTest, EachCheckReportsEveryFaultOfTheDamagedSet) {
  PrsRegels personen{PrsOpties{}};
  RelRegels relaties{RelOpties{}};
  PltsRegels plaatsen{PltsOpties{}};
  OpmRegels opmerkingen;
  struct Case {
    const char* golden;
    const ControleSoort& soort;
    std::vector<ControleOptie> opties;
    ControleRegels& regels;
    int records;
  } cases[] = {
      {"ctrl_prs.txt", kPrs, Opties(kPrsOpties, true), personen, 13},
      {"ctrl_rel.txt", kRel,
       Opties({"Verwijzing naar partners: ", "Volgorde otr-huw-khuw: ", "Verschil leeftijd partners meer dan 10 jaar: ",
               "Leeftijd partners bij huwelijk < 18 jaar: ", "Verwijzing naar kinderen: "},
              true),
       relaties, 6},
      {"ctrl_plts.txt", kPlts, Opties({"Test op dubbele plaatsnamen: ", "Test op ongebruikte plaatsnamen: "}, true),
       plaatsen, 8},
      {"ctrl_opm.txt", kOpm, {}, opmerkingen, 7},
  };
  for (auto& c : cases) {
    RapportResultaat resultaat = Schrijf(c.soort, c.opties, c.regels);
    EXPECT_EQ(resultaat.uitkomst, RapportUitkomst::Geschreven) << c.golden;
    ExpectRapport(dir.read(kRapport), c.golden);
    ASSERT_EQ(gedaan.size(), static_cast<size_t>(c.records)) << c.golden;
    EXPECT_EQ(gedaan.back(), c.records) << c.golden;
  }
  EXPECT_TRUE(backend.Messages().empty());
}

// Unticked options switch their rules off; a place without a name is
// reported whatever the options.
TEST_F(ControleTest, WithTheOptionsOffOnlyTheFixedRulesRun) {
  PrsOpties geenPrs{false, false, false, false, false};
  PrsRegels personen{geenPrs};
  ASSERT_EQ(Schrijf(kPrs, Opties(kPrsOpties, false), personen).uitkomst, RapportUitkomst::Geschreven);
  ExpectRapport(dir.read(kRapport), "ctrl_prs_uit.txt");

  PltsRegels plaatsen{PltsOpties{false, false}};
  ASSERT_EQ(Schrijf(kPlts, {}, plaatsen).uitkomst, RapportUitkomst::Geschreven);
  std::string rapport = dir.read(kRapport);
  EXPECT_NE(rapport.find("Plaats 5 heeft geen naam\r\nPlaats 6 heeft geen naam\r\n\r\n"), std::string::npos) << rapport;
  EXPECT_EQ(rapport.find("Leiden"), std::string::npos) << rapport;
}

// A file without data records, also one without any record at all, gives
// no report and is said to be empty; a count that cannot be read is told by
// its read error and is not taken for an empty file.
TEST_F(ControleTest, AFileWithoutDataRecordsGivesNoReport) {
  struct Case {
    const char* name;
    std::function<void()> maak;
    RapportUitkomst uitkomst;
  } cases[] = {
      {"read error",
       [this] {
         files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError);
         backend.AnswerMessage(forms::vbOK);
       },
       RapportUitkomst::Onleesbaar},
      {"administration record only",
       [] {
         files::CloseAll();
         proef::OpenLegeSet();
       },
       RapportUitkomst::GeenRecords},
      {"no bytes",
       [this] {
         files::CloseAll();
         proef::OpenLegeSet();
         files::Close(1);
         dir.write("PROEF.PRS", "");
         ASSERT_TRUE(files::OpenRandom(1, "PROEF.PRS", PersoonMV77::kLengte).ok());
         backend.AnswerMessage(forms::vbOK);
       },
       RapportUitkomst::GeenRecords},
  };
  for (const Case& c : cases) {
    c.maak();
    PrsRegels personen{PrsOpties{}};
    EXPECT_EQ(Schrijf(kPrs, Opties(kPrsOpties, true), personen).uitkomst, c.uitkomst) << c.name;
    EXPECT_TRUE(gedaan.empty()) << c.name;
  }
}

TEST_F(ControleTest, TheWindowShowsTheReportAndClosesWithTheViewer) {
  backend.Queue({Click("OKButton"),
                 Check("the report in the viewer",
                       [] {
                         EXPECT_EQ(headless::ActiveWindow().Caption(), "Controle Plaatsbestand");
                         EXPECT_EQ(HM().TekstFile.substr(HM().TekstFile.size() - 12), "CTRLPLTS.TMP");
                       }),
                 Click("BackButton")});
  forms::get<ControlePlts>().Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<ControlePlts>());
  EXPECT_TRUE(backend.AllStepsDone());
}

// A report cut short by a write error must not be taken for a clean one.
TEST_F(ControleTest, AReportThatCannotBeWrittenStopsWithAWriteError) {
  files::faults::FailOnFile("CTRL_PRS.TMP", files::faults::Op::Write, 61);
  backend.Queue({Click("OKButton"), Answer(forms::vbOK)});
  forms::get<ControlePrs>().Show(forms::vbModal);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text.rfind("Schrijffout: ", 0), 0u) << backend.Messages()[0].text;
  EXPECT_EQ(backend.Messages()[0].style, 16);
  EXPECT_FALSE(forms::isLoaded<ControlePrs>());
  EXPECT_FALSE(forms::isLoaded<ToonTekst>());
}

// The temporary directory is a setting, so a report's fixed name there may
// be a link to a record file: the check refuses it instead of writing
// through it.
TEST_F(ControleTest, AReportNeverWritesThroughALinkToARecordFile) {
  const std::string personen = dir.read("PROEF.PRS");
  std::filesystem::create_symlink(dir / "PROEF.PRS", dir / "CTRL_PRS.TMP");
  backend.Queue({Click("OKButton"), Answer(forms::vbOK)});
  forms::get<ControlePrs>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(), (std::vector<testsupport::Melding>{{"Het bestand CTRL_PRS.TMP is een bestand van het "
                                                             "programma zelf en wordt niet overschreven.\rKies een "
                                                             "andere naam.",
                                                             forms::vbExclamation}}));
  EXPECT_FALSE(forms::isLoaded<ControlePrs>());
  EXPECT_EQ(dir.read("PROEF.PRS"), personen);
}

// Person 2's remarks run in a circle (the second one leads back to the
// first): the walk still finds every line of the circle, and ends for a
// line that is not on it instead of going round for ever.
TEST_F(ControleTest, ARemarkChainThatRunsInACircleEnds) {
  const std::string circel[] = {OpmRegel(1, 2, 3, 9), OpmRegel(1, 2, 0, 0)};  // 2 and 3: the first remark
  ASSERT_TRUE(files::Put(3, 2, circel[0].data()).ok());
  ASSERT_TRUE(files::Put(3, 3, circel[1].data()).ok());
  ASSERT_TRUE(files::Put(3, 9, OpmRegel(1, 2, 0, 2).data()).ok());  // the second, back to the first
  OpmMV77 opm;
  ASSERT_TRUE(opm.LeesAdmin());
  ASSERT_TRUE(opm.SchrijfAdm(9, 10, 7));
  for (int16_t regel : {2, 3, 9}) EXPECT_TRUE(ControleerOpmVerwijzing('P', 2, 1, regel)) << regel;
  EXPECT_FALSE(ControleerOpmVerwijzing('P', 2, 1, 4));
  EXPECT_TRUE(backend.Messages().empty());
}

// On a failing disk a check tells the first read error only and reads on;
// its report ends with how many records it could not read. One unreadable
// record leaves the other records' findings as they were; with the disk gone
// from that record on, the report holds no finding of records it never read.
TEST_F(ControleTest, ACheckOnAFailingDiskShowsOneReadErrorAndCountsTheRecordsItCouldNotRead) {
  struct Check {
    std::function<forms::CommandButton&()> start;
    const char* record;  // in the read error's message
    const char* woord;   // that begins the record's findings
    int eerste;          // the read of record 2, the first data record, after those of the count
    int onleesbaar;      // the records a run cannot read with the disk gone from there
  };
  const Check checks[] = {
      {[]() -> forms::CommandButton& { return forms::get<ControlePrs>().OKButton; }, "Persoonsrecord", "Persoon ", 3,
       13},
      {[]() -> forms::CommandButton& { return forms::get<ControleRel>().OKButton; }, "Relatierecord", "Relatie ", 3, 6},
      {[]() -> forms::CommandButton& { return forms::get<ControlePlts>().OKButton; }, "Plaatsrecord", "Plaats ", 3,
       10},  // with the counts of the persons and relations
      {[]() -> forms::CommandButton& { return forms::get<ControleOpm>().OKButton; }, "Opmrecord", "Opmerking ", 2,
       7},  // the count kept from the undisturbed run
  };
  // The run as the user sees it: the messages, and the report in the viewer.
  const auto run = [this](const Check& check, std::vector<std::string>& meldingen) {
    testsupport::Bevestiger gebruiker;
    forms::SetBackend(&gebruiker);
    HM().TekstFile.clear();
    check.start().Press();
    files::faults::Clear();
    meldingen = gebruiker.meldingen;
    return HM().TekstFile.empty() ? std::string() : dir.read(HM().TekstFile);
  };
  const std::string io = files::Description(files::kDeviceIoError);
  for (const Check& check : checks) {
    std::vector<std::string> meldingen;
    const std::string gewoon = run(check, meldingen);
    forms::SetBackend(&backend);
    ASSERT_TRUE(meldingen.empty()) << check.record;
    const std::string resultaat = "):\r\n\r\n";
    const std::string kop = gewoon.substr(0, gewoon.find(resultaat) + resultaat.size());
    // The undisturbed report without the lines of record 2.
    std::string zonderEerste;
    for (size_t begin = 0, eind; begin < gewoon.size(); begin = eind) {
      eind = gewoon.find("\r\n", begin) + 2;
      const std::string regel = gewoon.substr(begin, eind - begin);
      if (regel.rfind(check.woord + std::string("2"), 0) != 0 || isdigit(regel[std::strlen(check.woord) + 1])) {
        zonderEerste += regel;
      }
    }
    zonderEerste.insert(zonderEerste.size() - 2, "Aantal records met leesfout: 1\r\n");

    struct Storing {
      const char* naam;
      void (*zet)(files::faults::Op, int, int);
      std::string rapport;
    } storingen[] = {
        {"one record", &files::faults::FailNth, zonderEerste},
        {"disk gone", &files::faults::FailFrom,
         kop + "Geen fouten gevonden\r\nAantal records met leesfout: " + std::to_string(check.onleesbaar) + "\r\n\r\n"},
    };
    for (const Storing& storing : storingen) {
      storing.zet(files::faults::Op::Read, check.eerste, files::kDeviceIoError);
      const std::string rapport = run(check, meldingen);
      forms::SetBackend(&backend);
      EXPECT_EQ(meldingen,
                std::vector<std::string>{"Fout bij het lezen van " + std::string(check.record) + " 2\r" + io})
          << check.record << ", " << storing.naam;
      EXPECT_EQ(rapport, storing.rapport) << check.record << ", " << storing.naam;
    }
  }
}

}  // namespace
