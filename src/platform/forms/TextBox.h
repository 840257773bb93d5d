#pragma once
#include "platform/forms/Control.h"
#include "platform/forms/EditText.h"

namespace forms {

// An entry field. Code that sets a different Text raises Change (the same
// text changes nothing and keeps the caret); MaxLength limits what the user
// types, not what code sets, counting each character as StoredWidth gives
// it where the box has one; a Locked box takes no typing.
class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, const Rect& rect, CaptionText text = {}, const Props& props = {});
  TextBox(Form& form, std::string name, const Rect& rect, const Props& props)
      : TextBox(form, std::move(name), rect, {}, props) {}

  const std::string& Text() const { return edit_.Text(); }
  void SetText(const std::string& text);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
  // SetText for a text the user put in with a key (a function-key text):
  // a new text keeps to MaxLength as a paste does.
  void SetTypedText(const std::string& text);
  bool MultiLine() const { return multiLine_; }
  int ScrollBars() const { return scrollBars_; }
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }

  int SelStart() const { return edit_.SelStart(); }
  void SetSelStart(int start) { edit_.SetSelStart(start); }
  int SelLength() const { return edit_.SelLength(); }
  void SetSelLength(int length) { edit_.SetSelLength(length); }
  std::string SelText() const { return edit_.SelText(); }
  void SetSelText(const std::string& text);

  std::function<void()> Change;

  bool Focusable() const override { return true; }

 private:
  friend class Runtime;
  void DefaultKey(int16_t keyCode, int16_t shift) override;
  void DefaultChar(int16_t keyAscii) override;
  void Changed(bool changed);
  Limit TypingLimit() const { return {maxLength_, storedWidth_}; }

  EditText edit_;
  int maxLength_;
  CharWidth storedWidth_;
  bool multiLine_;
  int scrollBars_;
  bool locked_;
};

}  // namespace forms
