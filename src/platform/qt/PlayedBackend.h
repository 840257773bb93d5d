#pragma once
// The backend of a scenario run on the desktop. The headless player keeps
// the script: its queue of steps, the answers, and the records of what was
// shown. The desktop shows every window and runs the program's own event
// loops; whenever one of them waits for the user, it takes the player's
// next step, which acts with the toolkit's input events (qtui::steps).
// Message boxes and file dialogs are the toolkit's, answered by clicking
// the scripted button and typing the scripted name. Printing is only
// recorded.
#include "platform/forms/Backend.h"

namespace headless {
class HeadlessBackend;
}

namespace qtui {

class QtBackend;

class PlayedBackend : public forms::Backend {
 public:
  PlayedBackend(headless::HeadlessBackend& player, QtBackend& screen);
  ~PlayedBackend() override;

  // The program's event loop on the desktop until the player has no step
  // left or no window is shown; then the expectations left over.
  void Run();

  int MessageBox(const std::string& text, int style) override;
  void RunModal(forms::Form& form) override;
  std::string FileDialog(const forms::FileDialogRequest& request) override;
  files::Error Print(const forms::PrintJob& job) override;
  void DoEvents() override;
  void WindowShown(forms::Form& form, bool modal) override;
  void WindowHidden(forms::Form& form) override;
  void Repaint(forms::Form& form, forms::Control* control) override;
  void SetMousePointer(int pointer) override;
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;

 private:
  headless::HeadlessBackend& player_;
  QtBackend& screen_;
};

}  // namespace qtui
