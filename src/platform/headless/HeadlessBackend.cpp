/*
 * Plays the user in tests: queued steps, message answers and file answers are used in order
 * whenever the program waits, and everything shown is recorded for the test to inspect. Run and
 * RunModal are event loops that call user::Idle and then TakeStep. A waiting window takes the next
 * Input or Check step; an Answer or File step at the head means the program did not show the
 * dialog the test expected, and Unexpected is thrown. Message boxes and file dialogs use a direct
 * answer first, or else run the leading Check steps and take a matching step. DoEvents can fire an
 * Input step that is queued to come after a number of DoEvents calls.
 */
#include "platform/headless/HeadlessBackend.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/files/FileSystem.h"
#include "platform/files/PlainFile.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/Windows.h"

namespace headless {

namespace {

std::string describeWindow(const forms::Form& form) { return "window " + form.Name() + " \"" + form.Caption() + "\""; }

// What the window shows may be no plain file (a pipe the user chose): it is
// not read then, nor waited on.
std::string readAll(const std::string& path) {
  // The path is opened only as a plain file; when it is not one or cannot be opened, an empty text
  // is recorded.
  const std::string sys = files::SystemPath(path);
  files::Found found = files::Found::Nothing;
  files::Error error;
  std::string bytes;
  const int fd = files::OpenPlainFile(sys, O_RDONLY, files::Links::Follow, found, error);
  if (fd < 0) return bytes;
  // A failed read records no text rather than part of one.
  if (files::ReadAtMost(fd, sys, SIZE_MAX, bytes).failed()) bytes.clear();
  ::close(fd);
  return bytes;
}

}  // namespace

HeadlessBackend::~HeadlessBackend() {
  // The backend uninstalls itself only if it is still the installed one, so no destroyed backend
  // stays installed.
  if (forms::InstalledBackend() == this) forms::SetBackend(nullptr);
}

// Direct answers come before any queued step and are used first by MessageBox and FileDialog.
void HeadlessBackend::AnswerMessage(int answer) { answers_.push_back(answer); }
void HeadlessBackend::AnswerFile(const std::string& name) { fileAnswers_.push_back(name); }

void HeadlessBackend::Queue(Step step) { steps_.push_back(std::move(step)); }

void HeadlessBackend::Queue(std::vector<Step> steps) {
  for (Step& step : steps) steps_.push_back(std::move(step));
}

std::vector<std::string> HeadlessBackend::StepsLeft() const {
  std::vector<std::string> left;
  for (const Step& step : steps_) left.push_back(step.description);
  return left;
}

Step HeadlessBackend::Take() {
  // Callers check that steps_ is not empty first. The DoEvents count restarts with each step
  // taken, so afterDoEvents counts from the previous step.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  current_ = step.description;
  doEventsSinceStep_ = 0;
  return step;
}

bool HeadlessBackend::RunChecksUntil(Step::Kind kind) {
  while (!steps_.empty() && steps_.front().kind == Step::Kind::Check) Take().run();
  return !steps_.empty() && steps_.front().kind == kind;
}

void HeadlessBackend::TakeUserStep(const forms::Form& waiting) {
  if (steps_.empty()) throw Unexpected(describeWindow(waiting) + " waits for the user, but no step is left");
  const Step& next = steps_.front();
  switch (next.kind) {
    // An Answer or File step at the head means the test expected a dialog that the program did not
    // show.
    case Step::Kind::Answer:
      throw Unexpected(next.description, "no message box is shown; " + describeWindow(waiting) + " waits for the user");
    case Step::Kind::File:
      throw Unexpected(next.description, "no file dialog is shown; " + describeWindow(waiting) + " waits for the user");
    case Step::Kind::Input:
      // An Input step meant to come after DoEvents calls cannot run while the window only waits.
      if (next.afterDoEvents > 0) {
        throw Unexpected(next.description, "no DoEvents came; " + describeWindow(waiting) + " waits for the user");
      }
      break;
    case Step::Kind::Check: break;
  }
  Take().run();
}

void HeadlessBackend::RunModal(forms::Form& form) {
  for (;;) {
    // The loop ends as soon as the modal window is hidden or unloaded.
    if (!form.Loaded() || !form.Visible()) return;
    forms::user::Idle();
    // Idle may run an Activate that closes the window, so the window is checked again before a
    // step is taken.
    if (!form.Loaded() || !form.Visible()) return;
    TakeStep(&form);
  }
}

bool HeadlessBackend::TakeStep(const forms::Form* waiting) {
  if (waiting) {
    TakeUserStep(*waiting);
    return true;
  }
  if (steps_.empty()) return false;
  // With steps left, the active window waits for them; with no window open only Check steps may
  // still run, and any other step is unexpected.
  if (forms::Form* window = forms::ActiveWindow()) {
    TakeUserStep(*window);
  } else if (steps_.front().kind == Step::Kind::Check) {
    Take().run();
  } else {
    throw Unexpected(steps_.front().description, "no window is open");
  }
  return true;
}

void HeadlessBackend::Run() {
  for (;;) {
    forms::user::Idle();
    // Idle runs first on each pass, so pending Activates and collection happen before a step; Run
    // ends once no step is left.
    if (!TakeStep(nullptr)) return;
  }
}

int HeadlessBackend::MessageBox(const std::string& text, int style) {
  messages_.push_back({text, style});
  std::string what = "message box (style " + std::to_string(style) + "): " + text;
  int answer;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  } else if (RunChecksUntil(Step::Kind::Answer)) {
    answer = Take().answer;
  } else {
    throw Unexpected("unexpected " + what + (steps_.empty() ? "" : " (next step: " + steps_.front().description + ")"));
  }
  std::vector<int> buttons = forms::MessageButtons(style);
  // An answer that is not among the style's buttons ends the run instead of being returned.
  if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end()) {
    throw Unexpected("answer " + std::to_string(answer) + " is no button of the " + what);
  }
  return answer;
}

std::string HeadlessBackend::FileDialog(const forms::FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  std::string name;
  if (!fileAnswers_.empty()) {
    name = fileAnswers_.front();
    fileAnswers_.pop_front();
  } else if (RunChecksUntil(Step::Kind::File)) {
    name = Take().fileName;
  } else {
    throw Unexpected("unexpected file dialog (filter \"" + request.filter + "\")" +
                     (steps_.empty() ? "" : " (next step: " + steps_.front().description + ")"));
  }
  // An empty name (a cancel) or an absolute path is returned as it is.
  if (name.empty() || name.front() == '/') return name;
  // A relative name is joined to the dialog's initial directory, or to the program directory when
  // none is set, and a relative initial directory is itself joined to the program directory;
  // initDir "data" and name "a.txt" give the program directory's data/a.txt.
  std::string directory = request.initDir.empty() ? files::ProgramDir() : request.initDir;
  if (directory.front() != '/') directory = files::JoinPath(files::ProgramDir(), directory);
  return files::JoinPath(directory, name);
}

files::Error HeadlessBackend::Print(const forms::PrintJob& job) {
  // While a print error is set, jobs are refused and not recorded.
  if (printError_ != 0) return files::MakeError(printError_);
  printJobs_.push_back(job);
  return files::Ok();
}

void HeadlessBackend::DoEvents() {
  ++doEventsCalls_;
  ++doEventsSinceStep_;
  // Idle runs first, as it does before any user action.
  forms::user::Idle();
  if (steps_.empty()) return;
  const Step& next = steps_.front();
  // The Input step fires once this many DoEvents calls have come since the last step was taken;
  // with afterDoEvents 3 it runs on the third call, and at most one step runs per call.
  if (next.kind == Step::Kind::Input && next.afterDoEvents > 0 && doEventsSinceStep_ >= next.afterDoEvents) {
    Take().run();
  }
}

void HeadlessBackend::WindowShown(forms::Form& form, bool modal) {
  ShownWindow shown{form.Name(), form.Caption(), modal, form.DocumentFile(), {}};
  // The bytes are read when the window is shown, so later changes to the file do not affect the
  // record.
  if (!shown.documentFile.empty()) shown.document = readAll(shown.documentFile);
  windows_.push_back(std::move(shown));
}

void HeadlessBackend::ClearRecords() {
  messages_.clear();
  windows_.clear();
  printJobs_.clear();
  fileDialogs_.clear();
  // Queued answers and steps are kept; only the records and the DoEvents call count are cleared.
  doEventsCalls_ = 0;
}

}  // namespace headless
