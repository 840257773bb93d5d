#pragma once
#include "platform/forms/Control.h"

namespace forms {

// A captioned box holding other controls; option buttons in one frame form
// one group.
class Frame : public CaptionedControl {
 public:
  Frame(Form& form, std::string name, const Rect& rect, CaptionText caption = {}, const Props& props = {})
      : CaptionedControl(form, std::move(name), rect, std::move(caption), props) {}
  Frame(Form& form, std::string name, const Rect& rect, const Props& props)
      : Frame(form, std::move(name), rect, {}, props) {}
};

}  // namespace forms
