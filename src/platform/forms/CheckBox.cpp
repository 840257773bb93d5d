/*
 * Keeps Value within 0 to 2, both at construction and when it is set, and raises Click on the
 * parent only when a set changes it. The constructor never raises Click. A click or the space key
 * toggles the box.
 */
#include "platform/forms/CheckBox.h"

#include <stdexcept>

#include "platform/forms/Events.h"
#include "platform/forms/Keys.h"

namespace forms {

CheckBox::CheckBox(Form& form, std::string name, const Rect& rect, CaptionText caption, const Props& props)
    : CaptionedControl(form, std::move(name), rect, std::move(caption), props), value_(0) {
  if (props.Value < 0 || props.Value > 2)
    throw std::out_of_range("check box " + Name() + ": value " + std::to_string(props.Value));
  value_ = props.Value;
}

void CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) throw std::out_of_range("check box " + FullName() + ": value " + std::to_string(value));
  if (value == value_) return;
  value_ = value;
  Raise(Parent(), Click);
}

// Both 0 and grey (2) become 1, and only 1 becomes 0.
void CheckBox::UserClick() { SetValue(value_ == 1 ? 0 : 1); }

void CheckBox::DefaultChar(int16_t keyAscii) {
  if (keyAscii == vbKeySpace) UserClick();
}

}  // namespace forms
