// The start procedure and the main window: the shared state it prepares,
// the fixed size and place, where other windows go, and Afsluiten.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/forms/Forms.h"
#include "platform/headless/Steps.h"
#include "shell/Main.h"
#include "shell/MenuWindow.h"
#include "support/ShellFixture.h"

namespace {

using headless::ChooseMenu;
using headless::Click;
using testsupport::Melding;

class Hoofdvenster : public testsupport::ShellTest {
 protected:
  MenuWindow& hoofd() { return forms::get<MenuWindow>(); }
};

// Main must reset the record pointers, the output column and the leftover text, leave OpmNr alone,
// and take names, line width, date separator and window place from the settings file.
TEST_F(Hoofdvenster, TheStartPreparesTheSharedStateFromTheSettings) {
  dir.write("MORIVANT.INI",
            "[Systeem]\r\nData=DATA\r\nTempdir=TEMP\r\n\r\n[Namenfile]\r\nGez3=RKRooms-Katholiek\r\n\r\n"
            "[Genealogie]\r\nDatumForm=1\r\n\r\n[Scherm]\r\nMainX=700\r\nMainY=400\r\n\r\n[Printer]\r\nTekstbr=72\r\n");
  // These fields are given values that Main would not give them, so the expectations show which
  // fields Main resets and which it leaves.
  HM().OpmNr = 9;
  HM().UitvoerKolom = 5;
  HM().RestTekst = "rest";
  Main();

  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().RelNr, -1);
  EXPECT_EQ(HM().BufPersNr, -1);
  EXPECT_EQ(HM().BufRelNr, -1);
  EXPECT_EQ(HM().OpmNr, 9);  // not touched
  // The settings name no set, so the name is the text for no set present, not kGeenSetActief.
  EXPECT_EQ(HM().ActieveSetNaam, "<geen bestandenset aanwezig>");
  EXPECT_EQ(HM().GezNamen[3], "RKRooms-Katholiek");
  EXPECT_EQ(HM().DatumSep, ".");
  EXPECT_EQ(HM().RegelBreedte, 72);
  EXPECT_EQ(HM().UitvoerKolom, 0);
  EXPECT_EQ(HM().RestTekst, "");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "TEMP"));
  EXPECT_EQ(hoofd().Left(), 700);
  EXPECT_EQ(hoofd().Top(), 400);
  // The size is fixed and comes from no setting; MainX and MainY give only the position.
  EXPECT_EQ(hoofd().Width(), 9500);
  EXPECT_EQ(hoofd().Height(), 6975);
  EXPECT_TRUE(hoofd().Visible());
}

TEST_F(Hoofdvenster, InTheNormalStateAChangeOfSizeReturnsTheWindowToItsStoredPlace) {
  Main();
  // No settings file is written, so the stored place the test expects is 100, 50; a later size
  // change in the normal state must move the window back there.
  hoofd().Move(3000, 2000, 9500, 6975);  // moved by the user
  hoofd().SetWidth(5000);
  EXPECT_EQ(hoofd().Width(), 9500);
  EXPECT_EQ(hoofd().Left(), 100);
  EXPECT_EQ(hoofd().Top(), 50);

  // A maximized window keeps the size it is given, and only the return to vbNormal restores 9500
  // by 6975 at the stored place.
  hoofd().SetWindowState(forms::vbMaximized);
  hoofd().Move(0, 0, 12000, 9000);
  EXPECT_EQ(hoofd().Width(), 12000);
  hoofd().SetWindowState(forms::vbNormal);
  EXPECT_EQ(hoofd().Width(), 9500);
  EXPECT_EQ(hoofd().Height(), 6975);
  EXPECT_EQ(hoofd().Left(), 100);
}

TEST_F(Hoofdvenster, AfsluitenStoresTheCurrentPositionEvenANegativeOne) {
  Main();
  hoofd().SetLeft(-300);
  hoofd().SetTop(2000);
  backend.Queue(ChooseMenu("KeuzeAfsluiten"));
  // Afsluiten ends the program by throwing forms::ProgramEnd out of Run, after it has written the
  // position.
  EXPECT_THROW(backend.Run(), forms::ProgramEnd);
  EXPECT_TRUE(iniHeeftRegel("MainX=-300"));
  EXPECT_TRUE(iniHeeftRegel("MainY=2000"));
}

TEST_F(Hoofdvenster, WindowsArePlacedFromTheMainWindowWhereItIsNow) {
  Main();
  hoofd().SetLeft(2000);
  hoofd().SetTop(1500);
  int links = 0, boven = 0, breed = 0, hoog = 0;
  backend.Queue({ChooseMenu("AboutMV77"),
                 headless::Check("About",
                                 [&] {
                                   // The About window is measured inside a Check step, while it is
                                   // still the active window and before ButtonOK closes it.
                                   forms::Form& venster = *forms::ActiveWindow();
                                   links = venster.Left();
                                   boven = venster.Top();
                                   breed = venster.Width();
                                   hoog = venster.Height();
                                 }),
                 Click("ButtonOK")});
  backend.Run();
  // The offset is taken from the current position, not the stored one: 2000 + 1050 = 3050 and 1500
  // + 1100 = 2600.
  EXPECT_EQ(links, 3050);
  EXPECT_EQ(boven, 2600);
  EXPECT_EQ(breed, 6800);
  EXPECT_EQ(hoog, 5000);
}

// Recorded as active but not listed: opened at start-up all the same (its
// description asked for under key Set0), then refused by the next dialog.
TEST_F(Hoofdvenster, AnActiveSetThatIsNotListedOpensAtStartAndIsRefusedByTheNextDialog) {
  dir.write("MORIVANT.INI", "[Systeem]\r\nSet=ELDERS\r\nData=DATA\r\nTempdir=TEMP\r\n");
  std::filesystem::create_directories(dir / "DATA/ELDERS");
  // The message comes during Main itself, so its answer must be queued before Main runs.
  backend.AnswerMessage(forms::vbOK);
  Main();
  // Without a [Sets] section the active set's number is 0, so its description is looked up under
  // Set0 and comes back empty.
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Onbekende Sectie/Tag:Sets,Set0", 16}}));
  EXPECT_EQ(hoofd().Statusbalk.Text(), "Actieve bestandenset: ELDERS");
  EXPECT_TRUE(hoofd().MenuInvoer.Enabled());
  EXPECT_TRUE(iniHeeftRegel("Set=ELDERS"));
  EXPECT_TRUE(iniHeeftRegel("SetOms="));

  // After the refusal is acknowledged, Cancel closes the dialog, and the set stays inactive.
  backend.Queue({ChooseMenu("OpenSet"), headless::Answer(forms::vbOK), Click("CancelButton")});
  backend.Run();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"MORIVANT.INI geeft ongeldige actieve bestandenset", 16}}));
  EXPECT_EQ(HM().ActieveSetNaam, "<geen bestandenset actief>");
  EXPECT_FALSE(hoofd().MenuInvoer.Enabled());
  EXPECT_FALSE(hoofd().ZetIni.Enabled());
  EXPECT_TRUE(hoofd().OpenSet.Enabled());
}

}  // namespace
