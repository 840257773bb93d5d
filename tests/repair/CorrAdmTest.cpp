// The counter repairs of the administration records: the counts shown, the
// checks of a new count, and exactly the bytes of the counter written.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PlaatsMV77.h"
#include "repair/CorrOpmAdm.h"
#include "repair/CorrPltsAdm.h"
#include "repair/CorrPrsAdm.h"
#include "repair/CorrRelAdm.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

class CorrAdmTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    proef::OpenLegeSet();
    for (int i = 0; i < 4; ++i) proef::VoegPersoonToe({{"Voornaam", "Jan"}});  // persons 2 to 5
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    ProgramTest::TearDown();
  }

  std::string Bestand(const char* naam) {
    files::CloseAll();  // written out, then opened again as the shell leaves them
    std::string bytes = dir.read(naam);
    reopen();
    return bytes;
  }
  static void reopen() {
    ASSERT_TRUE(files::OpenRandom(1, "PROEF.PRS", 128).ok());
    ASSERT_TRUE(files::OpenRandom(2, "PROEF.RLT", 64).ok());
    ASSERT_TRUE(files::OpenRandom(3, "PROEF.OPM", 96).ok());
    ASSERT_TRUE(files::OpenRandom(4, "PROEF.PLT", 27).ok());
  }
  // Puts a 16-bit number into record 1 of a file at an offset.
  static void ZetTeller(int bestand, int lengte, size_t offset, int16_t waarde) {
    std::string record(static_cast<size_t>(lengte), '\0');
    ASSERT_TRUE(files::Get(bestand, 1, record.data()).ok());
    record[offset] = static_cast<char>(waarde & 0xFF);
    record[offset + 1] = static_cast<char>((waarde >> 8) & 0xFF);
    ASSERT_TRUE(files::Put(bestand, 1, record.data()).ok());
  }
};

// The person file's count lies at offset 55 of record 1: a stored 9 (so
// "10") with persons 2 to 5 found is corrected to 4, and no other byte
// changes.
TEST_F(CorrAdmTest, OkWritesTheNewCountAndNothingElse) {
  ZetTeller(1, 128, 55, 9);
  std::string voor = Bestand("PROEF.PRS");
  backend.Queue({Check("counts shown",
                       [] {
                         auto& venster = forms::get<CorrPrsAdm>();
                         EXPECT_EQ(venster.Caption(), "Corrigeer Adminstratierecord Persoonsbestand");
                         EXPECT_EQ(venster.aantal_in_rec1.Text(), "10");
                         EXPECT_EQ(venster.gevonden_aantal.Text(), "5");
                         EXPECT_EQ(venster.nieuw_aantal.Text(), "5");
                       }),
                 Click("OKButton")});
  forms::get<CorrPrsAdm>().Show(forms::vbModal);
  std::string na = Bestand("PROEF.PRS");
  std::string verwacht = voor;
  verwacht[55] = 4;
  verwacht[56] = 0;
  EXPECT_EQ(na, verwacht);
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
}

TEST_F(CorrAdmTest, TheRelationAndPlaceCountsLieAtTheStartOfRecordOne) {
  ZetTeller(2, 64, 0, 7);
  for (int i = 0; i < 3; ++i) {
    PlaatsMV77 plaats;
    auto nr = static_cast<int16_t>(plaats.AantalRecords() + 1);
    ASSERT_TRUE(plaats.Nieuw(nr));
    plaats.Zet("Plaatsnaam", "Leiden");
    ASSERT_TRUE(plaats.Schrijf(nr));
  }
  std::string rel = Bestand("PROEF.RLT");
  std::string plt = Bestand("PROEF.PLT");
  backend.Queue({Click("OKButton")});
  forms::get<CorrRelAdm>().Show(forms::vbModal);
  // Places 2 to 4 found; 3 written as the two bytes 2 and 0.
  backend.Queue({Type("nieuw_aantal", "3"), Click("OKButton")});
  forms::get<CorrPltsAdm>().Show(forms::vbModal);
  meldingen();
  rel[0] = 0;  // the relation file has no data records: found 1, stored 0
  EXPECT_EQ(Bestand("PROEF.RLT"), rel);
  plt[0] = 2;
  plt[1] = 0;
  EXPECT_EQ(Bestand("PROEF.PLT"), plt);
}

TEST_F(CorrAdmTest, ARefusedCountGivesItsMessagesAndIsNeverWritten) {
  struct Case {
    const char* name;
    bool plaats;
    const char* invoer;
    std::vector<Melding> meldingen;
  } cases[] = {
      {"one letter", false, "12a", {{"Recordnummer is niet numeriek", 48}}},
      {"three letters",
       false,
       "abc",
       {{"Recordnummer is niet numeriek", 48},
        {"Recordnummer is niet numeriek", 48},
        {"Recordnummer is niet numeriek", 48}}},
      {"negative", false, "-5", {{"Recordnummer is niet numeriek", 48}, {"Recordnummer bestaat niet", 48}}},
      {"zero", false, "0", {{"Recordnummer bestaat niet", 48}}},
      {"above the count found", false, "6", {{"Recordnummer bestaat niet", 48}}},
      {"empty", false, " ", {{"Geen nieuw aantal ingevoerd", 48}}},
      {"places: the first letter only", true, "1a2", {{"Recordnummer is niet numeriek", 48}}},
      {"places: above the count found", true, "2", {{"Recordnummer bestaat niet", 48}}},
  };
  std::string prs = Bestand("PROEF.PRS");
  std::string plt = Bestand("PROEF.PLT");
  for (auto& c : cases) {
    std::vector<Step> stappen = {Type("nieuw_aantal", c.invoer), Key(forms::vbKeyTab)};
    for (size_t i = 0; i < c.meldingen.size(); ++i) stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(
        Check("focus back", [] { EXPECT_EQ(headless::ActiveWindow().ActiveControl()->Name(), "nieuw_aantal"); }));
    stappen.push_back(Key(forms::vbKeyEscape));
    backend.Queue(std::move(stappen));
    if (c.plaats) {
      forms::get<CorrPltsAdm>().Show(forms::vbModal);
    } else {
      forms::get<CorrPrsAdm>().Show(forms::vbModal);
    }
    EXPECT_EQ(meldingen(), c.meldingen) << c.name;
  }
  EXPECT_EQ(Bestand("PROEF.PRS"), prs);
  EXPECT_EQ(Bestand("PROEF.PLT"), plt);
}

// OK checks the count again, also when its box was never left.
TEST_F(CorrAdmTest, OkRefusesACountTheBoxWasNotCheckedFor) {
  std::string prs = Bestand("PROEF.PRS");
  backend.Queue(
      {Check("a count typed in without leaving the box",
             [] { forms::get<CorrPrsAdm>().nieuw_aantal.SetText("40000"); }),
       Click("OKButton"), Answer(forms::vbOK),
       Check("focus in the box", [] { EXPECT_EQ(headless::ActiveWindow().ActiveControl()->Name(), "nieuw_aantal"); }),
       Key(forms::vbKeyEscape)});
  forms::get<CorrPrsAdm>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Recordnummer bestaat niet", 48}}));
  EXPECT_EQ(Bestand("PROEF.PRS"), prs);
}

// A record that cannot be read while the file is counted is no end of the
// file: it is counted, as it may be in use, and named; OK writes a count
// that covers the records behind it.
TEST_F(CorrAdmTest, AnUnreadableRecordIsCountedAndNamed) {
  ZetTeller(1, 128, 55, 9);
  std::string voor = Bestand("PROEF.PRS");
  // Record 1 is read for the stored count, then records 2 and 3.
  files::faults::FailNth(files::faults::Op::Read, 3, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  backend.Queue({Check("persons 2 to 5 found", [] { EXPECT_EQ(forms::get<CorrPrsAdm>().gevonden_aantal.Text(), "5"); }),
                 Click("OKButton")});
  forms::get<CorrPrsAdm>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Fout bij het lezen van Persoonsrecord 3\r" + files::Description(files::kDeviceIoError), 16},
                {"Deze records konden niet worden gelezen en zijn meegeteld: 3", 48}}));
  std::string verwacht = voor;
  verwacht[55] = 4;
  verwacht[56] = 0;
  EXPECT_EQ(Bestand("PROEF.PRS"), verwacht);
}

// Remark lines 2 to 6 written; line 4 free. The counters of record 1 are
// stored wrong, and the count finds them.
class CorrOpmAdmTest : public CorrAdmTest {
 protected:
  void SchrijfRegels(int16_t opgeslagen, int16_t leeg, int16_t gebruikt) {
    for (long nr = 2; nr <= 6; ++nr) {
      std::string regel(OpmMV77::kLengte, ' ');
      int16_t rubriek = nr == 4 ? 0 : 1;
      regel[0] = static_cast<char>(rubriek);
      regel[1] = 0;
      ASSERT_TRUE(files::Put(3, nr, regel.data()).ok());
    }
    OpmMV77 opm;
    HM().OpmNr = 1;
    ASSERT_TRUE(opm.LeesAdmin());
    ASSERT_TRUE(opm.SchrijfAdm(opgeslagen, leeg, gebruikt));
  }
  void Gevonden(const char* aantal, const char* leeg, const char* gebruikt) {
    auto& venster = forms::get<CorrOpmAdm>();
    EXPECT_EQ(venster.gevonden_aantal.Text(), aantal);
    EXPECT_EQ(venster.gevonden_ongebruikt.Text(), leeg);
    EXPECT_EQ(venster.gevonden_in_gebruik.Text(), gebruikt);
  }
};

TEST_F(CorrOpmAdmTest, TheCountFindsTheLastRecordFromJustPastTheStoredCount) {
  struct Case {
    const char* name;
    int16_t opgeslagen;
    const char* aantal;
  } cases[] = {{"stored too low", 3, "6"}, {"stored too high", 9, "6"}, {"right", 6, "6"}};
  for (const auto& c : cases) {
    SchrijfRegels(c.opgeslagen, 2, 2);
    backend.Queue({Check(c.name,
                         [&] {
                           Gevonden(c.aantal, "4", "4");
                           EXPECT_EQ(forms::get<CorrOpmAdm>().aantal_in_rec1.Text(), rt::CStr(c.opgeslagen));
                         }),
                   Key(forms::vbKeyEscape)});
    forms::get<CorrOpmAdm>().Show(forms::vbModal);
  }
}

// The count of the remark file goes past a record it cannot read, and the
// counting pass takes that record for one in use: it is never offered as
// free.
TEST_F(CorrOpmAdmTest, AnUnreadableRecordIsCountedInUseAndNamed) {
  SchrijfRegels(9, 2, 2);
  std::string voor = Bestand("PROEF.OPM");
  // Record 1, record 10 (just past the stored count), then records 2 to 6
  // from the first: the sixth read is record 5.
  files::faults::FailNth(files::faults::Op::Read, 6, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  backend.Queue({Check("records 2 to 6", [this] { Gevonden("6", "4", "4"); }), Click("OKButton")});
  forms::get<CorrOpmAdm>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{
                             {"Fout bij het lezen van Opmrecord 5\r" + files::Description(files::kDeviceIoError), 16},
                             {"Deze records konden niet worden gelezen en zijn meegeteld als in gebruik: 5", 48}}));
  std::string verwacht = voor;
  verwacht.replace(0, 6, std::string("\x06\x00\x04\x00\x04\x00", 6));
  EXPECT_EQ(Bestand("PROEF.OPM"), verwacht);
}

TEST_F(CorrOpmAdmTest, AFileWithRecordOneOnly) {
  backend.Queue({Check("nothing found", [this] { Gevonden("1", "2", "0"); }), Key(forms::vbKeyEscape)});
  forms::get<CorrOpmAdm>().Show(forms::vbModal);
}

// A file without even its administration record is said to hold no
// records; a record 1 that cannot be read is told by its read error alone,
// as the file may hold many. Either way the window closes and writes
// nothing.
TEST_F(CorrOpmAdmTest, AFileWithoutRecordsIsToldAndAReadErrorIsNotTakenForOne) {
  struct Case {
    const char* name;
    bool leeg;  // else record 1 of a file with lines fails to read
    std::vector<Melding> meldingen;
  } cases[] = {
      {"read error", false, {{"Fout bij het lezen van Opmrecord 1\r" + files::Description(files::kDeviceIoError), 16}}},
      {"no bytes", true, {{"Er zijn geen records in het Opmerkingenbestand aanwezig", 48}}},
  };
  for (const Case& c : cases) {
    SchrijfRegels(6, 4, 4);
    files::CloseAll();
    if (c.leeg) dir.write("PROEF.OPM", "");
    reopen();
    const std::string voor = dir.read("PROEF.OPM");
    if (!c.leeg) files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError);
    backend.AnswerMessage(forms::vbOK);
    forms::get<CorrOpmAdm>().Show(forms::vbModal);
    EXPECT_EQ(meldingen(), c.meldingen) << c.name;
    EXPECT_FALSE(forms::isLoaded<CorrOpmAdm>()) << c.name;
    EXPECT_EQ(Bestand("PROEF.OPM"), voor) << c.name;
  }
}

// The three values go to offsets 0 (count), 2 (in use) and 4 (first free)
// rounded half to even; every other byte stays.
TEST_F(CorrOpmAdmTest, OkWritesTheThreeCountersRounded) {
  SchrijfRegels(3, 2, 2);
  std::string voor = Bestand("PROEF.OPM");
  backend.Queue({Type("nieuw_ongebruikt", "3.5"), Type("nieuw_in_gebruik", "2.5"), Click("OKButton")});
  forms::get<CorrOpmAdm>().Show(forms::vbModal);
  std::string verwacht = voor;
  verwacht.replace(0, 6, std::string("\x06\x00\x02\x00\x04\x00", 6));
  EXPECT_EQ(Bestand("PROEF.OPM"), verwacht);
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
}

TEST_F(CorrOpmAdmTest, AValueOutsideItsRangeIsRefused) {
  SchrijfRegels(6, 4, 4);
  std::string voor = Bestand("PROEF.OPM");
  backend.Queue({Type("nieuw_aantal", "0"), Key(forms::vbKeyTab), Answer(forms::vbOK), Type("nieuw_aantal", "6"),
                 Type("nieuw_ongebruikt", "5"), Click("OKButton"), Answer(forms::vbOK), Key(forms::vbKeyEscape)});
  forms::get<CorrOpmAdm>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Het aantal moet tussen 1 en 6 liggen", 48},
                                               {"Het aantal moet tussen 0 en 4 liggen", 48}}));
  EXPECT_EQ(Bestand("PROEF.OPM"), voor);
}

}  // namespace
