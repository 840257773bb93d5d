// The scenario runner: a passing file that uses every kind of expectation on
// files, a file that fails on purpose, and the failures a scenario can meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Text.h"
#include "scenario/Cli.h"
#include "scenario/EntryPoints.h"
#include "scenario/KeyNames.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"
#include "support/ExampleWindows.h"
#include "support/TempDir.h"

namespace {

// Shows the program's output file, as the text viewer does.
class Kijker : public forms::Form {
 public:
  // The form is registered under the name "Kijker", the same name the other forms reach it by
  // through forms::get<Kijker>().
  Kijker() : Form("Kijker") {}

 protected:
  // The file is named when the form loads, from the program directory and not from the working
  // directory, so the viewer shows UIT.TXT as it stands when Schrijver's click opens it.
  void Form_Load() override { SetDocumentFile(files::JoinPath(files::ProgramDir(), "UIT.TXT")); }
};

// Reads IN.TXT, writes it in upper case to UIT.TXT, shows and prints it.
class Schrijver : public forms::Form {
 public:
  // Scripts reach controls by their name ("Schrijf"), not by their caption; the "&" only marks the
  // access key in the caption.
  forms::CommandButton Schrijf{*this, "Schrijf", {0, 0, 1200, 375}, "&Schrijf"};
  forms::Menu Bestand{*this, "Bestand", "&Bestand"};
  // Stop hangs under the Bestand menu with Ctrl+X as its shortcut; a script's "menu Stop" picks it
  // by name.
  forms::Menu Stop{Bestand, "Stop", "&Stop", forms::Ctrl('X')};

  Schrijver() : Form("Schrijver") {
    // Reads IN.TXT to its end, writing each line in upper case both to file 2 and to the printer.
    // Both files are closed and the print job ended before the viewer is shown, so the file and
    // the print job are complete by the time the viewer opens.
    Schrijf.Click = [] {
      std::string line;
      files::OpenInput(1, "IN.TXT");
      files::OpenOutput(2, "UIT.TXT");
      while (!files::Eof(1)) {
        files::LineInput(1, line);
        files::PrintLine(2, rt::UCase(line));
        forms::Printer().Print(rt::UCase(line));
      }
      files::Close(1);
      files::Close(2);
      forms::Printer().EndDoc();
      forms::get<Kijker>().SetCaption("Uitvoer");
      // A modal Show does not return until the viewer is closed, so the click handler only
      // finishes after the script has dealt with the viewer.
      forms::get<Kijker>().Show(forms::vbModal);
    };
    Stop.Click = [] { forms::End(); };
  }
};

// A window whose button fails in its handler.
class Breker : public forms::Form {
 public:
  forms::CommandButton Breek{*this, "Breek", {0, 0, 1200, 375}, "&Breek"};
  forms::Menu Bestand{*this, "Bestand", "&Bestand"};
  forms::Menu Stop{Bestand, "Stop", "&Stop", forms::Ctrl('X')};

  Breker() : Form("Breker") {
    // The exception leaves the handler uncaught; the test below expects the runner to turn it into
    // a style-16 message ending in "kapot" and to go on.
    Breek.Click = [] { throw std::out_of_range("kapot"); };
    Stop.Click = [] { forms::End(); };
  }
};

class ScenarioRunner : public ::testing::Test {
 protected:
  // Runs once for the suite: the names given here are the ones a script's "start" line must use,
  // and an unregistered name fails with "no such entry point".
  static void SetUpTestSuite() {
    scenario::RegisterEntryPoint("Voorbeeld", example::Start);
    scenario::RegisterEntryPoint("Schrijver", [] { forms::get<Schrijver>().Show(); });
    scenario::RegisterEntryPoint("Breker", [] { forms::get<Breker>().Show(); });
  }
  static std::string source(const std::string& name) {
    // MV77_TEST_SOURCE lets the suite run from any directory; without it the path "tests" is taken
    // relative to the working directory.
    const char* root = std::getenv("MV77_TEST_SOURCE");
    return std::string(root ? root : "tests") + "/tools/scenario/" + name;
  }
  int run(const std::string& path) {
    // Clearing the stream first means each check of output.str() sees only the report of this run.
    // The result is 0 for a passing scenario and 1 for a failing one.
    output.str("");
    return scenario::RunScenario(path, output);
  }
  std::ostringstream output;
};

TEST_F(ScenarioRunner, FilesViewersAndPrintJobsAsExpected) { EXPECT_EQ(run(source("files.scn")), 0) << output.str(); }

TEST_F(ScenarioRunner, AWrongTextFailsWithItsLineAndWhatWasSeen) {
  std::string path = source("wrong_text.scn");
  EXPECT_EQ(run(path), 1);
  // The report gives the path, the line number and the line as written, then an indented "saw"
  // with the text actually found, and a closing count of failing lines.
  EXPECT_EQ(output.str(),
            path + ":6: expect text Keuze \"Persoon 13\"\n    saw \"Persoon 12\"\n" + path + ": 1 failing line(s)\n");
}

TEST_F(ScenarioRunner, FailuresNameTheLineAndWhatHappened) {
  struct Case {
    const char* script;
    const char* report;
  } cases[] = {
      {"start Voorbeeld\nclick KiesButton\ntype RecordNr \"1\"\nclick OKButton\n",
       ":4: click OKButton\n    unexpected message box (style 48): Recordnummer bestaat niet"},
      {"start Voorbeeld\nclick KiesButton\n",
       ":2: click KiesButton\n    window VraagNummer \"Persoon Kiezen\" waits for the user, but no step is left"},
      {"start Voorbeeld\nanswer OK\n",
       ":2: answer OK\n    no message box is shown; window ToonVoorbeeld \"Voorbeeld\" waits for the user"},
      {"start Voorbeeld\nclick Nergens\n", ":2: click Nergens\n    window ToonVoorbeeld has no control Nergens"},
      {"start Voorbeeld\nexpect text Nergens \"x\"\n",
       ":2: expect text Nergens \"x\"\n    window ToonVoorbeeld \"Voorbeeld\" has no control Nergens"},
      {"start Voorbeeld\nkey Escape\nclick KiesButton\n", ":3: click KiesButton\n    no window is open"},
      {"start Voorbeeld\nexpect end\n",
       ":2: expect end\n    the program runs on; window ToonVoorbeeld \"Voorbeeld\" is active"},
      {"start Voorbeeld\njump Keuze\n", ":2: jump Keuze\n    unknown action jump"},
      {"start Voorbeeld\nkey Shift+F13\n", ":2: key Shift+F13\n    unknown key Shift+F13"},
      {"start Voorbeeld\ntype RecordNr 12\n", ":2: type RecordNr 12\n    word 3 must be a quoted text"},
      {"start Voorbeeld\nexpect text Keuze \"open\n", ":2: the quoted text is not closed"},
      {"click KiesButton\n", ": no start line names the entry point"},
      {"start Niets\n", ":1: start Niets\n    no such entry point"},
  };
  testsupport::TempDir dir;
  // Every script is written to the same path, so a report is found by searching for that path
  // followed by ":N:" for a line error, or ": " for an error with no line.
  for (const Case& c : cases) {
    std::string path = dir / "case.scn";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before run reads it.
    std::ofstream(path) << c.script;
    EXPECT_EQ(run(path), 1) << c.script;
    EXPECT_NE(output.str().find(path + c.report), std::string::npos) << c.script << "\n" << output.str();
  }
}

// A handler that fails shows its cause and the run goes on, as the program
// does for a user.
TEST_F(ScenarioRunner, AHandlerThatFailsIsAMessageAndTheRunGoesOn) {
  testsupport::TempDir dir;
  std::string path = dir / "breek.scn";
  // The C++ escapes leave \r\n as two-character escapes inside the script's quoted text. The
  // second click proves that a handler failing again is also caught.
  std::ofstream(path) << "start Breker\n"
                         "click Breek\n"
                         "expect message 16 \"Onverwachte fout: de handeling is afgebroken\\r\\nkapot\"\n"
                         "answer OK\n"
                         "click Breek\n"
                         "answer OK\n"
                         "menu Stop\n"
                         "expect end\n";
  EXPECT_EQ(run(path), 0) << output.str();
}

// A comment is skipped whole, whatever quotes or escapes it holds; a "#"
// inside a quoted text of an action is text.
TEST_F(ScenarioRunner, CommentLinesAreSkippedWhole) {
  std::vector<std::string> errors;
  scenario::Script script = scenario::ParseScript("c.scn",
                                                  "# the user types \"Terug\n"
                                                  "  \t# an odd \" and a bad escape \\q\n"
                                                  "type SetNaam \"#1\"\n",
                                                  errors);
  // A gtest message is only evaluated when the check fails, so errors.front() is never taken on an
  // empty vector here.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(script.lines.size(), 1u);
  // Skipped comment lines still count, so the one parsed line keeps its number 3.
  EXPECT_EQ(script.lines[0].number, 3);
  EXPECT_EQ(script.lines[0].words.back().text, "#1");
}

TEST_F(ScenarioRunner, TheCommandLineChoosesARegisteredBackend) {
  std::string path = source("files.scn");
  // The words are taken by value, so the char pointers given to Main stay valid for the whole
  // call.
  auto main = [](std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return scenario::Main(static_cast<int>(argv.size()), argv.data());
  };
  // From the command line an unknown backend or a missing backend name gives exit code 2, whereas
  // RunScenario given an unknown backend reports it as a failing run and returns 1.
  EXPECT_EQ(main({"scenario", "--backend", "headless", path}), 0);
  EXPECT_EQ(main({"scenario", "--backend", "onbekend", path}), 2);
  EXPECT_EQ(main({"scenario", "--backend"}), 2);
  scenario::Options options;
  options.backend = "onbekend";
  EXPECT_EQ(scenario::RunScenario(path, output, options), 1);
  EXPECT_EQ(output.str(), path + ": no backend onbekend\n");
}

TEST_F(ScenarioRunner, KeyNames) {
  struct Case {
    const char* name;
    // shift is a bit set of 1 Shift, 2 Ctrl and 4 Alt, so Alt+Shift+W gives 5. Names match without
    // regard to case, and letters and digits keep their own character code. F2 is 113 and F12 is
    // 123.
    int16_t keyCode, shift;
  } cases[] = {
      {"Enter", 13, 0},     {"escape", 27, 0},  {"F2", 113, 0},          {"F12", 123, 0},       {"Numpad7", 103, 0},
      {"Shift+F3", 114, 1}, {"Ctrl+S", 'S', 2}, {"Alt+Shift+W", 'W', 5}, {"Separator", 108, 0}, {"7", '7', 0},
  };
  for (const Case& c : cases) {
    auto key = scenario::ParseKey(c.name);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->keyCode, c.keyCode) << c.name;
    EXPECT_EQ(key->shift, c.shift) << c.name;
  }
  // Rejected are function keys outside 1 to 12, a numpad digit above 9, an unknown modifier, an
  // empty name and a two-letter name.
  for (const char* bad : {"F0", "F13", "Numpad10", "Hyper+A", "", "AB"}) EXPECT_FALSE(scenario::ParseKey(bad)) << bad;
}

}  // namespace
