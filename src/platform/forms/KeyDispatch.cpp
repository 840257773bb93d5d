// The way of a key, shared by every backend: Tab moves the focus; a Ctrl
// shortcut chooses its menu item; Alt with an access key reaches its
// control; Enter and Escape press the Default and Cancel buttons; every
// other key goes to the window's KeyDown (with KeyPreview, or when no
// control has the focus), then to the focused control's KeyDown, which may
// change the key code or swallow it (0); a key with a character then goes
// the same way as KeyPress, and what is left reaches the control itself.
#include <algorithm>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keyboard.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Runtime.h"

namespace forms {

namespace {

Control* focused(const Form& form) {
  Control* control = form.ActiveControl();
  return control && control->CanTakeFocus() ? control : nullptr;
}

bool stillUp(const Form& form) { return form.Loaded() && form.Visible(); }

CommandButton* defaultButton(const Form& form, bool cancel) {
  for (Control* control : form.Controls()) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (button && (cancel ? button->Cancel() : button->Default()) && button->Shown() && button->Usable()) {
      return button;
    }
  }
  return nullptr;
}

// A menu item with this shortcut: chosen when it can be; the key is used up
// either way.
bool shortcut(Form& form, int16_t keyCode, int16_t shift) {
  for (Menu* menu : form.Menus()) {
    if (menu->Keys().KeyCode != keyCode || menu->Keys().Shift != shift) continue;
    if (menu->Available()) Raise(form, menu->Click);
    return true;
  }
  return false;
}

// Alt with the access key of a caption: a button, check box or option button
// is clicked (through the focus); a label or frame sends the focus to the
// control after it in the tab order.
bool accessKey(Form& form, int16_t keyCode) {
  if (keyCode < vbKey0 || keyCode > vbKeyA + 25) return false;
  std::vector<Control*> order = Runtime::TabOrder(form);
  for (auto it = order.begin(); it != order.end(); ++it) {
    auto* captioned = dynamic_cast<CaptionedControl*>(*it);
    if (!captioned || captioned->AccessKey() != keyCode || !captioned->Shown() || !captioned->Usable()) {
      continue;
    }
    if (captioned->Focusable()) {
      Runtime::UserClick(*captioned);
      return true;
    }
    auto next = std::find_if(it + 1, order.end(), [](Control* c) { return c->TabStop() && c->CanTakeFocus(); });
    if (next != order.end()) Runtime::MoveFocus(form, **next);
    return true;
  }
  return false;
}

}  // namespace

void Runtime::PressKey(Form& form, int16_t keyCode, int16_t shift, char character) {
  if (!stillUp(form)) return;
  EventScope scope(form);
  bool ctrl = shift & vbCtrlMask;
  bool alt = shift & vbAltMask;
  if (keyCode == vbKeyTab && !ctrl && !alt) {
    Tab(form, shift & vbShiftMask);
    return;
  }
  if (ctrl && shortcut(form, keyCode, shift)) return;
  if (alt && !ctrl && accessKey(form, keyCode)) return;
  if (!ctrl && !alt) {
    if (keyCode == vbKeyReturn) {
      if (auto* button = dynamic_cast<CommandButton*>(focused(form))) return button->Press();
      if (auto* button = defaultButton(form, false)) return button->Press();
    }
    if (keyCode == vbKeyEscape) {
      if (auto* button = defaultButton(form, true)) return button->Press();
    }
  }

  int16_t code = keyCode;
  if (code != 0) {
    if (form.keyPreview_ || !focused(form)) {
      form.Form_KeyDown(code, shift);
      if (!stillUp(form)) return;
    }
    if (Control* control = focused(form); control && code != 0) {
      Raise(form, control->KeyDown, code, shift);
      if (!stillUp(form)) return;
    }
    if (code == 0) return;
  }

  // A key code changed by a handler types the character of the new key.
  if (code != keyCode) character = KeyCharacter(code, shift);
  int16_t ascii = static_cast<unsigned char>(character);
  if (ctrl || alt) ascii = 0;
  if (ascii == 0) {
    if (Control* control = focused(form)) control->DefaultKey(code, shift);
    return;
  }
  if (form.keyPreview_ || !focused(form)) {
    form.Form_KeyPress(ascii);
    if (!stillUp(form) || ascii == 0) return;
  }
  if (Control* control = focused(form)) {
    Raise(form, control->KeyPress, ascii);
    if (!stillUp(form) || ascii == 0) return;
  }
  if (Control* control = focused(form)) control->DefaultChar(ascii);
}

}  // namespace forms
