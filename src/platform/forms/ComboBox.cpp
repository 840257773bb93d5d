/*
 * A combo box keeps its items, the chosen index and an edit buffer whose text is what Text shows.
 * In a drop-down list that text follows the chosen item; in an editable box it is typed freely.
 * Every index change from code or keys goes through SetListIndex, which raises Click, and text
 * edits raise Change.
 */
#include "platform/forms/ComboBox.h"

#include <stdexcept>

#include "platform/forms/Events.h"
#include "platform/forms/Keys.h"
#include "platform/runtime/Text.h"

namespace forms {

ComboBox::ComboBox(Form& form, std::string name, const Rect& rect, CaptionText text, const Props& props)
    : Control(form, std::move(name), rect, props), style_(props.Style) {
  if (style_ != vbComboDropdownList) edit_.Assign(text.value);
}

void ComboBox::CheckIndex(int index, int first, int last) const {
  if (index < first || index > last) {
    throw std::out_of_range("combo box " + FullName() + ": no item " + std::to_string(index));
  }
}

void ComboBox::AddItem(const std::string& item, int index) {
  if (index == -1) index = ListCount();
  CheckIndex(index, 0, ListCount());
  items_.insert(items_.begin() + index, item);
  // Inserting at or before the chosen item shifts it. With item 1 chosen, AddItem at 1 makes it 2.
  // A ListIndex of -1 stays -1.
  if (listIndex_ >= index) ++listIndex_;
}

void ComboBox::RemoveItem(int index) {
  CheckIndex(index, 0, ListCount() - 1);
  items_.erase(items_.begin() + index);
  // Removing the chosen item leaves none chosen without raising Click.
  if (listIndex_ == index) {
    listIndex_ = -1;
    if (style_ == vbComboDropdownList) edit_.Assign("");
  } else if (listIndex_ > index) {
    --listIndex_;
  }
}

void ComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  if (style_ == vbComboDropdownList) edit_.Assign("");
}

const std::string& ComboBox::List(int index) const {
  CheckIndex(index, 0, ListCount() - 1);
  return items_[index];
}

void ComboBox::SetListIndex(int index) {
  CheckIndex(index, -1, ListCount() - 1);
  if (index == listIndex_) return;
  listIndex_ = index;
  // With index -1 an editable box keeps its typed text, while a drop-down list clears it.
  if (index >= 0 || style_ == vbComboDropdownList) edit_.Assign(index >= 0 ? items_[index] : "");
  Raise(Parent(), Click);
}

void ComboBox::SetText(const std::string& text) {
  if (style_ == vbComboDropdownList) {
    for (int i = 0; i < ListCount(); ++i) {
      // The first equal item is chosen. Click follows only if the index changes.
      if (items_[i] == text) return SetListIndex(i);
    }
    throw std::invalid_argument("combo box " + FullName() + ": no item \"" + text + "\"");
  }
  // In an editable box ListIndex is left as it was, even if the text now equals an item.
  if (text == edit_.Text()) return;
  edit_.Assign(text);
  Raise(Parent(), Change);
}

void ComboBox::DefaultKey(int16_t keyCode, int16_t shift) {
  if (keyCode == vbKeyDown && listIndex_ + 1 < ListCount()) SetListIndex(listIndex_ + 1);
  if (keyCode == vbKeyUp && listIndex_ > 0) SetListIndex(listIndex_ - 1);
  if (style_ != vbComboDropdownList && edit_.Key(keyCode, shift, true, {}, false)) Raise(Parent(), Change);
}

void ComboBox::DefaultChar(int16_t keyAscii) {
  auto typed = static_cast<char>(keyAscii);
  if (style_ == vbComboDropdownList) {
    // A letter chooses the next item that starts with it.
    for (int step = 1; step <= ListCount(); ++step) {
      // This starts after the chosen item and wraps. With 4 items and index 3, step 1 gives 0, and
      // from -1 it starts at 0.
      int i = (listIndex_ + step) % ListCount();
      if (!items_[i].empty() && rt::UCaseChar(items_[i][0]) == rt::UCaseChar(typed)) return SetListIndex(i);
    }
    return;
  }
  if (!edit_.Character(keyAscii, {}, false)) return;
  // Typed text chooses the last item equal to it, or none, without raising Click.
  listIndex_ = -1;
  for (int i = 0; i < ListCount(); ++i) {
    if (items_[i] == edit_.Text()) listIndex_ = i;
  }
  Raise(Parent(), Change);
}

}  // namespace forms
