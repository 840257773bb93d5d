#include "platform/forms/TextBox.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Events.h"
#include "platform/forms/Keys.h"

namespace forms {

TextBox::TextBox(Form& form, std::string name, const Rect& rect, CaptionText text, const Props& props)
    : Control(form, std::move(name), rect, props),
      maxLength_(props.MaxLength),
      multiLine_(props.MultiLine),
      scrollBars_(props.ScrollBars),
      locked_(props.Locked) {
  edit_.Assign(text.value);
}

void TextBox::SetText(const std::string& text) {
  if (text == edit_.Text()) return;
  edit_.Assign(text);
  Raise(Parent(), Change);
}

void TextBox::SetSelText(const std::string& text) { Changed(edit_.ReplaceSelection(text)); }

void TextBox::Changed(bool changed) {
  if (changed) Raise(Parent(), Change);
}

void TextBox::DefaultKey(int16_t keyCode, int16_t) {
  switch (keyCode) {
    case vbKeyLeft: edit_.CaretLeft(); break;
    case vbKeyRight: edit_.CaretRight(); break;
    case vbKeyHome: edit_.CaretHome(); break;
    case vbKeyEnd: edit_.CaretEnd(); break;
    case vbKeyDelete:
      if (!locked_) Changed(edit_.Delete());
      break;
    default: break;
  }
}

void TextBox::DefaultChar(int16_t keyAscii) {
  if (locked_) return;
  if (keyAscii == vbKeyBack) {
    Changed(edit_.Backspace());
  } else if (keyAscii == vbKeyReturn) {
    if (multiLine_) Changed(edit_.Type("\r\n", maxLength_));
  } else if (keyAscii >= 32) {
    Changed(edit_.Type(std::string(1, static_cast<char>(keyAscii)), maxLength_));
  }
}

}  // namespace forms
