#pragma once
// The backend that plays the user in tests: it takes the user's steps from a
// queue that the test fills (Steps.h) whenever the program waits for the
// user, answers message boxes and file dialogs, and records everything it
// was shown. Nothing is answered by default: an interaction nobody expected
// ends the run with what it was (headless::Unexpected).
#include <deque>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/Printer.h"
#include "platform/headless/Steps.h"
#include "platform/headless/Unexpected.h"

namespace headless {

struct ShownMessage {
  std::string text;
  int style = 0;
};

struct ShownWindow {
  std::string name;
  std::string caption;
  bool modal = false;
  // The file the window showed (the text viewer's) and its bytes then.
  std::string documentFile;
  std::string document;
};

class HeadlessBackend : public forms::Backend {
 public:
  ~HeadlessBackend() override;

  // Queues the answer (forms::vbOK, vbYes, ...) to the next message box,
  // ahead of the steps; it must be one of that box's buttons.
  void AnswerMessage(int answer);
  // Queues the name the next file dialog gives ("" cancels it). A relative
  // name lies in the dialog's initial directory, or else in the program
  // directory.
  void AnswerFile(const std::string& name);
  // True when every queued answer has been used.
  bool AllAnswersUsed() const { return answers_.empty() && fileAnswers_.empty(); }

  void Queue(Step step);
  void Queue(std::vector<Step> steps);
  bool AllStepsDone() const { return steps_.empty(); }
  // The event loop of a program whose windows are not modal (the main
  // window): takes the steps until none is left, then lets what waits for
  // the event loop run. Expectations left once no window is open still run.
  void Run();
  // Takes the next step for an event loop that waits for the user: the
  // loop of the modal window waiting, or (null) the program's own loop,
  // which answers false when no step is left.
  bool TakeStep(const forms::Form* waiting);
  // The step taken last, for reports of what went wrong.
  const std::string& CurrentStep() const { return current_; }
  // The steps not taken, in order.
  std::vector<std::string> StepsLeft() const;

  // Makes printing fail with the error number (0: printing works again).
  void FailPrinting(int errorNumber) { printError_ = errorNumber; }

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  const std::vector<ShownWindow>& Windows() const { return windows_; }
  const std::vector<forms::PrintJob>& PrintJobs() const { return printJobs_; }
  const std::vector<forms::FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  int DoEventsCalls() const { return doEventsCalls_; }
  void ClearRecords();

  int MessageBox(const std::string& text, int style) override;
  void RunModal(forms::Form& form) override;
  std::string FileDialog(const forms::FileDialogRequest& request) override;
  files::Error Print(const forms::PrintJob& job) override;
  void DoEvents() override;
  void WindowShown(forms::Form& form, bool modal) override;

 private:
  Step Take();
  // Takes the next step while the window waits for the user.
  void TakeUserStep(const forms::Form& waiting);
  // Runs the expectations at the head of the queue; answers whether a step
  // of the kind follows them.
  bool RunChecksUntil(Step::Kind kind);

  std::deque<int> answers_;
  std::deque<std::string> fileAnswers_;
  std::deque<Step> steps_;
  std::string current_;
  int doEventsSinceStep_ = 0;
  int printError_ = 0;

  std::vector<ShownMessage> messages_;
  std::vector<ShownWindow> windows_;
  std::vector<forms::PrintJob> printJobs_;
  std::vector<forms::FileDialogRequest> fileDialogs_;
  int doEventsCalls_ = 0;
};

}  // namespace headless
