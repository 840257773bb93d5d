#pragma once
// The backend of the forms runtime for the desktop (Qt 6 Widgets): every
// window shown as a window of the desktop, the main window with its menu bar
// and every other one a dialog, each control a widget at its place and
// size. The user's input goes through the runtime's shared dispatch, so the
// windows behave exactly as with the headless backend.
//
// The toolkit's application must exist first (qtui::Application).
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/Backend.h"

namespace qtui {

class Desktop;

class QtBackend : public forms::Backend {
 public:
  // programName: the title of message boxes.
  explicit QtBackend(std::string programName);
  ~QtBackend() override;

  // The program's event loop, after its start procedure has shown the main
  // window: returns when no window is shown any more, or throws what the
  // program threw (forms::ProgramEnd when it ended).
  void Run();

  // For a player of the user (tests, scenario runs): the next message box
  // is answered by clicking the answer's button, the next file dialog by
  // typing the name (a relative one for the folder the dialog shows) and
  // Enter ("" clicks Annuleren). A question the file
  // dialog asks about the name (replacing the PDF file printed into) takes
  // the next answer; after Nee the dialog takes the next name.
  void ClickNextMessage(int answer);
  void TypeNextFileName(const std::string& name);
  // The player asked for the next action whenever a loop of the program
  // waits for the user (Desktop::Player); an empty one lets the user act.
  void SetPlayer(std::function<bool(forms::Form* waiting)> player);

  int MessageBox(const std::string& text, int style) override;
  void RunModal(forms::Form& form) override;
  std::string FileDialog(const forms::FileDialogRequest& request) override;
  files::Error Print(const forms::PrintJob& job) override;
  void DoEvents() override;
  void WindowShown(forms::Form& form, bool modal) override;
  void WindowHidden(forms::Form& form) override;
  void Repaint(forms::Form& form, forms::Control* control) override;
  void SetMousePointer(int pointer) override;
  // The system's clipboard.
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;

 private:
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace qtui
