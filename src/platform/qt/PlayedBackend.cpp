/*
 * Joins the headless player and the desktop backend into one backend for scenario runs. The
 * constructor hooks the desktop's waiting event loops to the player's next step, and the
 * destructor unhooks them and uninstalls this backend if it is still installed. Message boxes and
 * file dialogs take the player's scripted answer, have the desktop click or type it, and throw
 * when the desktop returns anything else. Shows and hides go to the player first, then to the
 * screen; painting, the pointer and the clipboard go only to the screen, and printing only to the
 * player.
 */
#include "platform/qt/PlayedBackend.h"

#include <filesystem>

#include "platform/files/FileSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/qt/QtBackend.h"

namespace qtui {

PlayedBackend::PlayedBackend(headless::HeadlessBackend& player, QtBackend& screen) : player_(player), screen_(screen) {
  screen_.SetPlayer([this](forms::Form* waiting) { return player_.TakeStep(waiting); });
}

PlayedBackend::~PlayedBackend() {
  screen_.SetPlayer(nullptr);
  if (forms::InstalledBackend() == this) forms::SetBackend(nullptr);
}

void PlayedBackend::Run() {
  screen_.Run();
  player_.Run();
}

int PlayedBackend::MessageBox(const std::string& text, int style) {
  int answer = player_.MessageBox(text, style);
  screen_.ClickNextMessage(answer);
  int clicked = screen_.MessageBox(text, style);
  // For example, a scripted answer of 6 whose box returned 7 stops the run.
  if (clicked != answer) {
    throw headless::Unexpected("the message box answered " + std::to_string(clicked) + " to a click on answer " +
                               std::to_string(answer));
  }
  return answer;
}

void PlayedBackend::RunModal(forms::Form& form) { screen_.RunModal(form); }

std::string PlayedBackend::FileDialog(const forms::FileDialogRequest& request) {
  std::string name = player_.FileDialog(request);
  screen_.TypeNextFileName(name);
  std::string chosen = screen_.FileDialog(request);
  auto normal = [](const std::string& path) {
    return std::filesystem::path(files::SystemPath(path)).lexically_normal();
  };
  // Both paths are normalized first, so "a/./b.txt" matches "a/b.txt"; an empty scripted name, a
  // cancel, matches only an empty result.
  bool same = name.empty() ? chosen.empty() : !chosen.empty() && normal(chosen) == normal(name);
  if (!same) throw headless::Unexpected("the file dialog gave \"" + chosen + "\" for the name \"" + name + "\"");
  return name;
}

files::Error PlayedBackend::Print(const forms::PrintJob& job) { return player_.Print(job); }

void PlayedBackend::DoEvents() {
  screen_.DoEvents();
  player_.DoEvents();
}

void PlayedBackend::WindowShown(forms::Form& form, bool modal) {
  player_.WindowShown(form, modal);
  screen_.WindowShown(form, modal);
}

void PlayedBackend::WindowHidden(forms::Form& form) {
  player_.WindowHidden(form);
  screen_.WindowHidden(form);
}

void PlayedBackend::Repaint(forms::Form& form, forms::Control* control) { screen_.Repaint(form, control); }

void PlayedBackend::SetMousePointer(int pointer) { screen_.SetMousePointer(pointer); }

}  // namespace qtui

namespace qtui {

std::string PlayedBackend::ClipboardText() const { return screen_.ClipboardText(); }
void PlayedBackend::SetClipboardText(const std::string& text) { screen_.SetClipboardText(text); }

}  // namespace qtui
