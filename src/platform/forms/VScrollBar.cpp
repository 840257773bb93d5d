/*
 * Holds the bar's range and value, refuses values outside the range, and turns arrow, page, Home
 * and End keys into moves that stop at the ends. Min may be larger than Max, and the range then
 * runs the other way.
 */
#include "platform/forms/VScrollBar.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/Events.h"
#include "platform/forms/Keys.h"

namespace forms {

VScrollBar::VScrollBar(Form& form, std::string name, const Rect& rect, CaptionText, const Props& props)
    : Control(form, std::move(name), rect, props),
      min_(props.Min),
      max_(props.Max),
      smallChange_(props.SmallChange),
      largeChange_(props.LargeChange),
      value_(props.Value) {}

void VScrollBar::SetValue(int value) {
  // The check uses the lesser and the greater of Min and Max, so a bar whose Min is above its Max
  // still accepts the values between them.
  if (value < std::min(min_, max_) || value > std::max(min_, max_)) {
    throw std::out_of_range("scroll bar " + FullName() + ": value " + std::to_string(value));
  }
  if (value == value_) return;
  value_ = value;
  Raise(Parent(), Change);
}

void VScrollBar::Step(int delta) {
  // With Max below Min the step is reversed; Min 100, Max 0, value 50 and a Down step of 10 give
  // 40.
  if (max_ < min_) delta = -delta;
  SetValue(std::clamp(value_ + delta, std::min(min_, max_), std::max(min_, max_)));
}

void VScrollBar::DefaultKey(int16_t keyCode, int16_t) {
  switch (keyCode) {
    case vbKeyUp:
    case vbKeyLeft: Step(-smallChange_); break;
    case vbKeyDown:
    case vbKeyRight: Step(smallChange_); break;
    case vbKeyPageUp: Step(-largeChange_); break;
    case vbKeyPageDown: Step(largeChange_); break;
    // Home and End go to Min and Max as they are set, whichever way round they lie.
    case vbKeyHome: SetValue(min_); break;
    case vbKeyEnd: SetValue(max_); break;
    default: break;
  }
}

}  // namespace forms
