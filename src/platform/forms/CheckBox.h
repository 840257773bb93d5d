#pragma once
#include "platform/forms/Control.h"

namespace forms {

// Value 0 unchecked, 1 checked, 2 grey. Setting a different Value raises
// Click, from code as well as from the user.
class CheckBox : public CaptionedControl {
 public:
  CheckBox(Form& form, std::string name, const Rect& rect, CaptionText caption = {}, const Props& props = {});
  CheckBox(Form& form, std::string name, const Rect& rect, const Props& props)
      : CheckBox(form, std::move(name), rect, {}, props) {}

  int Value() const { return value_; }
  // A value other than 0, 1 or 2 is refused with std::out_of_range.
  void SetValue(int value);

  bool Focusable() const override { return true; }

 private:
  void DefaultChar(int16_t keyAscii) override;
  void UserClick() override;
  int value_;
};

}  // namespace forms
