#pragma once
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/EditText.h"

namespace forms {

inline constexpr int vbComboDropdown = 0;      // editable, with a list
inline constexpr int vbComboDropdownList = 2;  // choice from the list only

// A list to choose from, editable or not. ListIndex -1 means no item chosen;
// setting a different ListIndex raises Click, from code as well as from the
// user. In an editable box a different Text raises Change, as in a text box.
class ComboBox : public Control {
 public:
  ComboBox(Form& form, std::string name, const Rect& rect, CaptionText text = {}, const Props& props = {});
  ComboBox(Form& form, std::string name, const Rect& rect, const Props& props)
      : ComboBox(form, std::move(name), rect, {}, props) {}

  int Style() const { return style_; }
  // Adds an item at the end, or before position index.
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  const std::string& List(int index) const;
  int ListCount() const { return static_cast<int>(items_.size()); }
  int ListIndex() const { return listIndex_; }
  // An index outside -1 .. ListCount - 1 is refused with std::out_of_range.
  void SetListIndex(int index);
  const std::string& Text() const { return edit_.Text(); }
  // In a drop-down list the text must be one of the items (it chooses it).
  void SetText(const std::string& text);

  std::function<void()> Change;

  bool Focusable() const override { return true; }

 private:
  friend class Runtime;
  void DefaultKey(int16_t keyCode, int16_t shift) override;
  void DefaultChar(int16_t keyAscii) override;
  void CheckIndex(int index, int first, int last) const;

  int style_;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  EditText edit_;
};

}  // namespace forms
