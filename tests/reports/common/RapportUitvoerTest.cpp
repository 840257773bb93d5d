// The report file of every report and list: a write failure is reported in
// the words of its kind and stops the report; a file of the program's own
// is never written through a report's name; the text writer is given back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/forms/Forms.h"
#include "reports/common/RapportUitvoer.h"
#include "support/IniFixture.h"
#include "text/TekstSchrijver.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Melding;

class RapportUitvoerTest : public testsupport::IniTest {
 protected:
  void SetUp() override {
    IniTest::SetUp();
    lees("[Systeem]\r\nData=DATA\r\nTempdir=" + dir.path() + "/TEMP\r\n[Printer]\r\nTekstbr=72\r\n");
    fs::create_directories(dir / "DATA/TEST");
    fs::create_directory(dir / "TEMP");
    Hoofdmodule& hm = HM();
    hm.UitvoerNr = 0;
    hm.RegelBreedte = 60;
    hm.HangInspr = 2;
  }
};

// Before, a list whose lines could not be written was shown as if complete
// (only the closing was asked); every kind now reports the first failure.
TEST_F(RapportUitvoerTest, AWriteFailureIsReportedInTheWordsOfItsKind) {
  const std::string pad = TijdelijkPad("TEST.TMP");
  const std::string beschrijving = files::Description(files::kDiskFull);
  const struct {
    RapportUitvoer::Soort soort;
    std::string melding;
    int16_t breedteDaarna;
  } gevallen[] = {
      {RapportUitvoer::Rapport, "Fout bij het schrijven van de tekst.\r" + beschrijving, 60},
      {RapportUitvoer::Lijst, "Fout bij het schrijven van " + pad + ": " + beschrijving, 72},
      {RapportUitvoer::Kaarten, "Fout bij het schrijven van " + pad + ": " + beschrijving, 60},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.melding);
    HM().PersNr = 5;
    HM().RegelBreedte = 60;
    RapportUitvoer rapport(pad, geval.soort);
    ASSERT_TRUE(rapport.Open());
    files::faults::FailOnFile("TEST.TMP", files::faults::Op::Write, files::kDiskFull);
    SchrijfTekst("Een regel die niet aankomt.", -1, -1);
    backend.AnswerMessage(forms::vbOK);
    EXPECT_FALSE(rapport.SluitGoed());
    files::faults::Clear();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{geval.melding, forms::vbCritical}}));
    EXPECT_EQ(HM().PersNr, -1);
    EXPECT_EQ(HM().UitvoerNr, 0);
    EXPECT_EQ(HM().HangInspr, 2);
    EXPECT_EQ(HM().RegelBreedte, geval.breedteDaarna);
  }
}

// The temporary directory is a setting, so a list's fixed name there may be
// a link to a record file: the list is refused instead of writing through it.
TEST_F(RapportUitvoerTest, AListNeverWritesThroughALinkToARecordFile) {
  dir.write("DATA/TEST/TEST.PRS", "inhoud");
  fs::create_symlink(dir / "DATA/TEST/TEST.PRS", dir / "TEMP/ZOEK_PRS.TMP");
  HM().PersNr = 5;
  backend.AnswerMessage(forms::vbOK);
  {
    RapportUitvoer rapport(TijdelijkPad("ZOEK_PRS.TMP"), RapportUitvoer::Lijst);
    EXPECT_FALSE(rapport.Open());
  }
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Het bestand ZOEK_PRS.TMP is een bestand van het programma zelf en "
                                                "wordt niet overschreven.\rKies een andere naam.",
                                                forms::vbExclamation}}));
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().RegelBreedte, 60);
  EXPECT_EQ(dir.read("DATA/TEST/TEST.PRS"), "inhoud");
}

}  // namespace
