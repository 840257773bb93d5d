#pragma once
#include "platform/forms/Control.h"

namespace forms {

// A picture (a logo); like a frame it can hold other controls.
class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name, const Rect& rect, CaptionText = {}, const Props& props = {})
      : Control(form, std::move(name), rect, props) {}
  PictureBox(Form& form, std::string name, const Rect& rect, const Props& props)
      : PictureBox(form, std::move(name), rect, {}, props) {}

  bool Focusable() const override { return true; }
};

}  // namespace forms
