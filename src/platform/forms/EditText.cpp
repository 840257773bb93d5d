#include "platform/forms/EditText.h"

#include <algorithm>

#include "platform/forms/Keys.h"

namespace forms {

void EditText::Assign(const std::string& text) {
  text_ = text;
  selStart_ = 0;
  selLength_ = 0;
}

void EditText::SetSelStart(int start) {
  selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
  selLength_ = 0;
}

void EditText::SetSelLength(int length) {
  selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
}

std::string EditText::SelText() const { return text_.substr(selStart_, selLength_); }

void EditText::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(text_.size());
}

bool EditText::ReplaceSelection(const std::string& characters) {
  if (selLength_ == 0 && characters.empty()) return false;
  text_.replace(selStart_, selLength_, characters);
  selStart_ += static_cast<int>(characters.size());
  selLength_ = 0;
  return true;
}

bool EditText::Type(const std::string& characters, int maxLength) {
  if (maxLength > 0 && text_.size() - selLength_ + characters.size() > static_cast<size_t>(maxLength)) {
    return false;
  }
  return ReplaceSelection(characters);
}

bool EditText::Backspace() {
  if (selLength_ == 0) {
    if (selStart_ == 0) return false;
    --selStart_;
    selLength_ = 1;
  }
  return ReplaceSelection("");
}

bool EditText::Delete() {
  if (selLength_ == 0) {
    if (selStart_ >= static_cast<int>(text_.size())) return false;
    selLength_ = 1;
  }
  return ReplaceSelection("");
}

bool EditText::Key(int16_t keyCode, bool mayChange) {
  switch (keyCode) {
    case vbKeyLeft: SetSelStart(selLength_ > 0 ? selStart_ : selStart_ - 1); return false;
    case vbKeyRight: SetSelStart(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1); return false;
    case vbKeyHome: SetSelStart(0); return false;
    case vbKeyEnd: SetSelStart(static_cast<int>(text_.size())); return false;
    case vbKeyDelete: return mayChange && Delete();
    default: return false;
  }
}

bool EditText::Character(int16_t keyAscii, int maxLength, bool multiLine) {
  if (keyAscii == vbKeyBack) return Backspace();
  if (keyAscii == vbKeyReturn) return multiLine && Type("\r\n", maxLength);
  if (keyAscii < 32) return false;
  return Type(std::string(1, static_cast<char>(keyAscii)), maxLength);
}

}  // namespace forms
