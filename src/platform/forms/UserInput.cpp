/*
 * Turns each user action into the same focus, selection and event sequence on every backend, with
 * Runtime::UserClick delivering clicks. Each action runs inside Guarded, so a handler that throws
 * is reported and the run goes on. Clicks, picks and scrolls open an EventScope on the control's
 * window and move the focus first, dropping the action when the move fails.
 */
#include "platform/forms/UserInput.h"

#include <algorithm>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Guard.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/VScrollBar.h"
#include "platform/forms/Windows.h"

namespace forms {

// The Cancel button is reached as Escape reaches it, without leaving the
// focused field: a field whose leave check refuses its text could otherwise
// keep the user from cancelling the window at all.
void Runtime::UserClick(Control& control) {
  Form& form = control.Parent();
  EventScope scope(form);
  if (auto* button = dynamic_cast<CommandButton*>(&control); button && button->Cancel()) {
    if (form.Loaded() && form.Visible()) button->Press();
    return;
  }
  // A focusable control must take the focus first, and a refused move drops the click; controls
  // that take no focus skip the move.
  if (control.Focusable() && !MoveFocus(form, control)) return;
  // The focus move may run handlers that hide or unload the window, so its state is checked again
  // before the control's own click.
  if (form.Loaded() && form.Visible()) control.UserClick();
}

namespace user {

void Idle() {
  Guarded([] { Runtime::Idle(); });
}

std::string Unreachable(const Control& control) {
  const Form& form = control.Parent();
  // Checked in order, so only the first reason is reported; the empty string means the control is
  // reachable.
  if (ActiveWindow() != &form) return "its window " + form.Name() + " is not the active window";
  if (!control.Shown()) return control.FullName() + " is hidden";
  if (!control.Usable()) return control.FullName() + " is disabled";
  return {};
}

void PressKey(Form& form, int16_t keyCode, int16_t shift, char character) {
  Guarded([&] { Runtime::PressKey(form, keyCode, shift, character); });
}

void Click(Control& control) {
  Guarded([&] { Runtime::UserClick(control); });
}

void DoubleClick(Control& control) {
  Guarded([&] {
    // Both presses run under one EventScope on the window, the first as an ordinary click.
    EventScope scope(control.Parent());
    Runtime::UserClick(control);
    SecondClick(control);
  });
}

void SecondClick(Control& control) {
  Guarded([&] {
    Form& form = control.Parent();
    EventScope scope(form);
    if (control.HasFocus()) Runtime::SelectWord(control);
    // DblClick reaches a focusable control only if it kept the focus through the first press; a
    // control that takes no focus always gets it.
    if (control.HasFocus() || !control.Focusable()) Raise(form, control.DblClick);
  });
}

void Focus(Control& control) {
  Guarded([&] {
    // Text is selected only when the focus actually landed on the control.
    if (Runtime::MoveFocus(control.Parent(), control)) Runtime::SelectAll(control);
  });
}

void Pick(ComboBox& combo, int index) {
  Guarded([&] {
    Form& form = combo.Parent();
    EventScope scope(form);
    if (!Runtime::MoveFocus(form, combo)) return;
    // Choosing the current item leaves ListIndex as it is, so its Click is raised here instead.
    if (index == combo.ListIndex()) {
      Raise(form, combo.Click);
    } else {
      combo.SetListIndex(index);
    }
  });
}

void Scroll(VScrollBar& bar, int value) {
  Guarded([&] {
    Form& form = bar.Parent();
    EventScope scope(form);
    if (!Runtime::MoveFocus(form, bar)) return;
    // The value is clamped between the lesser and the greater of Min and Max, so SetValue does not
    // throw; with Min 10, Max 0 and value 15 the bar gets 10.
    bar.SetValue(std::clamp(value, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max())));
  });
}

bool Choose(Menu& menu) {
  // Nothing runs when the item is unavailable or its window is not active; the guard covers only
  // the Click handler.
  if (!menu.Available() || ActiveWindow() != &menu.Parent()) return false;
  Guarded([&] { Raise(menu.Parent(), menu.Click); });
  return true;
}

void CloseBox(Form& form) {
  // Unloading with events lets the window's Unload handler cancel the close.
  Guarded([&] { Runtime::Unload(form, true); });
}

}  // namespace user
}  // namespace forms
