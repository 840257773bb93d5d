// The desktop behaves as the headless backend: the same user's steps, once
// run straight through the runtime and once as the toolkit's key presses and
// mouse clicks on the widgets, raise the same events in the same order and
// leave the window in the same state. Message boxes and file dialogs are the
// toolkit's, answered by clicking and typing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/qt/PlayedBackend.h"
#include "platform/qt/Player.h"
#include "support/HeadlessFixture.h"
#include "support/OffscreenDesktop.h"
#include "support/TempDir.h"

namespace {

using testsupport::Log;
using testsupport::Note;

// A second window, shown modally from a menu item of the first.
class Tweede : public forms::Form {
 public:
  forms::TextBox Veld{*this, "Veld", {120, 120, 2000, 285}};
  // Klaar is this window's Default button; MenusShortcutsAndModalWindows presses Return right
  // after typing in Veld, which is how that session reaches it.
  forms::CommandButton Klaar{*this, "Klaar", {120, 600, 1200, 375}, "&Klaar", {.Default = true}};

  Tweede() : Form("Tweede") {
    // The text is noted after each change, so both runs log every intermediate value of Veld and
    // the logs must agree letter by letter.
    Veld.Change = [this] { Note("Veld.Change " + Veld.Text()); };
    Klaar.Click = [this] {
      Note("Klaar.Click");
      // Unloading ends the modal Show started in Vraag.Click; only then does that handler go on to
      // note "Vraag klaar", so the log shows the nesting.
      forms::Unload(*this);
    };
  }

 protected:
  void Form_Load() override { forms::Place(*this, forms::Placement::Small); }
  void Form_Activate() override { Note("Tweede.Activate"); }
};

// The main window of every session. Each handler only appends a line through Note, and the test
// compares those lines between the two runs.
class Proef : public forms::Form {
 public:
  forms::Label NaamLabel{*this, "NaamLabel", {120, 120, 1000, 255}, "&Naam"};
  // The first session types seven letters into this five-character field.
  forms::TextBox Naam{*this, "Naam", {1200, 120, 2000, 285}, {.MaxLength = 5}};
  forms::TextBox Nummer{*this, "Nummer", {1200, 480, 2000, 285}};
  forms::TextBox Tekst{*this, "Tekst", {1200, 840, 3000, 900}, {.MultiLine = true, .ScrollBars = 2}};
  forms::CheckBox Gehuwd{*this, "Gehuwd", {120, 1860, 2000, 255}, "&Gehuwd"};
  forms::Frame Geslacht{*this, "Geslacht", {3300, 1800, 2400, 1000}, "Geslacht"};
  forms::OptionButton Man{*this, "Man", {120, 240, 1500, 255}, "&Man", {.Container = &Geslacht}};
  forms::OptionButton Vrouw{*this, "Vrouw", {120, 600, 1500, 255}, "&Vrouw", {.Container = &Geslacht}};
  // A dropdown list cannot be edited, so KeysOnListsAndBars types "z" at a list rather than a text
  // field.
  forms::ComboBox Plaats{*this, "Plaats", {120, 2400, 2000, 315}, {.Style = forms::vbComboDropdownList}};
  forms::ComboBox Beroep{*this, "Beroep", {120, 2820, 2000, 315}};
  // KeysOnListsAndBars scrolls to 0 and then presses PageDown, a step of LargeChange 5;
  // MouseOnEveryKindOfControl scrolls right up to Max 20.
  forms::VScrollBar Schuif{*this, "Schuif", {6000, 120, 255, 2000}, {.LargeChange = 5, .Max = 20}};
  forms::CommandButton OKButton{*this, "OKButton", {120, 3600, 1200, 375}, "&OK", {.Default = true}};
  // With OKButton as Default and this button as Cancel, the Return and Escape keys in
  // EnterEscapeAndAccessKeys have buttons to go to.
  forms::CommandButton BackButton{*this, "BackButton", {1440, 3600, 1200, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton Wis{*this, "Wis", {2760, 3600, 1200, 375}, "&Wis"};
  forms::Menu Bestand{*this, "Bestand", "&Bestand"};
  forms::Menu Opslaan{Bestand, "Opslaan", "&Opslaan", forms::Ctrl('S')};
  forms::Menu Extra{Bestand, "Extra", "&Extra"};
  forms::Menu Vraag{Extra, "Vraag", "&Vraag"};
  // Disabled, yet the last step of MenusShortcutsAndModalWindows chooses it.
  forms::Menu Dicht{Bestand, "Dicht", "&Dicht", {.Enabled = false}};
  // The Opslaan handler reads FileName from this dialog after each save question.
  forms::FileDialog VraagFile;

  Proef() : Form("Proef") {
    // The generic handlers come first. Later lines replace Change and Click for the text boxes and
    // combo boxes and LostFocus for Nummer; reversed, those specific handlers would be
    // overwritten.
    for (forms::Control* control : Controls()) {
      // The name is copied into each lambda, so the lambdas hold no pointer to the control.
      std::string name = control->FullName();
      control->GotFocus = [name] { Note(name + ".GotFocus"); };
      control->LostFocus = [name] { Note(name + ".LostFocus"); };
      control->Click = [name] { Note(name + ".Click"); };
      control->DblClick = [name] { Note(name + ".DblClick"); };
      // The key code is passed by reference but left unchanged, so every key goes on as pressed.
      control->KeyDown = [name](int16_t& code, int16_t shift) {
        Note(name + ".KeyDown " + std::to_string(code) + " " + std::to_string(shift));
      };
      control->KeyPress = [name](int16_t& ascii) { Note(name + ".KeyPress " + std::to_string(ascii)); };
    }
    for (forms::TextBox* box : {&Naam, &Nummer, &Tekst}) {
      box->Change = [box] { Note(box->Name() + ".Change " + box->Text()); };
    }
    for (forms::ComboBox* combo : {&Plaats, &Beroep}) {
      combo->Change = [combo] { Note(combo->Name() + ".Change " + combo->Text()); };
      // Click notes the list index rather than the text: in the Plaats list Amsterdam is 0 and
      // Utrecht is 2, as filled in Form_Load.
      combo->Click = [combo] { Note(combo->Name() + ".Click " + std::to_string(combo->ListIndex())); };
    }
    Schuif.Change = [this] { Note("Schuif.Change " + std::to_string(Schuif.Value())); };
    // A number is required: anything else keeps the focus in the field.
    Nummer.LostFocus = [this] {
      Note("Nummer.LostFocus");
      // Any character outside the ten digits refuses the entry: "x" is found at position 0. An
      // empty field gives npos and passes, and so does "7".
      if (Nummer.Text().find_first_not_of("0123456789") != std::string::npos) {
        forms::MsgBox("Geen nummer", forms::vbExclamation);
        // In ARefusedEntryKeepsTheFocus, pressing Tab and clicking Wis each raise this box while
        // the field holds "x", hence the two Answer(vbOK) steps. After Back and "7", the second
        // click on Wis passes.
        Nummer.SetFocus();
      }
    };
    Opslaan.Click = [this] {
      VraagFile.Filter = "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt";
      // FilterIndex 2 chooses the second description|pattern pair, the text files.
      VraagFile.FilterIndex = 2;
      VraagFile.ShowSave();
      const std::string& name = VraagFile.FileName;
      // Only the part after the last '/' is logged, so temporary folders that differ between runs
      // drop out. With no '/', npos + 1 wraps to 0 and the whole name is kept; for example
      // "/tmp/a/uit.txt" becomes "uit.txt". An empty name logs "geannuleerd".
      Note("Opslaan " + (name.empty() ? "geannuleerd" : name.substr(name.find_last_of('/') + 1)));
    };
    Vraag.Click = [] {
      // The answer is noted before anything else, so the log shows which Answer step was used.
      int answer = forms::MsgBox("Doorgaan?\r\nJa of nee", forms::vbYesNo + forms::vbQuestion);
      Note("Vraag " + std::to_string(answer));
      // Only vbYes shows Tweede, and modally, so "Vraag klaar" comes after Tweede's events in the
      // log.
      if (answer == forms::vbYes) forms::get<Tweede>().Show(forms::vbModal);
      Note("Vraag klaar");
    };
  }

 protected:
  void Form_Load() override {
    forms::Place(*this, forms::Placement::Full);
    SetCaption("Proef");
    for (const char* plaats : {"Amsterdam", "Rotterdam", "Utrecht", "Zwolle"}) Plaats.AddItem(plaats);
    for (const char* beroep : {"Bakker", "Smid", "Wever"}) Beroep.AddItem(beroep);
    // With key preview on, Proef.KeyDown and Proef.KeyPress are logged for keys aimed at its
    // controls as well.
    SetKeyPreview(true);
  }
  void Form_Activate() override { Note("Proef.Activate"); }
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override {
    Note("Proef.KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
  }
  void Form_KeyPress(int16_t& KeyAscii) override { Note("Proef.KeyPress " + std::to_string(KeyAscii)); }
  // A married person's window cannot be closed with the close box.
  void Form_Unload(int16_t& Cancel) override {
    Note("Proef.Unload");
    // CloseBoxRefusedByUnload clicks Gehuwd and closes, which is refused. It then clicks Gehuwd
    // again and closes, which now succeeds and ends with "state: closed".
    if (Gehuwd.Value() == 1) Cancel = 1;
  }
};

// The steps of one player: the headless one's or the desktop's.
struct Player {
  // Both namespaces provide functions with these signatures, so one list of sessions builds its
  // steps for either player.
  headless::Step (*type)(const std::string&, const std::string&);
  headless::Step (*key)(int16_t, int16_t);
  headless::Step (*click)(const std::string&);
  headless::Step (*doubleClick)(const std::string&);
  headless::Step (*pick)(const std::string&, const std::string&);
  headless::Step (*scroll)(const std::string&, int);
  headless::Step (*menu)(const std::string&);
  headless::Step (*close)();
};

// The initializers follow the field order of Player.
const Player kHeadless{headless::Type, headless::Key,    headless::Click,      headless::DoubleClick,
                       headless::Pick, headless::Scroll, headless::ChooseMenu, headless::CloseBox};
const Player kDesktop{qtui::steps::Type, qtui::steps::Key,    qtui::steps::Click,      qtui::steps::DoubleClick,
                      qtui::steps::Pick, qtui::steps::Scroll, qtui::steps::ChooseMenu, qtui::steps::CloseBox};

// The name also becomes the test's name through the name generator of INSTANTIATE_TEST_SUITE_P.
struct Session {
  const char* name;
  std::function<std::vector<headless::Step>(const Player&)> steps;
};

using forms::vbAltMask;
using forms::vbCtrlMask;
using forms::vbShiftMask;

// Answer and FileName steps are always the headless ones, whichever player is used. Each one is
// queued right after the step that raises its message box or dialog.
const Session kSessions[] = {
    {"TypingTabOrderAndMaxLength",
     [](const Player& p) {
       // Shift+Tab goes back one field; Home, Delete, End and Back then edit that field before
       // "9!" is typed.
       return std::vector{p.type("Naam", "abcdefg"),  p.key(forms::vbKeyTab, 0),
                          p.type("", "12"),           p.key(forms::vbKeyTab, 0),
                          p.type("", "Twee\rregels"), p.key(forms::vbKeyTab, vbShiftMask),
                          p.key(forms::vbKeyHome, 0), p.key(forms::vbKeyDelete, 0),
                          p.key(forms::vbKeyEnd, 0),  p.key(forms::vbKeyBack, 0),
                          p.type("", "9!"),           p.key(forms::vbKeyF2, vbShiftMask)};
     }},
    {"ARefusedEntryKeepsTheFocus",
     [](const Player& p) {
       return std::vector{p.type("Nummer", "x"),
                          p.key(forms::vbKeyTab, 0),
                          headless::Answer(forms::vbOK),
                          p.click("Wis"),
                          headless::Answer(forms::vbOK),
                          p.key(forms::vbKeyBack, 0),
                          p.type("", "7"),
                          p.click("Wis")};
     }},
    {"EnterEscapeAndAccessKeys",
     [](const Player& p) {
       // vbKeyNumpad0 + 5 is the 5 key on the numeric keypad.
       return std::vector{
           p.key(forms::vbKeyReturn, 0), p.key(forms::vbKeyEscape, 0), p.key('W', vbAltMask),
           p.key(forms::vbKeyReturn, 0), p.key('N', vbAltMask),        p.type("", "ab"),
           p.key('G', vbAltMask),        p.key('V', vbAltMask),        p.key(forms::vbKeyNumpad0 + 5, 0)};
     }},
    {"MouseOnEveryKindOfControl",
     [](const Player& p) {
       // Gehuwd is clicked twice and ends unchecked; Utrecht is picked twice in a row.
       return std::vector{p.click("Gehuwd"),
                          p.click("Vrouw"),
                          p.click("Man"),
                          p.click("Gehuwd"),
                          p.pick("Plaats", "Utrecht"),
                          p.pick("Plaats", "Utrecht"),
                          p.pick("Beroep", "Smid"),
                          p.scroll("Schuif", 7),
                          p.scroll("Schuif", 20),
                          p.click("Naam"),
                          p.doubleClick("Naam"),
                          p.doubleClick("NaamLabel"),
                          p.click("OKButton")};
     }},
    {"KeysOnListsAndBars",
     [](const Player& p) {
       return std::vector{p.pick("Plaats", "Amsterdam"), p.key(forms::vbKeyDown, 0),     p.type("", "z"),
                          p.scroll("Schuif", 0),         p.key(forms::vbKeyPageDown, 0), p.key(forms::vbKeyDown, 0),
                          p.type("Beroep", "Wev"),       p.key(forms::vbKeyUp, 0)};
     }},
    {"MenusShortcutsAndModalWindows",
     [](const Player& p) {
       // The first save is answered with "uit.txt". The second gets an empty name, which the
       // Opslaan handler logs as "geannuleerd".
       return std::vector{p.key('S', vbCtrlMask),  headless::FileName("uit.txt"),
                          p.menu("Vraag"),         headless::Answer(forms::vbNo),
                          p.menu("Vraag"),         headless::Answer(forms::vbYes),
                          p.type("Veld", "tekst"), p.key(forms::vbKeyReturn, 0),
                          p.key('S', vbCtrlMask),  headless::FileName(""),
                          p.menu("Dicht")};
     }},
    {"CloseBoxRefusedByUnload",
     [](const Player& p) {
       return std::vector{p.click("Gehuwd"), p.close(), p.click("Gehuwd"), p.close()};
     }},
};

// What a session did: the events in order, what went wrong, and the state
// the window was left in.
std::vector<std::string> play(const Session& session, const Player& player, bool desktop) {
  testsupport::TempDir directory;
  headless::HeadlessBackend recorder;
  // A screen backend is built for the headless run too; PlayedBackend joins it to the recorder.
  qtui::QtBackend screen("Morivant");
  qtui::PlayedBackend played(recorder, screen);
  // The cast gives both branches of the conditional the common type Backend*.
  forms::SetBackend(desktop ? static_cast<forms::Backend*>(&played) : &recorder);
  // play runs twice per test, and each run must start from an empty log.
  Log().clear();
  try {
    forms::get<Proef>().Show();
    // The steps always go into the recorder's queue; the desktop run reads them through played.
    recorder.Queue(session.steps(player));
    desktop ? played.Run() : recorder.Run();
  } catch (const std::exception& e) {
    // A thrown error becomes a log line, so the state is still recorded and the comparison shows
    // where the two runs parted.
    Note(std::string("stopped: ") + e.what());
  }
  if (forms::isLoaded<Proef>()) {
    Proef& proef = forms::get<Proef>();
    forms::Control* focus = proef.ActiveControl();
    // The three check and option values are written without separators, for example "001" for
    // unmarried with Vrouw chosen.
    Note("state: " + proef.Naam.Text() + "|" + proef.Nummer.Text() + "|" + proef.Tekst.Text() + "|" +
         std::to_string(proef.Gehuwd.Value()) + std::to_string(proef.Man.Value()) +
         std::to_string(proef.Vrouw.Value()) + "|" + proef.Plaats.Text() + "|" + proef.Beroep.Text() + "|" +
         std::to_string(proef.Schuif.Value()) + "|focus " + (focus ? focus->FullName() : "none"));
  } else {
    Note("state: closed");
  }
  for (const auto& message : recorder.Messages()) Note("message " + std::to_string(message.style) + " " + message.text);
  // recorder and played are locals of this function, so no window may stay loaded and no backend
  // may stay set once it returns.
  forms::UnloadAll();
  forms::SetBackend(nullptr);
  return Log();
}

class PlaysLikeHeadless : public ::testing::TestWithParam<Session> {
 protected:
  // Runs once for the whole suite, before the first session.
  static void SetUpTestSuite() { testsupport::StartOffscreenDesktop(); }
};

TEST_P(PlaysLikeHeadless, TheSameEventsInTheSameOrder) {
  std::vector<std::string> headlessLog = play(GetParam(), kHeadless, false);
  std::vector<std::string> desktopLog = play(GetParam(), kDesktop, true);
  EXPECT_EQ(desktopLog, headlessLog);
  // Eight or more entries, so two runs that both stopped early cannot pass by matching each other.
  EXPECT_GE(headlessLog.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlaysLikeHeadless, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
