/*
 * Default and Cancel roles of a push button, and pressing it: both setters share one
 * member-pointer helper, and a press from code or a typed space raises Click under the window's
 * event scope.
 */
#include "platform/forms/CommandButton.h"

#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"

namespace forms {

CommandButton::CommandButton(Form& form, std::string name, const Rect& rect, CaptionText caption, const Props& props)
    : CaptionedControl(form, std::move(name), rect, std::move(caption), props) {
  SetDefault(props.Default);
  SetCancel(props.Cancel);
}

void CommandButton::TakeRole(bool CommandButton::*role, bool value) {
  if (value) {
    // Clearing the role on every button of the window, this one included, leaves at most one
    // holder; turning a role off touches no other button.
    for (Control* control : Parent().Controls()) {
      if (auto* button = dynamic_cast<CommandButton*>(control)) button->*role = false;
    }
  }
  this->*role = value;
}

void CommandButton::SetDefault(bool isDefault) { TakeRole(&CommandButton::default_, isDefault); }
void CommandButton::SetCancel(bool isCancel) { TakeRole(&CommandButton::cancel_, isCancel); }

void CommandButton::Press() { Raise(Parent(), Click); }

void CommandButton::DefaultChar(int16_t keyAscii) {
  if (keyAscii == vbKeySpace) Press();
}

}  // namespace forms
