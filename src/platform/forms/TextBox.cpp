/*
 * Keeps the box's text and selection in an EditText, and raises Change only when code or the
 * user's keys actually alter the text.
 */
#include "platform/forms/TextBox.h"

#include "platform/forms/Events.h"

namespace forms {

TextBox::TextBox(Form& form, std::string name, const Rect& rect, CaptionText text, const Props& props)
    : Control(form, std::move(name), rect, props),
      maxLength_(props.MaxLength),
      storedWidth_(props.StoredWidth),
      multiLine_(props.MultiLine),
      scrollBars_(props.ScrollBars),
      locked_(props.Locked) {
  // The initial text is assigned directly, so constructing the box raises no Change.
  edit_.Assign(text.value);
}

void TextBox::SetText(const std::string& text) {
  if (text == edit_.Text()) return;
  edit_.Assign(text);
  Raise(Parent(), Change);
}

void TextBox::SetTypedText(const std::string& text) {
  // An unchanged text passes as it is, so nothing changes and the caret stays; a different one is
  // fitted to MaxLength and StoredWidth as typed text is.
  SetText(text == Text() ? text : std::string(TypingLimit().Fitting(text, "")));
}

void TextBox::SetSelText(const std::string& text) { Changed(edit_.ReplaceSelection(text)); }

void TextBox::Changed(bool changed) {
  if (changed) Raise(Parent(), Change);
}

void TextBox::DefaultKey(int16_t keyCode, int16_t shift) {
  // Unlike characters, keys still reach the edit in a Locked box, with !locked_ passed on, so
  // EditText decides what a key may do there.
  Changed(edit_.Key(keyCode, shift, !locked_, TypingLimit(), multiLine_));
}

void TextBox::DefaultChar(int16_t keyAscii) {
  if (!locked_) Changed(edit_.Character(keyAscii, TypingLimit(), multiLine_));
}

}  // namespace forms
