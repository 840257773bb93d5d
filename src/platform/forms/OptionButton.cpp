/*
 * Keeps at most one option button set per container. Setting one clears the others of its group
 * and raises its Click. A click or space from the user sets it, or raises Click again when it is
 * already set.
 */
#include "platform/forms/OptionButton.h"

#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"

namespace forms {

void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  // Clearing a button raises no event.
  if (!value) return;
  for (Control* control : Parent().Controls()) {
    auto* other = dynamic_cast<OptionButton*>(control);
    // The others are cleared through their field, so none of them raises Click.
    if (other && other != this && other->Container() == Container()) other->value_ = false;
  }
  Raise(Parent(), Click);
}

void OptionButton::UserClick() {
  if (value_) {
    Raise(Parent(), Click);
  } else {
    SetValue(true);
  }
}

void OptionButton::DefaultChar(int16_t keyAscii) {
  if (keyAscii == vbKeySpace) UserClick();
}

}  // namespace forms
