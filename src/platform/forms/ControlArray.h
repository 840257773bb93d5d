/*
 * Holds a control array's elements in a map keyed by index, each built in a constructor and owned
 * by the array. Add stamps the index on the element and routes its per-control events to the
 * array's handlers, which receive that index. Handlers assigned after construction are still seen,
 * since each forwarding lambda reads the array's member when the event fires. Lookup throws for a
 * missing index, and LBound and UBound come from the map's ordered keys.
 */
#pragma once
// A control array: controls of one kind sharing a name, told apart by an
// index (any range, gaps allowed). Its events carry the index of the
// element that raised them:
//   RelNrP.Click = Bind(&ToonPersoon::RelNrP_Click);   // void RelNrP_Click(int Index)
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

struct Element {
  int Index = 0;
  Rect Geometry = {};
  std::string Caption = {};  // the caption, or a text box's text
  Props Options = {};
};

template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name, std::initializer_list<Element> elements)
      : form_(form), name_(std::move(name)) {
    for (const Element& element : elements) Add(element);
  }
  // Elements first .. last, each made by make(index).
  ControlArray(Form& form, std::string name, int first, int last, const std::function<Element(int)>& make)
      : form_(form), name_(std::move(name)) {
    // With first greater than last no element is made.
    for (int index = first; index <= last; ++index) Add(make(index));
  }
  // With copying deleted the array cannot be moved either, which matters because the forwarding
  // lambdas hold this and need the array to stay where it is.
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // The element of that index; std::out_of_range when there is none.
  T& operator()(int index) const {
    auto found = elements_.find(index);
    if (found == elements_.end()) {
      throw std::out_of_range("control array " + name_ + " has no element " + std::to_string(index));
    }
    return *found->second;
  }
  bool Contains(int index) const { return elements_.count(index) != 0; }
  int Count() const { return static_cast<int>(elements_.size()); }
  // On an empty array LBound 0 and UBound -1 make a loop from LBound to UBound run no times.
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  const std::string& Name() const { return name_; }

  std::function<void(int Index)> Click;
  std::function<void(int Index)> DblClick;
  std::function<void(int Index)> GotFocus;
  std::function<void(int Index)> LostFocus;
  std::function<void(int Index)> Change;
  std::function<void(int Index, int16_t& KeyCode, int16_t Shift)> KeyDown;
  std::function<void(int Index, int16_t& KeyAscii)> KeyPress;

 private:
  void Add(const Element& element) {
    int index = element.Index;
    if (Contains(index))
      throw std::logic_error("control array " + name_ + " declares element " + std::to_string(index) + " twice");
    // Every element gets the array's name; FullName adds the index, e.g. "RelNrP(3)".
    auto control = std::make_unique<T>(form_, name_, element.Geometry, element.Caption, element.Options);
    control->index_ = index;
    control->Click = [this, index] {
      if (Click) Click(index);
    };
    control->DblClick = [this, index] {
      if (DblClick) DblClick(index);
    };
    control->GotFocus = [this, index] {
      if (GotFocus) GotFocus(index);
    };
    control->LostFocus = [this, index] {
      if (LostFocus) LostFocus(index);
    };
    control->KeyDown = [this, index](int16_t& keyCode, int16_t shift) {
      if (KeyDown) KeyDown(index, keyCode, shift);
    };
    control->KeyPress = [this, index](int16_t& keyAscii) {
      if (KeyPress) KeyPress(index, keyAscii);
    };
    // Only kinds of control with a Change member get it forwarded; for the others the test is
    // false and the block is not compiled.
    if constexpr (requires { control->Change; }) {
      control->Change = [this, index] {
        if (Change) Change(index);
      };
    }
    elements_[index] = std::move(control);
  }

  Form& form_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace forms
