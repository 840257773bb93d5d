#pragma once
// What the forms runtime needs from the machine it runs on: the desktop
// toolkit for users, the headless player for tests. Everything else (events,
// focus, keys, tab order, window instances) is shared code of the runtime,
// so that every backend behaves alike.
#include <string>

#include "platform/files/Error.h"

namespace forms {

class Form;
class Control;
struct FileDialogRequest;
struct PrintJob;

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows a message box of the given style and answers the button chosen.
  virtual int MessageBox(const std::string& text, int style) = 0;
  // Runs the user's input until the window is hidden or unloaded. Before
  // each action of the user it calls forms::user::Idle().
  virtual void RunModal(Form& form) = 0;
  // Runs the file dialog; answers the full name chosen, "" when cancelled.
  virtual std::string FileDialog(const FileDialogRequest& request) = 0;
  // Prints one document (one print job).
  virtual files::Error Print(const PrintJob& job) = 0;
  // Handles the user's input waiting now, then returns.
  virtual void DoEvents() = 0;

  // A window became visible, or was hidden or unloaded.
  virtual void WindowShown(Form& form, bool modal) { (void)form, (void)modal; }
  virtual void WindowHidden(Form& form) { (void)form; }
  // Paints a control (or the whole window when control is null) at once.
  virtual void Repaint(Form& form, Control* control) { (void)form, (void)control; }
  // The screen's mouse pointer: 0 normal, 11 hourglass.
  virtual void SetMousePointer(int pointer) { (void)pointer; }
  // The text on the clipboard, in code page 1252, and putting text there;
  // a backend without a system clipboard keeps its own.
  virtual std::string ClipboardText() const { return clipboard_; }
  virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }

 private:
  std::string clipboard_;
};

// The backend in use; the program or a test installs it before any window.
void SetBackend(Backend* backend);
Backend& CurrentBackend();
// The backend in use, or null when none is installed.
Backend* InstalledBackend();

}  // namespace forms
