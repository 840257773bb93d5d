// The services the runtime gives through the backend: message boxes,
// DoEvents during long work, file dialogs, the printer, the pointer, and the
// placement of windows.
#include <gtest/gtest.h>

#include "platform/files/FileSystem.h"
#include "platform/forms/Forms.h"
#include "support/HeadlessFixture.h"
#include "support/TempDir.h"

namespace {

using headless::Answer;
using headless::AtDoEvents;
using headless::Key;
using testsupport::Log;
using testsupport::Note;

class Services : public testsupport::HeadlessTest {};

// The style's low bits pick the button set and the higher bits the icon: 35 is 32 plus 3,
// Yes/No/Cancel, and 52 is 48 plus 4, Yes/No with the exclamation icon.
TEST_F(Services, MessageBoxesTakeOnlyAnswersOfTheirButtons) {
  struct Case {
    int style;
    std::vector<int> buttons;
  } cases[] = {
      {0, {forms::vbOK}},
      {16, {forms::vbOK}},
      {1, {forms::vbOK, forms::vbCancel}},
      {2, {forms::vbAbort, forms::vbRetry, forms::vbIgnore}},
      {35, {forms::vbYes, forms::vbNo, forms::vbCancel}},
      {36, {forms::vbYes, forms::vbNo}},
      {52, {forms::vbYes, forms::vbNo}},
      {5, {forms::vbRetry, forms::vbCancel}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::MessageButtons(c.style), c.buttons) << c.style;
    // Each box is answered with the last of its own buttons, for 35 vbCancel, and MsgBox returns
    // that answer.
    backend.AnswerMessage(c.buttons.back());
    EXPECT_EQ(forms::MsgBox("vraag", c.style), c.buttons.back()) << c.style;
  }
  EXPECT_EQ(forms::MessageIcon(52), forms::vbExclamation);
  EXPECT_EQ(forms::MessageIcon(4), 0);

  // vbInformation has only an OK button, so a queued Yes is no answer it can take and MsgBox
  // throws Unexpected.
  backend.Queue(Answer(forms::vbYes));
  EXPECT_THROW(forms::MsgBox("Opgeslagen.", forms::vbInformation), headless::Unexpected);
}

// CR LF, a lone CR and a lone LF each end one line; a closing break leaves an empty last line, as
// "a\rb\nc\r\n" gives a, b, c and "", and empty text is one empty line.
TEST_F(Services, MessageLinesBreakAtCrLfAndCrLf) {
  EXPECT_EQ(forms::MessageLines("Fout bij het schrijven van de tekst.\r\nSchijf vol"),
            (std::vector<std::string>{"Fout bij het schrijven van de tekst.", "Schijf vol"}));
  EXPECT_EQ(forms::MessageLines("a\rb\nc\r\n"), (std::vector<std::string>{"a", "b", "c", ""}));
  EXPECT_EQ(forms::MessageLines(""), (std::vector<std::string>{""}));
}

// A progress window: the whole build runs in Activate, handles the user's
// input between steps, and asks before it stops.
class Build : public forms::Form {
 public:
  forms::TextBox Teller{*this, "Teller", {3240, 1080, 615, 285}};
  forms::CommandButton OKButton{*this, "OKButton", {1620, 3660, 1455, 375}, "&OK"};
  bool cancelled = false;
  int steps = 0;

  // KeyPreview lets Form_KeyDown see Escape before the focused control does.
  Build() : Form("Build") {
    SetKeyPreview(true);
    OKButton.Click = [this] { forms::Unload(*this); };
  }

 protected:
  void Form_Load() override { forms::Place(*this, forms::Placement::Small); }
  void Form_KeyDown(int16_t& KeyCode, int16_t) override {
    if (KeyCode == forms::vbKeyEscape) cancelled = true;
  }
  // Escape only sets cancelled, so the question is asked at the next step, before that step's
  // count is shown; No goes on, Yes leaves steps at the step where it was asked.
  void Form_Activate() override {
    forms::SetMousePointer(forms::vbHourglass);
    for (steps = 1; steps <= 10; ++steps) {
      if (cancelled) {
        if (forms::MsgBox("Opbouw Afbreken ?", 36) == forms::vbYes) break;
        cancelled = false;
      }
      Teller.SetText(std::to_string(steps));
      Teller.Refresh();
      forms::DoEvents();
    }
    forms::SetMousePointer(forms::vbDefault);
    Note("stopped at " + std::to_string(steps));
    // Pressing OK unloads the window, which ends the modal Show in the test.
    OKButton.Press();
  }
};

TEST_F(Services, DoEventsLetsAQueuedEscapeReachTheWindowsKeyDown) {
  // The trace: Escape during the third DoEvents call, No to the question at step 4, Escape again
  // during the fifth call, Yes at step 6, so the loop breaks with steps 6 after five DoEvents
  // calls.
  backend.Queue({AtDoEvents(3, Key(forms::vbKeyEscape)), Answer(forms::vbNo), AtDoEvents(2, Key(forms::vbKeyEscape)),
                 Answer(forms::vbYes)});
  forms::get<Build>().Show(forms::vbModal);
  EXPECT_EQ(Log(), (std::vector<std::string>{"stopped at 6"}));
  EXPECT_EQ(backend.DoEventsCalls(), 5);
  EXPECT_EQ(forms::MousePointer(), forms::vbDefault);
  EXPECT_FALSE(forms::isLoaded<Build>());
  EXPECT_TRUE(backend.AllStepsDone());
}

// The same work with a Cancel button: Escape presses it, and it closes the
// window while the work in Activate is still running.
class CancellableBuild : public forms::Form {
 public:
  // As the Cancel button, it is clicked by Escape.
  forms::CommandButton BackButton{*this, "BackButton", {60, 3660, 1455, 375}, "&Terug", {.Cancel = true}};
  CancellableBuild() : Form("CancellableBuild") {
    BackButton.Click = [this] { forms::Unload(*this); };
  }

 protected:
  void Form_Activate() override {
    // step counts DoEvents calls; Loaded() turns false once Escape has clicked BackButton and
    // unloaded the window, and the bound stops the loop after 99 calls if that never happens.
    int step = 0;
    while (Loaded() && ++step < 100) forms::DoEvents();
    Note("stopped at " + std::to_string(step));
  }
};

TEST_F(Services, ACancelButtonClosesTheWindowWhileItsWorkRuns) {
  // Escape arrives during the fourth DoEvents call, so the loop sees the window unloaded with step
  // 4.
  backend.Queue(AtDoEvents(4, Key(forms::vbKeyEscape)));
  forms::get<CancellableBuild>().Show(forms::vbModal);
  EXPECT_EQ(Log(), (std::vector<std::string>{"stopped at 4"}));
  EXPECT_FALSE(forms::isLoaded<CancellableBuild>());
}

TEST_F(Services, FileDialogsPassTheirSettingsAndGiveFullNames) {
  testsupport::TempDir dir;
  forms::FileDialog dialog;
  dialog.Filter = "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt";
  dialog.FilterIndex = 2;
  // A relative InitDir ends up under the temp dir, and the answered name is joined to it into a
  // full path.
  dialog.InitDir = "TEKST";
  backend.AnswerFile("kopie.txt");
  dialog.ShowSave();
  EXPECT_EQ(dialog.FileName, dir.path() + "/TEKST/kopie.txt");
  backend.AnswerFile("");
  dialog.ShowOpen();
  EXPECT_EQ(dialog.FileName, "");
  // The backend keeps one request per dialog shown, with its kind and filter index.
  ASSERT_EQ(backend.FileDialogs().size(), 2u);
  EXPECT_EQ(backend.FileDialogs()[0].kind, forms::FileDialogRequest::Kind::Save);
  EXPECT_EQ(backend.FileDialogs()[0].filterIndex, 2);
  EXPECT_EQ(backend.FileDialogs()[1].kind, forms::FileDialogRequest::Kind::Open);

  EXPECT_THROW(dialog.ShowOpen(), headless::Unexpected);  // nobody answers it
}

TEST_F(Services, FilterStringsAndPatterns) {
  // Parts alternate description and pattern list at each |, and a pattern list splits at ;.
  auto filters = forms::ParseFilter("Alle Bestanden (*.*)|*.*|GEDCOM-bestanden (*.GED)|*.GED;*.ged2");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[1].description, "GEDCOM-bestanden (*.GED)");
  EXPECT_EQ(filters[1].patterns, (std::vector<std::string>{"*.GED", "*.ged2"}));
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"stamboom.ged", "*.GED", true}, {"STAMBOOM.GED", "*.ged", true}, {"stamboom.gedx", "*.GED", false},
      {"LEESMIJ", "*.*", true},        {"a.txt", "?.TXT", true},        {"ab.txt", "?.txt", false},
  };
  // Matching ignores case and covers the whole name, so *.GED refuses stamboom.gedx; *.* takes a
  // name without a dot, and ? stands for exactly one character.
  for (const Case& c : cases)
    EXPECT_EQ(forms::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST_F(Services, EachEndedDocumentIsOnePrintJobAndFailuresAreReported) {
  auto& printer = forms::Printer();
  std::string oldFont = printer.FontName();
  printer.SetFontName("Courier New");
  printer.SetFontSize(12);
  // Each Print adds its text and CR LF to the pending document; EndDoc hands that to the backend
  // as one job with the font set at the time.
  printer.Print("regel 1");
  printer.Print("regel 2");
  EXPECT_TRUE(printer.EndDoc().ok());
  EXPECT_TRUE(printer.EndDoc().ok());  // nothing printed: no job
  // With printing failing, EndDoc returns the given error number and no job is recorded, so only
  // the first document is in PrintJobs.
  backend.FailPrinting(482);
  printer.Print("verloren");
  EXPECT_EQ(printer.EndDoc().number, 482);
  backend.FailPrinting(0);
  printer.SetFontName(oldFont);

  ASSERT_EQ(backend.PrintJobs().size(), 1u);
  EXPECT_EQ(backend.PrintJobs()[0].text, "regel 1\r\nregel 2\r\n");
  EXPECT_EQ(backend.PrintJobs()[0].fontName, "Courier New");
  EXPECT_EQ(backend.PrintJobs()[0].fontSize, 12);
}

class Main : public forms::Form {
 public:
  Main() : Form("Main") {}
};
class View : public forms::Form {
 public:
  View() : Form("View") {}
};

TEST_F(Services, WindowsArePlacedFromTheMainWindowsEdges) {
  auto& main = forms::get<Main>();
  main.Move(300, 200, forms::kMainWindowWidth, forms::kMainWindowHeight);
  forms::SetMainWindow(&main);
  // Full takes the main window's own rectangle; Small and About sit 1050 right and 1100 down of
  // its edges (300 + 1050 = 1350), Start 1275 and 1350, each with a size of its own.
  struct Case {
    forms::Placement placement;
    int left, top, width, height;
  } cases[] = {
      {forms::Placement::Full, 300, 200, 9500, 6675},
      {forms::Placement::Small, 1350, 1300, 6800, 4550},
      {forms::Placement::About, 1350, 1300, 6800, 5000},
      {forms::Placement::Start, 1575, 1550, 7000, 4250},
  };
  auto& view = forms::get<View>();
  for (const Case& c : cases) {
    forms::Place(view, c.placement);
    EXPECT_EQ(view.Left(), c.left);
    EXPECT_EQ(view.Top(), c.top);
    EXPECT_EQ(view.Width(), c.width);
    EXPECT_EQ(view.Height(), c.height);
  }
  // Unloading the window set as main clears MainWindow.
  forms::Unload(main);
  EXPECT_EQ(forms::MainWindow(), nullptr);
}

}  // namespace
