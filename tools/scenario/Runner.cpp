/*
 * Turns a parsed scenario into a queue of headless steps and plays it against a registered entry
 * point in a fresh temporary program directory. RunScenario reads the script, makes the named
 * UserInterface and hands both to a Session. Session::Run first calls Build, which turns each line
 * into an action step (built through the UserInterface) or an expectation step (a check closure),
 * and collects malformed lines as errors instead of stopping. Only when no line is malformed and
 * the start line names a known entry point does it make the directory, copy the fixture, install
 * the backend and play the steps. Checks report through Report, which counts failures, so the
 * result is 1 when any line failed or setup did not go through, and 0 otherwise.
 */
#include "scenario/Runner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "golden/GoldenText.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Forms.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Unicode.h"
#include "scenario/EntryPoints.h"
#include "scenario/KeyNames.h"
#include "scenario/Script.h"
#include "scenario/UserInterface.h"

namespace scenario {

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; nullopt only when it cannot be opened, so an existing empty
// file gives "" and stays distinct from a missing one.
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program text as a report shows it: UTF-8, line breaks escaped, quoted.
std::string shown(const std::string& text) {
  std::string result = "\"";
  // The conversion to UTF-8 comes first, so escaping works on the converted text and multibyte
  // sequences pass through untouched; for example a"b followed by CR LF is shown as "a\"b\r\n".
  for (char c : rt::Cp1252ToUtf8(text)) {
    if (c == '\r') {
      result += "\\r";
    } else if (c == '\n') {
      result += "\\n";
    } else if (c == '"' || c == '\\') {
      result += std::string("\\") + c;
    } else {
      result += c;
    }
  }
  return result + "\"";
}

std::optional<int> number(const std::string& text) {
  // Only digits and minus signs pass this filter, so "+5" or " 5" give nullopt; stoi throws for a
  // lone "-" or an out-of-range value, and that also becomes nullopt.
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return std::nullopt;
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Names match case-sensitively against the table; any other text falls back to number, so a
// numeric answer code also works.
std::optional<int> answerCode(const std::string& text) {
  static const struct {
    const char* name;
    int answer;
  } names[] = {{"OK", forms::vbOK},       {"Cancel", forms::vbCancel}, {"Abort", forms::vbAbort},
               {"Retry", forms::vbRetry}, {"Ignore", forms::vbIgnore}, {"Yes", forms::vbYes},
               {"No", forms::vbNo}};
  for (const auto& name : names) {
    if (text == name.name) return name.answer;
  }
  return number(text);
}

// The casts are tried in order, so a TextBox or ComboBox yields its Text rather than a caption; a
// control of none of these kinds gives "", which an expected empty text matches.
std::string textOf(const forms::Control& control) {
  if (auto* box = dynamic_cast<const forms::TextBox*>(&control)) return box->Text();
  if (auto* combo = dynamic_cast<const forms::ComboBox*>(&control)) return combo->Text();
  if (auto* captioned = dynamic_cast<const forms::CaptionedControl*>(&control)) return captioned->Caption();
  return {};
}

// An option button becomes -1 when set and 0 otherwise; nullopt for other kinds lets "expect
// value" report "has no value" instead of comparing.
std::optional<int> valueOf(const forms::Control& control) {
  if (auto* check = dynamic_cast<const forms::CheckBox*>(&control)) return check->Value();
  if (auto* option = dynamic_cast<const forms::OptionButton*>(&control)) return option->Value() ? -1 : 0;
  if (auto* bar = dynamic_cast<const forms::VScrollBar*>(&control)) return bar->Value();
  if (auto* combo = dynamic_cast<const forms::ComboBox*>(&control)) return combo->ListIndex();
  return std::nullopt;
}

// What was different between two byte strings, or "" when they are equal.
class Session {
 public:
  // Golden files and fixtures are resolved beside the script; the script, stream and interface are
  // held by reference and must outlive the Session, as they do inside RunScenario.
  Session(const Script& script, std::ostream& out, UserInterface& ui)
      : script_(script), out_(out), ui_(ui), scenarioDir_(fs::path(script.path).parent_path()) {}

  int Run(const Options& options);

 private:
  // The line failed: it is reported with what was seen.
  struct Failed {
    // Thrown only inside a check closure and caught by Checking, so one failing expectation is
    // reported and counted while later steps still run.
    std::string saw;
  };

  void Build(std::vector<std::string>& errors);
  // verb is the index of the verb word: 0 for a plain line, 2 for the action nested in a doevents
  // line.
  headless::Step Action(const Line& line, size_t verb);
  headless::Step Expectation(const Line& line);
  headless::Step Checking(const Line& line, std::function<void()> check);
  void Report(const std::string& where, const std::string& what);
  void RunSteps(const EntryPoint& entry);
  // The line whose step ran last (the start line before any).
  std::string CurrentLine() const {
    // Before any step has run CurrentStep is empty, so the start line takes the blame; start_ is
    // always set here because steps only run once Build found a start line.
    return backend_.CurrentStep().empty() ? script_.path + ":" + std::to_string(start_->number) + ": " + start_->text
                                          : backend_.CurrentStep();
  }

  // Word i of the line, which must be there (and quoted when asked).
  const std::string& Word(const Line& line, size_t i, bool quoted = false) const;
  // Turns Find's Unexpected into null so that checks can fall back to a menu of the same name.
  forms::Control* ControlOrNull(const std::string& name) const;
  forms::Menu* MenuOrNull(const std::string& name) const;
  fs::path Golden(const std::string& name) const { return scenarioDir_ / name; }
  std::string ProgramFile(const std::string& name) const {
    // Script names are UTF-8; they are converted to code page 1252, joined to the program
    // directory, and turned into a system path.
    return files::SystemPath(files::JoinPath(files::ProgramDir(), rt::Utf8ToCp1252(name)));
  }

  const Script& script_;
  std::ostream& out_;
  UserInterface& ui_;
  fs::path scenarioDir_;
  // Counted by Report, for Build-free play failures only; Build errors are collected separately
  // and stop the run before any step.
  int failures_ = 0;
  const Line* start_ = nullptr;
  const Line* fixture_ = nullptr;
  std::vector<headless::Step> steps_;
  headless::HeadlessBackend backend_;
  // Index of the next shown message box that an "expect message" line compares against; each such
  // line consumes one box, whether it passes or not.
  size_t messagesExpected_ = 0;
  // Set only when the entry point throws ProgramEnd; "expect end" tests it.
  bool ended_ = false;
};

// Thrown while building steps for a malformed line, as opposed to Failed, which arises while
// playing.
struct BadLine {
  std::string message;
};

const std::string& Session::Word(const Line& line, size_t i, bool quoted) const {
  if (i >= line.words.size()) throw BadLine{"too few words"};
  if (quoted && !line.words[i].quoted) throw BadLine{"word " + std::to_string(i + 1) + " must be a quoted text"};
  return line.words[i].text;
}

void Session::Report(const std::string& where, const std::string& what) {
  ++failures_;
  out_ << where << "\n    " << what << "\n";
}

void Session::Build(std::vector<std::string>& errors) {
  for (const Line& line : script_.lines) {
    std::string where = script_.path + ":" + std::to_string(line.number) + ": ";
    try {
      // words[0] always exists because ParseScript drops lines without words.
      const std::string& verb = line.words[0].text;
      if (verb == "start" || verb == "fixture") {
        // Picks which pointer to fill, so both kinds share the duplicate check; Word(line, 1) only
        // requires a second word and later words are not checked.
        const Line*& slot = verb == "start" ? start_ : fixture_;
        if (slot) throw BadLine{"a second " + verb + " line"};
        Word(line, 1);
        slot = &line;
        continue;
      }
      // The step gets the line's location and text as its description, which is what reports name
      // when a step goes wrong.
      headless::Step step = verb == "expect" ? Expectation(line) : Action(line, 0);
      step.description = where + line.text;
      steps_.push_back(std::move(step));
    } catch (const BadLine& bad) {
      errors.push_back(where + line.text + "\n    " + bad.message);
    }
  }
  if (!start_) errors.push_back(script_.path + ": no start line names the entry point");
}

headless::Step Session::Action(const Line& line, size_t verb) {
  const std::string& what = Word(line, verb);
  // count includes the verb itself, so the exact messages subtract one; for "doevents 3 click OK"
  // the nested call sees count 2 for "click OK".
  auto count = line.words.size() - verb;
  auto exact = [&](size_t words) {
    if (count != words) throw BadLine{what + " takes " + std::to_string(words - 1) + " word(s)"};
  };
  if (what == "type") {
    if (count == 2) return ui_.Type("", Word(line, verb + 1, true));
    exact(3);
    return ui_.Type(Word(line, verb + 1), Word(line, verb + 2, true));
  }
  if (what == "key") {
    exact(2);
    auto key = ParseKey(Word(line, verb + 1));
    if (!key) throw BadLine{"unknown key " + Word(line, verb + 1)};
    return ui_.Key(key->keyCode, key->shift);
  }
  if (what == "click" || what == "dblclick") {
    exact(2);
    return what == "click" ? ui_.Click(Word(line, verb + 1)) : ui_.DoubleClick(Word(line, verb + 1));
  }
  if (what == "pick") {
    exact(3);
    return ui_.Pick(Word(line, verb + 1), Word(line, verb + 2, true));
  }
  if (what == "scroll") {
    exact(3);
    auto value = number(Word(line, verb + 2));
    if (!value) throw BadLine{"scroll needs a number"};
    return ui_.Scroll(Word(line, verb + 1), *value);
  }
  if (what == "menu") {
    exact(2);
    return ui_.ChooseMenu(Word(line, verb + 1));
  }
  if (what == "close") {
    exact(1);
    return ui_.CloseBox();
  }
  if (what == "answer" && verb == 0) {
    exact(2);
    auto answer = answerCode(Word(line, 1));
    if (!answer) throw BadLine{"unknown answer " + Word(line, 1)};
    return headless::Answer(*answer);
  }
  if (what == "file" && verb == 0) {
    exact(2);
    // Only a bare unquoted cancel means cancelling the file dialog; a quoted "cancel" is a file
    // name.
    if (!line.words[1].quoted && line.words[1].text == "cancel") return headless::FileName("");
    return headless::FileName(Word(line, 1, true));
  }
  if (what == "doevents" && verb == 0) {
    auto n = number(Word(line, 1));
    if (!n || *n < 1) throw BadLine{"doevents needs a count of 1 or more"};
    // The rest of the line is parsed as a nested action with verb 2, so answer, file and doevents
    // are refused there as unknown actions and nesting stays one level deep.
    return headless::AtDoEvents(*n, Action(line, 2));
  }
  throw BadLine{"unknown action " + what};
}

forms::Control* Session::ControlOrNull(const std::string& name) const {
  try {
    return &headless::Find(name);
  } catch (const headless::Unexpected&) {
    return nullptr;
  }
}

// Only menus of the active window are found; with no active window the answer is null.
forms::Menu* Session::MenuOrNull(const std::string& name) const {
  forms::Form* window = forms::ActiveWindow();
  return window ? window->FindMenu(name) : nullptr;
}

// The closure catches Failed itself, so the step finishes normally and play goes on; any other
// exception leaves it and reaches RunSteps.
headless::Step Session::Checking(const Line& line, std::function<void()> check) {
  std::string where = script_.path + ":" + std::to_string(line.number) + ": " + line.text;
  return headless::Check(where, [this, where, check] {
    try {
      check();
    } catch (const Failed& failed) {
      Report(where, failed.saw);
    }
  });
}

headless::Step Session::Expectation(const Line& line) {
  const std::string& what = Word(line, 1);
  // count includes "expect" and the kind word, hence words - 2 in the messages below.
  size_t count = line.words.size();
  auto exact = [&](size_t words) {
    if (count != words) throw BadLine{"expect " + what + " takes " + std::to_string(words - 2) + " word(s)"};
  };
  auto activeName = [] {
    forms::Form* window = forms::ActiveWindow();
    return window ? "window " + window->Name() + " " + shown(window->Caption()) : std::string("no window");
  };
  // A missing control is a play-time Failed naming the active window, not a BadLine, since
  // controls exist only while the program runs.
  auto control = [this, activeName](const std::string& name) -> forms::Control& {
    forms::Control* found = ControlOrNull(name);
    if (!found) throw Failed{activeName() + " has no control " + name};
    return *found;
  };

  if (what == "form") {
    // Without a caption, only the form name is compared.
    if (count != 3 && count != 4) throw BadLine{"expect form takes a name and maybe a caption"};
    std::string name = Word(line, 2);
    std::optional<std::string> caption;
    if (count == 4) caption = Word(line, 3, true);
    return Checking(line, [name, caption, activeName] {
      forms::Form* window = forms::ActiveWindow();
      if (!window || window->Name() != name || (caption && window->Caption() != *caption))
        throw Failed{"saw " + activeName()};
    });
  }
  if (what == "text") {
    exact(4);
    std::string name = Word(line, 2);
    std::string want = Word(line, 3, true);
    return Checking(line, [this, name, want, control] {
      std::string got;
      // A control wins over a menu of the same name: the menu is looked up only when no control
      // has that name, and when neither exists control(name) throws Failed.
      if (forms::Menu* menu = ControlOrNull(name) ? nullptr : MenuOrNull(name)) {
        got = menu->Caption();
      } else {
        got = textOf(control(name));
      }
      if (got != want) throw Failed{"saw " + shown(got)};
    });
  }
  if (what == "value") {
    exact(4);
    std::string name = Word(line, 2);
    auto want = number(Word(line, 3));
    if (!want) throw BadLine{"expect value needs a number"};
    return Checking(line, [name, want, control] {
      auto got = valueOf(control(name));
      if (!got) throw Failed{name + " has no value"};
      if (*got != *want) throw Failed{"saw " + std::to_string(*got)};
    });
  }
  if (what == "enabled" || what == "disabled" || what == "visible" || what == "hidden") {
    exact(3);
    std::string name = Word(line, 2);
    bool enabledCheck = what == "enabled" || what == "disabled";
    // Two flags encode the four words: enabled is (true, true), disabled (true, false), visible
    // (false, true), hidden (false, false).
    bool want = what == "enabled" || what == "visible";
    return Checking(line, [this, name, enabledCheck, want, control] {
      bool got;
      if (forms::Menu* menu = ControlOrNull(name) ? nullptr : MenuOrNull(name)) {
        got = enabledCheck ? menu->Enabled() : menu->Visible();
      } else {
        forms::Control& c = control(name);
        got = enabledCheck ? c.Enabled() : c.Visible();
      }
      if (got != want) {
        throw Failed{"saw it " +
                     std::string(enabledCheck ? (got ? "enabled" : "disabled") : (got ? "visible" : "hidden"))};
      }
    });
  }
  if (what == "focus") {
    exact(3);
    std::string name = Word(line, 2);
    return Checking(line, [name, control] {
      forms::Control& c = control(name);
      if (!c.HasFocus()) {
        // The failure names the control that holds the focus in the same parent, or nothing.
        forms::Control* active = c.Parent().ActiveControl();
        throw Failed{"saw the focus on " + (active ? active->FullName() : std::string("nothing"))};
      }
    });
  }
  if (what == "message") {
    exact(4);
    auto style = number(Word(line, 2));
    if (!style) throw BadLine{"expect message needs a style number"};
    std::string want = Word(line, 3, true);
    return Checking(line, [this, style, want] {
      const auto& messages = backend_.Messages();
      if (messagesExpected_ >= messages.size()) throw Failed{"saw no further message box"};
      // The index advances before the comparison, so a mismatch still consumes the box; with two
      // boxes shown, a third "expect message" line fails with "saw no further message box".
      const headless::ShownMessage& got = messages[messagesExpected_++];
      if (got.style != *style || got.text != want) {
        throw Failed{"saw message " + std::to_string(got.style) + " " + shown(got.text)};
      }
    });
  }
  if (what == "viewer") {
    // Scans from the newest window back, so the latest window showing a file is checked.
    auto lastDocument = [this]() -> const headless::ShownWindow& {
      const auto& windows = backend_.Windows();
      for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!it->documentFile.empty()) return *it;
      }
      throw Failed{"saw no window showing a file"};
    };
    // Three words mean a caption check; otherwise the form must be "viewer file GOLDEN".
    if (count == 3) {
      std::string want = Word(line, 2, true);
      return Checking(line, [want, lastDocument] {
        const auto& got = lastDocument();
        if (got.caption != want) throw Failed{"saw caption " + shown(got.caption)};
      });
    }
    exact(4);
    if (Word(line, 2) != "file") throw BadLine{"expect viewer takes a caption, or file and a golden file"};
    fs::path goldenFile = Golden(Word(line, 3));
    return Checking(line, [goldenFile, lastDocument] {
      std::string diff = golden::Compare(lastDocument().document, goldenFile);
      if (!diff.empty()) throw Failed{"the file shown " + diff};
    });
  }
  if (what == "file") {
    exact(4);
    std::string name = Word(line, 2);
    fs::path goldenFile = Golden(Word(line, 3));
    return Checking(line, [this, name, goldenFile] {
      // The file is read when the step plays, so it reflects the actions queued before this line.
      auto got = readFile(ProgramFile(name));
      if (!got) throw Failed{"saw no file " + name};
      std::string diff = golden::Compare(*got, goldenFile);
      if (!diff.empty()) throw Failed{name + " " + diff};
    });
  }
  if (what == "bytes") {
    if (count < 5) throw BadLine{"expect bytes takes a file, an offset and hexadecimal bytes"};
    std::string name = Word(line, 2);
    auto offset = number(Word(line, 3));
    if (!offset || *offset < 0) throw BadLine{"expect bytes needs an offset of 0 or more"};
    std::string hex;
    // The byte words are concatenated, so "01 02" and "0102" mean the same; an odd total or any
    // non-hex digit is refused before play.
    for (size_t i = 4; i < count; ++i) hex += Word(line, i);
    if (hex.size() % 2 != 0 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      throw BadLine{"expect bytes needs pairs of hexadecimal digits"};
    }
    std::string want;
    // stoi cannot throw here because every pair was validated above.
    for (size_t i = 0; i < hex.size(); i += 2) want += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    size_t at = static_cast<size_t>(*offset);
    return Checking(line, [this, name, at, want] {
      auto got = readFile(ProgramFile(name));
      if (!got) throw Failed{"saw no file " + name};
      // An offset at or past the end gives no bytes, and a short tail gives fewer bytes than
      // wanted, so both fail; for a 3-byte file, offset 2 and two wanted bytes, part holds one
      // byte.
      std::string part = at < got->size() ? got->substr(at, want.size()) : std::string();
      if (part != want) {
        static const char* digits = "0123456789ABCDEF";
        std::string seen;
        for (unsigned char c : part) seen += std::string{digits[c >> 4], digits[c & 15]};
        throw Failed{"saw " + (seen.empty() ? std::string("nothing") : seen) + " (file of " +
                     std::to_string(got->size()) + " bytes)"};
      }
    });
  }
  if (what == "prints") {
    exact(3);
    auto want = number(Word(line, 2));
    if (!want) throw BadLine{"expect prints needs a number"};
    return Checking(line, [this, want] {
      // Counts every print job recorded since the run began, not just those since the previous
      // line.
      auto got = static_cast<int>(backend_.PrintJobs().size());
      if (got != *want) throw Failed{"saw " + std::to_string(got) + " print jobs"};
    });
  }
  if (what == "end") {
    exact(2);
    // Holds only after ProgramEnd; steps still queued then are played by backend_.Run in RunSteps,
    // which is how this check runs at all.
    return Checking(line, [this, activeName] {
      if (!ended_) throw Failed{"the program runs on; " + activeName() + " is active"};
    });
  }
  throw BadLine{"unknown expectation " + what};
}

void Session::RunSteps(const EntryPoint& entry) {
  // The steps are moved out, so a Session plays its script once.
  backend_.Queue(std::move(steps_));
  try {
    try {
      // The entry point runs first; steps it triggers while starting are taken from the queue,
      // then ui_.Run drives the event loop until the player has taken every step.
      entry();
      ui_.Run(backend_);
    } catch (const forms::ProgramEnd&) {
      ended_ = true;
      // The program has ended, but remaining queued steps are still played so expectations after
      // the end run and report.
      backend_.Run();
    }
  } catch (const headless::Unexpected& e) {
    // Any other exception stops the remaining steps; a step-tagged Unexpected is reported at that
    // step, the rest at the last step that ran.
    if (!e.step.empty()) return Report(e.step, e.problem);
    Report(CurrentLine(), e.what());
  } catch (const std::exception& e) {
    Report(CurrentLine(), std::string("error: ") + e.what());
  }
}

int Session::Run(const Options& options) {
  std::vector<std::string> errors;
  Build(errors);
  // words[1] exists because Build called Word(line, 1) on the start line.
  const EntryPoint* entry = start_ ? FindEntryPoint(start_->words[1].text) : nullptr;
  if (start_ && !entry) {
    std::string known;
    for (const std::string& name : EntryPointNames()) known += " " + name;
    errors.push_back(script_.path + ":" + std::to_string(start_->number) + ": " + start_->text +
                     "\n    no such entry point; known:" + known);
  }
  if (!errors.empty()) {
    for (const std::string& error : errors) out_ << error << "\n";
    return 1;
  }

  // mkdtemp replaces the trailing X's in place, so the writable buffer of pattern becomes the
  // unique directory name.
  std::string pattern = (fs::temp_directory_path() / "mv77-scenario-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    out_ << script_.path << ": cannot make a program directory\n";
    return 1;
  }
  fs::path directory = pattern;
  if (fixture_) {
    std::error_code error;
    // Links stay links, so that a scenario can try what the program does
    // with one.
    fs::copy(Golden(fixture_->words[1].text), directory, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
             error);
    if (error) {
      out_ << script_.path << ":" << fixture_->number << ": " << fixture_->text << "\n    " << error.message() << "\n";
      // A failed copy removes the half-made directory before giving up.
      fs::remove_all(directory, error);
      return 1;
    }
  }
  // The program directory is set before the backend is installed and the entry point runs, so
  // every file the program opens resolves inside the temporary directory.
  files::SetProgramDir(rt::Utf8ToCp1252(directory.string()));
  forms::SetBackend(&ui_.Backend(backend_));
  RunSteps(*entry);
  // Forms are unloaded and files closed before the backend is removed and the directory deleted,
  // so no open handle or window outlives the run.
  forms::UnloadAll();
  files::CloseAll();
  forms::SetBackend(nullptr);

  std::error_code ignored;
  if (options.keepDirectory) {
    out_ << script_.path << ": program directory kept in " << directory.string() << "\n";
  } else {
    fs::remove_all(directory, ignored);
  }
  if (failures_ > 0) out_ << script_.path << ": " << failures_ << " failing line(s)\n";
  return failures_ > 0 ? 1 : 0;
}

}  // namespace

int RunScenario(const std::string& path, std::ostream& out, const Options& options) {
  std::vector<std::string> errors;
  // Parse errors stop the run before any backend is made.
  Script script = ReadScript(path, errors);
  if (!errors.empty()) {
    for (const std::string& error : errors) out << error << "\n";
    return 1;
  }
  std::unique_ptr<UserInterface> ui = MakeUserInterface(options.backend);
  if (!ui) {
    out << path << ": no backend " << options.backend << "\n";
    return 1;
  }
  return Session(script, out, *ui).Run(options);
}

}  // namespace scenario
