/*
 * Runs the forms runtime on the toolkit's desktop, with one WindowView for each shown window.
 * Input from widgets comes in through Deliver, which runs the action, keeps any exception for the
 * waiting loop to rethrow, and then syncs every view. The modal loop, the main loop and DoEvents
 * wait for events. When a player is set, a loop that gets no event from the window system asks the
 * player to act, and message boxes and file dialogs take answers and names from queues. The
 * desktop made last is kept in a file-level pointer for Current.
 */
#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "platform/forms/Forms.h"
#include "platform/forms/UserInput.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Printing.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowView.h"

namespace qtui {

namespace {

Desktop* current = nullptr;

}  // namespace

Desktop::Desktop(std::string programName)
    : programName_(std::move(programName)), printing_(std::make_unique<Printing>([this](const std::string& folder) {
        return ShowPdfDialog(ActiveTop(), folder, FileDialogPlayer());
      })) {
  // The event filter is installed on the application, so the application must exist first.
  if (!qApp) throw std::logic_error("the desktop needs the toolkit's application");
  current = this;
  qApp->installEventFilter(this);
}

Desktop::~Desktop() {
  qApp->removeEventFilter(this);
  if (hourglass_) QApplication::restoreOverrideCursor();
  // Views go before deferred deletes are flushed, so widgets scheduled for deletion are deleted
  // now, before the backend is gone.
  views_.clear();
  closed_.clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (current == this) current = nullptr;
}

Desktop& Desktop::Current() {
  if (!current) throw std::logic_error("no desktop backend installed");
  return *current;
}

void Desktop::Deliver(const std::function<void()>& action) {
  // Once an action has thrown, further input waits until that has unwound.
  if (pending_) return;
  // depth_ counts nested actions. EndAction is given the depth this action ran at, and the counter
  // drops afterwards.
  ++depth_;
  try {
    forms::user::Idle();
    action();
  } catch (...) {
    // The exception does not pass through the toolkit's event handling. It is stored, and the
    // waiting loop rethrows it.
    pending_ = std::current_exception();
  }
  printing_->EndAction(depth_--);
  // Views are synced even when the action threw.
  SyncAll();
}

// pending_ is cleared before the rethrow, so each exception comes out once and Deliver runs
// actions again.
void Desktop::RethrowPending() {
  if (!pending_) return;
  std::exception_ptr error = pending_;
  pending_ = nullptr;
  std::rethrow_exception(error);
}

void Desktop::SyncAll() {
  // Views of windows hidden since the last sync are destroyed here, where none of their widgets'
  // handlers can still be running.
  closed_.clear();
  for (auto& view : views_) view->Sync();
}

WindowView* Desktop::ViewOf(const forms::Form& form) const {
  for (const auto& view : views_) {
    if (&view->Form() == &form) return view.get();
  }
  return nullptr;
}

QWidget* Desktop::ActiveTop() const {
  forms::Form* active = forms::ActiveWindow();
  WindowView* view = active ? ViewOf(*active) : nullptr;
  return view ? view->Top() : nullptr;
}

void Desktop::RunModal(forms::Form& form) {
  // Records how many windows had been shown when the loop began; Leave pops the record on every
  // exit, including a throw.
  modalLoops_.push_back({&form, windowsShown_});
  struct Leave {
    std::vector<ModalLoop>& loops;
    ~Leave() { loops.pop_back(); }
  } leave{modalLoops_};
  QEventLoop loop;
  auto closed = [&form] { return !form.Loaded() || !form.Visible(); };
  for (;;) {
    // A closed window's loop returns before anything else runs, so that the
    // Activate of the window below waits for the code that showed it.
    if (closed()) return;
    forms::user::Idle();
    if (closed()) return;
    // A false result means the player had no step left while this window still waits, so the
    // script ends too soon for the program.
    if (!WaitForUser(loop, &form)) {
      throw std::logic_error("window " + form.Name() + " waits for a player that has nothing left to do");
    }
  }
}

// True while the innermost modal window is closed but its loop has not yet returned, unless the
// active window was shown after that loop began. Example: the loop began with 3 windows shown. An
// active window numbered 2 means the loop is ending; one numbered 4 means it is not.
bool Desktop::ModalLoopEnding() const {
  if (modalLoops_.empty()) return false;
  const ModalLoop& loop = modalLoops_.back();
  if (loop.form->Loaded() && loop.form->Visible()) return false;
  const forms::Form* active = forms::ActiveWindow();
  auto shown = active ? shownAt_.find(active) : shownAt_.end();
  return shown == shownAt_.end() || shown->second <= loop.shownBefore;
}

// Returns once no window is active, or when the player has no step left.
void Desktop::Run() {
  QEventLoop loop;
  for (;;) {
    forms::user::Idle();
    if (!forms::ActiveWindow()) return;
    if (!WaitForUser(loop, nullptr)) return;
  }
}

bool Desktop::WaitForUser(QEventLoop& loop, forms::Form* waiting) {
  printing_->Finish();
  SyncAll();
  if (!player_) {
    // Without a player, the loop blocks until the real user's next event.
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    RethrowPending();
    return true;
  }
  // What the window system delivered goes first; the loop then looks again
  // whether it still waits before the player acts.
  bool handled = loop.processEvents(QEventLoop::AllEvents);
  RethrowPending();
  if (handled) return true;
  // The player is given the waiting modal window, or null from the main loop.
  bool acted = player_(waiting);
  RethrowPending();
  return acted;
}

// Does not block and never asks the player. An exception from an action delivered meanwhile is
// thrown here.
void Desktop::DoEvents() {
  forms::user::Idle();
  SyncAll();
  QCoreApplication::processEvents();
  RethrowPending();
}

int Desktop::MessageBox(const std::string& text, int style) {
  printing_->Finish();
  SyncAll();
  return ShowMessageBox(ActiveTop(), ToQt(programName_), text, style, NextMessageAnswer());
}

// Queued answers are used in order, one each time this is called.
std::optional<int> Desktop::NextMessageAnswer() {
  if (messageAnswers_.empty()) return std::nullopt;
  int answer = messageAnswers_.front();
  messageAnswers_.pop_front();
  return answer;
}

std::optional<std::string> Desktop::NextFileName() {
  if (fileNames_.empty()) return std::nullopt;
  std::string name = fileNames_.front();
  fileNames_.pop_front();
  return name;
}

// Both functions draw from the desktop's queues, so boxes raised by a file dialog take the next
// queued answer.
DialogPlayer Desktop::FileDialogPlayer() {
  return {[this] { return NextFileName(); }, [this] { return NextMessageAnswer(); }};
}

std::string Desktop::FileDialog(const forms::FileDialogRequest& request) {
  printing_->Finish();
  SyncAll();
  return ShowFileDialog(ActiveTop(), request, FileDialogPlayer());
}

files::Error Desktop::Print(const forms::PrintJob& job) { return printing_->Print(job, depth_); }

void Desktop::WindowShown(forms::Form& form, bool modal) {
  // A form that already has a view is left as it is; showing it again does nothing.
  if (ViewOf(form)) return;
  QWidget* below = ActiveTop();
  auto view = std::make_unique<WindowView>(form, &form == forms::MainWindow(), *this);
  QWidget* top = view->Top();
  if (modal) top->setWindowModality(Qt::ApplicationModal);
  byTop_[top] = view.get();
  // windowsShown_ only grows here, so a later window gets a higher number, which ModalLoopEnding
  // compares.
  shownAt_[&form] = ++windowsShown_;
  views_.push_back(std::move(view));
  // Synced before it is shown, so the window first appears with the controls' state.
  views_.back()->Sync();
  // A window belongs to the one it was opened from, so that it stays above it.
  top->winId();
  if (below && below->windowHandle()) top->windowHandle()->setTransientParent(below->windowHandle());
  top->show();
  top->raise();
  top->activateWindow();
}

void Desktop::WindowHidden(forms::Form& form) {
  auto found = std::find_if(views_.begin(), views_.end(), [&](const auto& view) { return &view->Form() == &form; });
  // A form with no view is ignored.
  if (found == views_.end()) return;
  byTop_.erase((*found)->Top());
  shownAt_.erase(&form);
  (*found)->Top()->hide();
  // The view is kept until no handler of its widgets can be running.
  closed_.push_back(std::move(*found));
  views_.erase(found);
  // The window that is now active is raised and activated.
  if (QWidget* next = ActiveTop()) {
    next->raise();
    next->activateWindow();
  }
}

// Syncs the window first, then repaints at once the control's widget, or the whole window when
// control is null or has no view.
void Desktop::Repaint(forms::Form& form, forms::Control* control) {
  WindowView* view = ViewOf(form);
  if (!view) return;
  view->Sync();
  ControlView* controlView = control ? view->ViewOf(*control) : nullptr;
  QWidget* widget = controlView ? controlView->Widget() : view->Top();
  if (widget) widget->repaint();
}

void Desktop::SetMousePointer(int pointer) {
  // Only the hourglass sets the override cursor, and only on the change to busy. hourglass_ keeps
  // at most one override pushed, which the destructor restores.
  bool busy = pointer == forms::vbHourglass;
  if (busy && !hourglass_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!busy && hourglass_) QApplication::restoreOverrideCursor();
  hourglass_ = busy;
}

}  // namespace qtui
