#include "platform/qt/QtBackend.h"

#include "platform/qt/Desktop.h"

namespace qtui {

QtBackend::QtBackend(std::string programName) : desktop_(std::make_unique<Desktop>(std::move(programName))) {}

QtBackend::~QtBackend() {
  if (forms::InstalledBackend() == this) forms::SetBackend(nullptr);
}

void QtBackend::Run() { desktop_->Run(); }
void QtBackend::ClickNextMessage(int answer) { desktop_->ClickNextMessage(answer); }
void QtBackend::TypeNextFileName(const std::string& name) { desktop_->TypeNextFileName(name); }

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
