#pragma once
#include "platform/forms/Control.h"

namespace forms {

// A text the user cannot change; its Click is the only event it raises.
class Label : public CaptionedControl {
 public:
  Label(Form& form, std::string name, const Rect& rect, CaptionText caption = {}, const Props& props = {})
      : CaptionedControl(form, std::move(name), rect, std::move(caption), props), wordWrap_(props.WordWrap) {}
  Label(Form& form, std::string name, const Rect& rect, const Props& props)
      : Label(form, std::move(name), rect, {}, props) {}

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }

 private:
  bool wordWrap_;
};

}  // namespace forms
