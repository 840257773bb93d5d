// The message about a wrong counter in an administration record comes once
// for each file while the set is open, however often the file is counted;
// a set opened again starts afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/MsgBox.h"
#include "platform/headless/Steps.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "shell/Main.h"
#include "support/ShellFixture.h"

namespace {

namespace fs = std::filesystem;

struct Bestand {
  const char* pad;
  size_t teller;  // where the administration record holds its counter
  const char* soort;
  std::function<int16_t()> tel;
};

const Bestand kBestanden[] = {
    {"DATA/PROEF/PROEF.PRS", 55, "persoonsrecords", [] { return PersoonMV77().AantalRecords(); }},
    {"DATA/PROEF/PROEF.RLT", 0, "relatierecords", [] { return RelatieMV77().AantalRecords(); }},
    {"DATA/PROEF/PROEF.OPM", 0, "opmrecords", [] { return OpmMV77().AantalRecords(); }},
    {"DATA/PROEF/PROEF.PLT", 0, "plaatsrecords", [] { return PlaatsMV77().AantalRecords(); }},
};

class TellerMelding : public testsupport::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir.write("MORIVANT.INI", "[Systeem]\r\nSet=PROEF\r\nData=DATA\r\nTempdir=TEMP\r\n\r\n[Sets]\r\nSet1=PROEF\r\n");
    fs::create_directories(dir / "DATA/PROEF");
  }

  void start() {
    files::CloseAll();
    HM() = Hoofdmodule{};
    forms::UnloadAll();
    Main();
  }

  // Every file counted three times: the messages, by file.
  std::vector<std::string> telAlles() {
    for (int keer = 0; keer < 3; ++keer) {
      for (const Bestand& b : kBestanden) {
        if (keer == 0) backend.AnswerMessage(forms::vbOK);
        b.tel();
      }
    }
    std::vector<std::string> soorten;
    for (const testsupport::Melding& m : meldingen()) soorten.push_back(m.first.substr(0, m.first.find('\r')));
    return soorten;
  }
};

TEST_F(TellerMelding, AWrongCounterIsToldOncePerFileAndOpening) {
  start();
  ASSERT_EQ(HM().ActieveSetNaam, "PROEF");
  files::CloseAll();
  // Every counter says five records more than the file holds.
  for (const Bestand& b : kBestanden) {
    std::string bytes = dir.read(b.pad);
    bytes[b.teller] = 5;
    dir.write(b.pad, bytes);
  }
  std::vector<std::string> verwacht;
  for (const Bestand& b : kBestanden)
    verwacht.push_back("Aantal " + std::string(b.soort) + " in administratierecord is onjuist");

  start();
  EXPECT_EQ(telAlles(), verwacht);
  backend.Queue({headless::ChooseMenu("OpenSet"), headless::Pick("SetPicklist", "PROEF"), headless::Click("OKButton")});
  backend.Run();
  ASSERT_EQ(HM().ActieveSetNaam, "PROEF");
  EXPECT_EQ(telAlles(), verwacht) << "opened again";
}

}  // namespace
