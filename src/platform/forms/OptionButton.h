#pragma once
#include "platform/forms/Control.h"

namespace forms {

// One choice of a group: the option buttons with the same container. Setting
// one to True clears the others of its group and raises its Click.
class OptionButton : public CaptionedControl {
 public:
  OptionButton(Form& form, std::string name, const Rect& rect, CaptionText caption = {}, const Props& props = {})
      : CaptionedControl(form, std::move(name), rect, std::move(caption), props), value_(props.Value != 0) {}
  OptionButton(Form& form, std::string name, const Rect& rect, const Props& props)
      : OptionButton(form, std::move(name), rect, {}, props) {}

  bool Value() const { return value_; }
  void SetValue(bool value);

  bool Focusable() const override { return true; }

 private:
  void DefaultChar(int16_t keyAscii) override;
  void UserClick() override;
  bool value_;
};

}  // namespace forms
