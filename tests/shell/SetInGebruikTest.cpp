// A set open in one program is locked against every other: a second
// program that opens it, at start-up or later, gets a message naming the
// set, has no set active and writes nothing to it; once the first program
// has ended, normally or killed, the set opens again. Deleting a set that
// another program has open, or taking it off the list, is refused; what
// either program adds to the list or takes off it stays so, whichever
// writes the settings last.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/FileLock.h"
#include "platform/headless/Steps.h"
#include "shell/BestandenSet.h"
#include "shell/Main.h"
#include "shell/MenuWindow.h"
#include "shell/OpenSetForm.h"
#include "support/AnderProgramma.h"
#include "support/ShellFixture.h"

namespace {

namespace fs = std::filesystem;
using headless::Answer;
using headless::Check;
using headless::ChooseMenu;
using headless::Click;
using headless::Key;
using headless::Pick;
using headless::Type;
using testsupport::AnderProgramma;
using testsupport::Melding;

const char* const kBestanden[] = {"DATA/PROEF/PROEF.PRS", "DATA/PROEF/PROEF.RLT", "DATA/PROEF/PROEF.OPM",
                                  "DATA/PROEF/PROEF.PLT"};

class SetInGebruik : public testsupport::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir.write("MORIVANT.INI",
              "[Systeem]\r\nSet=PROEF\r\nData=DATA\r\nTempdir=TEMP\r\n\r\n[Sets]\r\nSet1=PROEF,Proefset\r\n"
              "Set2=ANDER,Een andere\r\n");
    fs::create_directories(dir / "DATA/PROEF");
    fs::create_directories(dir / "DATA/ANDER");
  }

  // The program started: the recorded set PROEF is opened on the way.
  void start() {
    HM() = Hoofdmodule{};
    forms::UnloadAll();
    Main();
  }

  // The four files of PROEF and the settings file.
  std::vector<std::string> bestanden() const {
    std::vector<std::string> inhoud;
    for (const char* naam : kBestanden) inhoud.push_back(dir.read(naam));
    inhoud.push_back(dir.read("MORIVANT.INI"));
    return inhoud;
  }

  // The program started on the set, in another process: what it showed and
  // which set it has active.
  std::string startElders() {
    const std::string getoond = meldingenTekst();
    return "actief=" + HM().ActieveSetNaam + (getoond.empty() ? "" : "; " + getoond);
  }
  std::string meldingenTekst() {
    std::string tekst;
    for (const Melding& m : meldingen())
      tekst += (tekst.empty() ? "" : " | ") + m.first + " (" + std::to_string(m.second) + ")";
    return tekst;
  }
  std::string inGebruik(const char* bestand) {
    return "De bestandenset PROEF is in gebruik in een ander programma (" + std::string(bestand) + ")";
  }

  MenuWindow& hoofd() { return forms::get<MenuWindow>(); }
};

TEST_F(SetInGebruik, ASecondProgramIsRefusedAndWritesNothingUntilTheFirstHasEnded) {
  for (bool gedood : {false, true}) {
    SCOPED_TRACE(gedood ? "the first program killed" : "the first program ended");
    files::CloseAll();
    // The first program: it opens the set (made empty the first time) and
    // holds it.
    AnderProgramma eerste([this] {
      start();
      return HM().ActieveSetNaam;
    });
    ASSERT_EQ(eerste.Verslag(), "PROEF");
    const std::vector<std::string> voor = bestanden();

    // This program, started on the same set, at start-up and then through
    // the open dialog.
    backend.AnswerMessage(forms::vbOK);
    start();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{inGebruik("DATA/PROEF/PROEF.PRS"), forms::vbCritical}}));
    EXPECT_EQ(HM().ActieveSetNaam, kGeenSetActief);
    EXPECT_EQ(hoofd().Statusbalk.Text(), "Actieve bestandenset: <geen bestandenset actief>");
    EXPECT_FALSE(hoofd().MenuInvoer.Enabled());
    EXPECT_TRUE(hoofd().OpenSet.Enabled());
    for (int nr = 1; nr <= 4; ++nr) EXPECT_FALSE(files::IsOpen(nr)) << nr;
    backend.Queue(
        {ChooseMenu("OpenSet"), Pick("SetPicklist", "PROEF,Proefset"), Click("OKButton"), Answer(forms::vbOK)});
    backend.Run();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{inGebruik("DATA/PROEF/PROEF.PRS"), forms::vbCritical}}));
    EXPECT_EQ(HM().ActieveSetNaam, kGeenSetActief);
    EXPECT_EQ(bestanden(), voor) << "the refused program wrote to the set or the settings";

    if (gedood) {
      eerste.Kill();
    } else {
      eerste.Stop();
    }
    backend.Queue({ChooseMenu("OpenSet"), Pick("SetPicklist", "PROEF,Proefset"), Click("OKButton")});
    backend.Run();
    EXPECT_TRUE(meldingen().empty());
    EXPECT_EQ(HM().ActieveSetNaam, "PROEF");
    EXPECT_TRUE(hoofd().MenuInvoer.Enabled());
  }
}

// The first program of two that start on one set keeps it; the other one,
// here in a child process, may open another set.
TEST_F(SetInGebruik, TheOtherProgramMayOpenAnotherSet) {
  start();
  ASSERT_EQ(HM().ActieveSetNaam, "PROEF");
  AnderProgramma tweede([this] {
    backend.AnswerMessage(forms::vbOK);
    start();
    std::string verslag = startElders();
    backend.Queue({ChooseMenu("OpenSet"), Pick("SetPicklist", "ANDER,Een andere"), Click("OKButton")});
    backend.Run();
    return verslag + " / " + startElders();
  });
  EXPECT_EQ(tweede.Verslag(), "actief=" + std::string(kGeenSetActief) + "; " + inGebruik("DATA/PROEF/PROEF.PRS") +
                                  " (16) / actief=ANDER");
  tweede.Stop();
  EXPECT_EQ(HM().ActieveSetNaam, "PROEF");
}

// The place file that several sets share: while one program works on a set
// that has it, another cannot open a set that has it too.
TEST_F(SetInGebruik, TheCentralPlaceFileIsLockedWithTheSetThatUsesIt) {
  // Neither set can have a place file of its own.
  for (const char* plt : {"PROEF.PLT", "ANDER.PLT"}) {
    files::faults::FailOnFile(plt, files::faults::Op::Open, files::kPermissionDenied);
  }
  start();
  ASSERT_EQ(HM().ActieveSetNaam, "PROEF");
  ASSERT_TRUE(files::LockedElsewhere("DATA/PLAATS.PLT"));
  AnderProgramma tweede([this] {
    backend.Queue(
        {ChooseMenu("OpenSet"), Pick("SetPicklist", "ANDER,Een andere"), Click("OKButton"), Answer(forms::vbOK)});
    backend.Run();
    return startElders();
  });
  EXPECT_EQ(tweede.Verslag(),
            "actief=" + std::string(kGeenSetActief) +
                "; De bestandenset ANDER is in gebruik in een ander programma (DATA/PLAATS.PLT) (16)");
}

// The first program has PROEF open; the second, refused it, makes a new set
// and takes ANDER off the list; each program ends with Afsluiten, the
// second first or last.
TEST_F(SetInGebruik, WhatTheOtherProgramListedOrTookOffStaysSoWhicheverEndsLast) {
  const std::string instellingen = dir.read("MORIVANT.INI");
  for (bool tweedeEerst : {true, false}) {
    SCOPED_TRACE(tweedeEerst ? "the second program ended first" : "the first program ended first");
    files::CloseAll();
    dir.write("MORIVANT.INI", instellingen);
    fs::remove_all(dir / "DATA/NIEUW");
    start();
    ASSERT_EQ(HM().ActieveSetNaam, "PROEF");
    auto afsluiten = [this] {
      backend.Queue(ChooseMenu("KeuzeAfsluiten"));
      backend.Run();
    };
    AnderProgramma tweede(
        [this] {
          backend.AnswerMessage(forms::vbOK);
          start();
          backend.Queue({ChooseMenu("MaakSet"), Type("SetNaam", "nieuw"), Type("SetOmsch", "Nieuwe set"),
                         Click("OKButton"), ChooseMenu("VerwijderSet"), Pick("SetPicklist", "ANDER,Een andere"),
                         Click("DeleteNeeLabel"), Click("OKButton")});
          backend.Run();
          return meldingenTekst();
        },
        afsluiten);
    EXPECT_EQ(tweede.Verslag(), inGebruik("DATA/PROEF/PROEF.PRS") + " (16)");
    // The set dialogs here know the list as the other program left it, each
    // when it is the first to look.
    const std::vector<headless::Step> lijstGetoond = {
        ChooseMenu("OpenSet"),
        Check("the sets listed",
              [] {
                const forms::ComboBox& lijst = forms::get<OpenSetForm>().SetPicklist;
                std::vector<std::string> getoond;
                for (int i = 0; i < lijst.ListCount(); ++i) getoond.push_back(lijst.List(i));
                EXPECT_EQ(getoond, (std::vector<std::string>{kGeenSetAanwezig, "PROEF,Proefset", "NIEUW,Nieuwe set"}));
              }),
        Click("CancelButton")};
    const std::vector<headless::Step> bestaatAl = {ChooseMenu("MaakSet"), Type("SetNaam", "nieuw"),
                                                   Key(forms::vbKeyReturn), Answer(forms::vbOK),
                                                   Key(forms::vbKeyEscape)};
    backend.Queue(tweedeEerst ? lijstGetoond : bestaatAl);
    backend.Queue(tweedeEerst ? bestaatAl : lijstGetoond);
    backend.Run();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Deze bestandenset bestaat al", forms::vbExclamation}}));
    if (tweedeEerst) tweede.Stop();
    EXPECT_THROW(afsluiten(), forms::ProgramEnd);
    if (!tweedeEerst) tweede.Stop();
    EXPECT_TRUE(iniHeeftRegel("[Sets]\r\nSet1=PROEF,Proefset\r\nSet2=NIEUW,Nieuwe set\r\n"))
        << dir.read("MORIVANT.INI");
    // The active set is the last writer's.
    EXPECT_TRUE(iniHeeftRegel(tweedeEerst ? "Set=PROEF" : "Set=")) << dir.read("MORIVANT.INI");
    EXPECT_TRUE(fs::exists(dir / "DATA/ANDER"));
  }
}

// Neither deleted nor taken off the list it was opened from.
TEST_F(SetInGebruik, ASetOpenInAnotherProgramIsNotTakenOff) {
  AnderProgramma eerste([this] {
    start();
    return HM().ActieveSetNaam;
  });
  ASSERT_EQ(eerste.Verslag(), "PROEF");
  dir.write("MORIVANT.INI",
            "[Systeem]\r\nSet=ANDER\r\nData=DATA\r\nTempdir=TEMP\r\n\r\n[Sets]\r\n"
            "Set1=PROEF,Proefset\r\nSet2=ANDER,Een andere\r\n");
  start();
  ASSERT_EQ(HM().ActieveSetNaam, "ANDER");
  std::vector<std::string> voor = bestanden();
  for (const char* keuze : {"DeleteJaLabel", "DeleteNeeLabel"}) {
    SCOPED_TRACE(keuze);
    backend.Queue({ChooseMenu("VerwijderSet"), Pick("SetPicklist", "PROEF,Proefset"), Click(keuze), Click("OKButton"),
                   Answer(forms::vbOK), Click("CancelButton")});
    backend.Run();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{inGebruik("DATA/PROEF/PROEF.PRS"), forms::vbCritical}}));
    EXPECT_EQ(HM().ActieveSetNaam, "ANDER");
    EXPECT_EQ(bestanden(), voor) << "the set or the list of sets changed";
  }
  eerste.Stop();
}

}  // namespace
