#pragma once
#include "platform/forms/Control.h"

namespace forms {

// A vertical scroll bar: Value from Min to Max; a different Value raises Change.
class VScrollBar : public Control {
 public:
  VScrollBar(Form& form, std::string name, const Rect& rect, CaptionText = {}, const Props& props = {});
  VScrollBar(Form& form, std::string name, const Rect& rect, const Props& props)
      : VScrollBar(form, std::move(name), rect, {}, props) {}

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int min) { min_ = min; }
  void SetMax(int max) { max_ = max; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  void SetSmallChange(int change) { smallChange_ = change; }
  void SetLargeChange(int change) { largeChange_ = change; }
  int Value() const { return value_; }
  // A value outside Min .. Max is refused with std::out_of_range.
  void SetValue(int value);

  std::function<void()> Change;

  bool Focusable() const override { return true; }

 private:
  void DefaultKey(int16_t keyCode, int16_t shift) override;
  // Moves by a step, stopping at Min or Max.
  void Step(int delta);

  int min_;
  int max_;
  int smallChange_;
  int largeChange_;
  int value_;
};

}  // namespace forms
