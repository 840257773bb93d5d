/*
 * Implements the forms runtime's backend by handing each call to the one Desktop it owns, made
 * from the program name. The clipboard is the only thing handled here, and its text is converted
 * between code page 1252 and the toolkit's Unicode.
 */
#include "platform/qt/QtBackend.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/Desktop.h"
#include "platform/qt/QtText.h"

namespace qtui {

QtBackend::QtBackend(std::string programName) : desktop_(std::make_unique<Desktop>(std::move(programName))) {}

QtBackend::~QtBackend() {
  // Uninstalls itself only while it is still the installed backend, so the runtime is not left
  // calling a destroyed backend. Another backend installed since is left in place.
  if (forms::InstalledBackend() == this) forms::SetBackend(nullptr);
}

void QtBackend::Run() { desktop_->Run(); }
void QtBackend::ClickNextMessage(int answer) { desktop_->ClickNextMessage(answer); }
void QtBackend::TypeNextFileName(const std::string& name) { desktop_->TypeNextFileName(name); }
void QtBackend::SetPlayer(std::function<bool(forms::Form* waiting)> player) { desktop_->SetPlayer(std::move(player)); }

int QtBackend::MessageBox(const std::string& text, int style) { return desktop_->MessageBox(text, style); }
void QtBackend::RunModal(forms::Form& form) { desktop_->RunModal(form); }
std::string QtBackend::FileDialog(const forms::FileDialogRequest& request) { return desktop_->FileDialog(request); }
files::Error QtBackend::Print(const forms::PrintJob& job) { return desktop_->Print(job); }
void QtBackend::DoEvents() { desktop_->DoEvents(); }
void QtBackend::WindowShown(forms::Form& form, bool modal) { desktop_->WindowShown(form, modal); }
void QtBackend::WindowHidden(forms::Form& form) { desktop_->WindowHidden(form); }
void QtBackend::Repaint(forms::Form& form, forms::Control* control) { desktop_->Repaint(form, control); }
void QtBackend::SetMousePointer(int pointer) { desktop_->SetMousePointer(pointer); }

}  // namespace qtui

namespace qtui {

// Goes through the application's clipboard, so the toolkit's application must still exist when
// this is called.
std::string QtBackend::ClipboardText() const { return FromQt(QGuiApplication::clipboard()->text()); }
void QtBackend::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

}  // namespace qtui
