#pragma once
#include "platform/forms/Control.h"

namespace forms {

// A push button. A window has at most one Default button (pressed by Enter)
// and one Cancel button (pressed by Escape); making a button Default or
// Cancel takes that role from the window's other buttons.
class CommandButton : public CaptionedControl {
 public:
  CommandButton(Form& form, std::string name, const Rect& rect, CaptionText caption = {}, const Props& props = {});
  CommandButton(Form& form, std::string name, const Rect& rect, const Props& props)
      : CommandButton(form, std::move(name), rect, {}, props) {}

  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel);
  // Clicks the button from code, as setting its Value to True did.
  void Press();

  bool Focusable() const override { return true; }

 private:
  void DefaultChar(int16_t keyAscii) override;
  // Gives this button the role (Default or Cancel), taking it from the others.
  void TakeRole(bool CommandButton::*role, bool value);
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace forms
