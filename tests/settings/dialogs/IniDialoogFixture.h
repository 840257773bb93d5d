#pragma once
// The settings dialogs over a known settings file: the file is read and
// written once, so that a dialog's OK is compared with the file as the
// program itself writes it, key by key.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/forms/Windows.h"
#include "platform/headless/Steps.h"
#include "support/IniFixture.h"

namespace testsupport {

// Values the defaults do not give, in code page 437 where the file keeps it.
inline const std::string kDialoogStart =
    "[Systeem]\r\nData=DATA\r\nProg=.\r\nTempdir=TEMP\r\nEdit=EDIT2\r\nOpslaanVelden=J\r\n"
    "[Gebruiker]\r\nNaam=Jansen\r\nVoornaam=J.\r\nAdres=Dorpsstraat 1\r\nPlaats=Li\x82ge\r\nGeslacht=M\r\n"
    "[INTERNET]\r\nEmail=jansen@example.nl\r\n"
    "[Namenfile]\r\nVoor1=van,de\r\nVoor2=de,der\r\nGez1=RKRooms-Katholiek\r\nGez2=P Protestant\r\n"
    "Gez3=NHNederlands Hervormd\r\n"
    "[Funktietoetsen]\r\nF1=Amsterdam\r\nF3=Rotterdam\r\nF9=negen\r\nF12=twaalf\r\n"
    "[Genealogie]\r\nDatumForm=0\r\nHoofdletters=2\r\nFamNaamWeerg=1\r\nOnderscheid=J\r\nHuwData=1\r\n"
    "[TRX]\r\nData=TRX\r\n";

// The file's values by section and key, as the file holds them.
using IniInhoud = std::map<std::pair<std::string, std::string>, std::string>;

inline IniInhoud LeesInhoud(const std::string& bestand) {
  IniInhoud inhoud;
  std::string sectie;
  size_t begin = 0;
  for (size_t einde; (einde = bestand.find("\r\n", begin)) != std::string::npos; begin = einde + 2) {
    std::string regel = bestand.substr(begin, einde - begin);
    auto is = regel.find('=');
    if (!regel.empty() && regel[0] == '[') {
      sectie = regel.substr(1, regel.size() - 2);
    } else if (is != std::string::npos) {
      inhoud[{sectie, regel.substr(0, is)}] = regel.substr(is + 1);
    }
  }
  return inhoud;
}

// Shows a settings dialog modally.
using ToonDialoog = void (*)();
template <class Dialoog>
void Toon() {
  forms::get<Dialoog>().Show(forms::vbModal);
}

class IniDialoogTest : public IniTest {
 protected:
  void SetUp() override {
    IniTest::SetUp();
    backend.ClearRecords();
    lees(kDialoogStart);
    ini.IniSchrijf();
    files::Kill("MV77_INI.BAK");
    voor = dir.read("MORIVANT.INI");
  }
  void TearDown() override {
    forms::UnloadAll();
    IniTest::TearDown();
  }

  // Shows the dialog while the user takes the steps.
  void Speel(ToonDialoog toon, std::vector<headless::Step> stappen) {
    backend.Queue(std::move(stappen));
    toon();
    EXPECT_TRUE(backend.AllStepsDone()) << backend.CurrentStep();
  }

  // True when the settings file was not rewritten.
  bool Ongewijzigd() const { return dir.read("MORIVANT.INI") == voor && !files::Exists("MV77_INI.BAK"); }

  std::string voor;  // the settings file before the dialog
};

}  // namespace testsupport
