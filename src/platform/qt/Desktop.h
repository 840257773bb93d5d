#pragma once
// The desktop as the forms runtime sees it through QtBackend: the shown
// windows' realizations, the user's input from the toolkit turned into the
// shared dispatch of the runtime, the modal and main event loops, and the
// toolkit's dialogs and printing.
//
// What a handler throws (forms::End's ProgramEnd above all) must not cross
// the toolkit's event handling: it is kept, the loops stop, and the loop the
// program waits in throws it on, so that it unwinds the program's own stack.
#include <QObject>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/Error.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/Dialogs.h"

class QEventLoop;
class QKeyEvent;

namespace forms {
class Control;
class Form;
struct FileDialogRequest;
struct PrintJob;
}  // namespace forms

namespace qtui {

class Printing;
class WindowView;

class Desktop : public QObject, public InputSink {
 public:
  explicit Desktop(std::string programName);
  ~Desktop() override;
  // The desktop in use; std::logic_error when there is none.
  static Desktop& Current();

  int MessageBox(const std::string& text, int style);
  void RunModal(forms::Form& form);
  std::string FileDialog(const forms::FileDialogRequest& request);
  files::Error Print(const forms::PrintJob& job);
  void DoEvents();
  void WindowShown(forms::Form& form, bool modal);
  void WindowHidden(forms::Form& form);
  void Repaint(forms::Form& form, forms::Control* control);
  void SetMousePointer(int pointer);
  // The program's event loop: returns when no window is shown any more,
  // or when the player has no action left.
  void Run();

  // A player of the user (scenario runs): whenever a loop of the program
  // waits for the user and the toolkit has no event left, it is asked for
  // the next action, which it does with the toolkit's input events. It gets
  // the modal window whose loop waits (null in the program's own loop) and
  // answers false when it has nothing left to do there.
  using Player = std::function<bool(forms::Form* waiting)>;
  void SetPlayer(Player player) { player_ = std::move(player); }

  // Runs an action of the user through the runtime, then brings every
  // window in step.
  void Deliver(const std::function<void()>& action) override;
  // Throws what an action of the user threw, if anything.
  void RethrowPending();
  // Brings every shown window in step with the runtime; deletes what is
  // left of closed ones.
  void SyncAll();
  WindowView* ViewOf(const forms::Form& form) const;
  // The top-level widget of the runtime's active window, or null.
  QWidget* ActiveTop() const;

  // The player's answers to the toolkit's next message box (or question of
  // a file dialog about the name typed) and file dialog.
  void ClickNextMessage(int answer) { messageAnswers_.push_back(answer); }
  void TypeNextFileName(const std::string& name) { fileNames_.push_back(name); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool KeyPress(WindowView& view, QKeyEvent& event);
  bool OpensMenu(const WindowView& view, const QKeyEvent& event) const;
  bool WindowEvent(WindowView& view, QEvent& event);
  std::optional<int> NextMessageAnswer();
  std::optional<std::string> NextFileName();
  DialogPlayer FileDialogPlayer();
  // The innermost modal window has closed, but its loop has not returned
  // yet and the code that closed it has shown no window since: input waits
  // until the code that showed it has gone on. A window that code shows
  // meanwhile (a progress window working in its Activate) takes the input
  // at once.
  bool ModalLoopEnding() const;
  // One round of a loop waiting for the user: the toolkit's events, or the
  // player's next action. Answers false when the player has none left.
  bool WaitForUser(QEventLoop& loop, forms::Form* waiting);

  std::string programName_;
  std::vector<std::unique_ptr<WindowView>> views_;
  std::vector<std::unique_ptr<WindowView>> closed_;
  std::unordered_map<const QWidget*, WindowView*> byTop_;
  // The windows whose modal loops run, the innermost last, each with the
  // number of windows shown before its loop began.
  struct ModalLoop {
    const forms::Form* form;
    uint64_t shownBefore;
  };
  std::vector<ModalLoop> modalLoops_;
  // When each shown window was shown, counted over the whole run.
  std::unordered_map<const forms::Form*, uint64_t> shownAt_;
  uint64_t windowsShown_ = 0;
  std::exception_ptr pending_;
  int depth_ = 0;  // actions of the user running, nested in modal windows
  bool hourglass_ = false;
  std::deque<int> messageAnswers_;
  std::deque<std::string> fileNames_;
  std::unique_ptr<Printing> printing_;
  Player player_;
};

}  // namespace qtui
