/*
 * Implements the size, placement and lookup members of a window. Every change of size goes through
 * ResizeTo, which raises Resize only when the size really changes while the window is shown.
 * Showing and hiding are handed to the runtime, and repainting to the current backend.
 */
#include "platform/forms/Form.h"

#include "platform/forms/Backend.h"
#include "platform/forms/Control.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Runtime.h"

namespace forms {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

// The window counts as loaded from Loading on, so handlers running during Form_Load already see it
// as loaded; it does not count as loaded in Created or Unloaded.
bool Form::Loaded() const { return state_ == State::Loading || state_ == State::Loaded; }

void Form::SetWidth(int width) { ResizeTo(width, height_); }
void Form::SetHeight(int height) { ResizeTo(width_, height); }

// The position is stored silently; only a change of size can raise Resize.
void Form::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  ResizeTo(width, height);
}

void Form::ResizeTo(int width, int height) {
  // The comparison is made before the new values are stored, so setting the same size again raises
  // nothing.
  bool changed = width != width_ || height != height_;
  width_ = width;
  height_ = height;
  if (changed && visible_) Runtime::RaiseResize(*this);
}

void Form::SetWindowState(int state) {
  bool changed = state != windowState_;
  windowState_ = state;
  if (changed && visible_) Runtime::RaiseResize(*this);
}

void Form::Show(int modal) { Runtime::Show(*this, modal); }
void Form::Hide() { Runtime::Hide(*this); }
void Form::Refresh() { CurrentBackend().Repaint(*this, nullptr); }

// The first control whose name and index both match; a control of that name with another index is
// not found.
Control* Form::FindControl(std::string_view name, int index) const {
  for (Control* control : controls_) {
    if (control->Name() == name && control->Index() == index) return control;
  }
  return nullptr;
}

Menu* Form::FindMenu(std::string_view name) const {
  for (Menu* menu : menus_) {
    if (menu->Name() == name) return menu;
  }
  return nullptr;
}

}  // namespace forms
