// The record repairs whose record could not be read when they opened: their
// boxes show no record, so they cannot be written back, also when the record
// could be read by then; the window is left with Terug.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "repair/CorrOpmAlg.h"
#include "repair/CorrPrsAlg.h"
#include "repair/CorrPrsVlg.h"
#include "repair/CorrRelAlg.h"
#include "repair/CorrRelVlg.h"
#include "support/ProefSet.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

// Opens each of five repair windows while a device I/O error is armed for a read, and checks the
// result: the read's message is shown, OK is disabled, Terug closes the window and none of the
// four data files changes. The small templates turn each window class into plain function
// pointers, so one case table can drive all five. Bestanden snapshots the files' contents before
// and after each case.
template <class Venster>
void Toon() {
  forms::get<Venster>().Show(forms::vbModal);
}
template <class Venster>
bool Geladen() {
  return forms::isLoaded<Venster>();
}
template <class Venster>
bool OkMogelijk() {
  return forms::get<Venster>().OKButton.Enabled();
}

class HerstelNietGelezenTest : public testsupport::ProefSetTest {
 protected:
  // The contents of the person, relation, remark and place files, in that fixed order, so two
  // snapshots compare element by element.
  std::vector<std::string> Bestanden() const {
    std::vector<std::string> inhoud;
    for (const char* naam : {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}) inhoud.push_back(dir.read(naam));
    return inhoud;
  }
};

TEST_F(HerstelNietGelezenTest, ARecordThatCouldNotBeReadAtOpeningCannotBeWrittenBack) {
  struct Case {
    const char* name;
    void (*toon)();
    bool (*geladen)();
    bool (*okMogelijk)();
    int16_t Hoofdmodule::*nummer;
    int16_t nr;
    std::string leesfout;
  } cases[] = {
      {"person", &Toon<CorrPrsAlg>, &Geladen<CorrPrsAlg>, &OkMogelijk<CorrPrsAlg>, &Hoofdmodule::PersNr, 2,
       "Persoonsrecord 2"},
      {"relation", &Toon<CorrRelAlg>, &Geladen<CorrRelAlg>, &OkMogelijk<CorrRelAlg>, &Hoofdmodule::RelNr, 2,
       "Relatierecord 2"},
      {"remark", &Toon<CorrOpmAlg>, &Geladen<CorrOpmAlg>, &OkMogelijk<CorrOpmAlg>, &Hoofdmodule::OpmNr, 2,
       "Opmrecord 2"},
      {"person continuation", &Toon<CorrPrsVlg>, &Geladen<CorrPrsVlg>, &OkMogelijk<CorrPrsVlg>, &Hoofdmodule::PersNr,
       proef::kPersoonVervolg, "Persoonsrecord " + std::to_string(proef::kPersoonVervolg)},
      {"relation continuation", &Toon<CorrRelVlg>, &Geladen<CorrRelVlg>, &OkMogelijk<CorrRelVlg>, &Hoofdmodule::RelNr,
       proef::kRelatieVervolg, "Relatierecord " + std::to_string(proef::kRelatieVervolg)},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> voor = Bestanden();
    // The member pointer sets the number the window opens on, PersNr, RelNr or OpmNr for the case.
    HM().*c.nummer = c.nr;
    // The failure is armed just before Show, so it hits the read the window makes when it opens.
    files::faults::FailNth(files::faults::Op::Read, 1, files::kDeviceIoError);
    // The steps dismiss the read's message, check that OK is disabled and leave with Terug. OK is
    // never pressed, so the unchanged files prove that nothing else writes.
    backend.Queue(
        {Answer(forms::vbOK), Check("OK", [&c] { EXPECT_FALSE(c.okMogelijk()) << c.name; }), Click("BackButton")});
    c.toon();
    EXPECT_EQ(meldingen(),
              (std::vector<Melding>{
                  {"Fout bij het lezen van " + c.leesfout + "\r" + files::Description(files::kDeviceIoError), 16}}))
        << c.name;
    EXPECT_FALSE(c.geladen()) << c.name;
    EXPECT_EQ(Bestanden(), voor) << c.name;
    // Checked for each case, since this fixture has no TearDown check of its own.
    EXPECT_TRUE(backend.AllStepsDone()) << c.name;
  }
}

}  // namespace
