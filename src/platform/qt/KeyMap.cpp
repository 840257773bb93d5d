/*
 * Converts key events between the toolkit and the forms runtime in both directions, using the same
 * two tables of toolkit keys and runtime codes each way. TranslateKey tries named and function
 * keys first, whose character comes from the runtime; then the typed text, keypad keys, and
 * letters and digits; then the key of the typed character. MakeKeyEvent walks the same tables in
 * reverse and falls back to the character itself as the toolkit key.
 */
#include "platform/qt/KeyMap.h"

#include "platform/forms/Keyboard.h"
#include "platform/forms/Keys.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

// Return and Enter share vbKeyReturn, and Tab and Backtab share vbKeyTab, so the reverse lookup in
// MakeKeyEvent takes the first pair listed for a code.
constexpr struct {
  int qtKey;
  int16_t keyCode;
} kNamedKeys[] = {
    {Qt::Key_Return, forms::vbKeyReturn},
    {Qt::Key_Enter, forms::vbKeyReturn},
    {Qt::Key_Escape, forms::vbKeyEscape},
    {Qt::Key_Tab, forms::vbKeyTab},
    {Qt::Key_Backtab, forms::vbKeyTab},
    {Qt::Key_Backspace, forms::vbKeyBack},
    {Qt::Key_Space, forms::vbKeySpace},
    {Qt::Key_Delete, forms::vbKeyDelete},
    {Qt::Key_Insert, forms::vbKeyInsert},
    {Qt::Key_Home, forms::vbKeyHome},
    {Qt::Key_End, forms::vbKeyEnd},
    {Qt::Key_PageUp, forms::vbKeyPageUp},
    {Qt::Key_PageDown, forms::vbKeyPageDown},
    {Qt::Key_Left, forms::vbKeyLeft},
    {Qt::Key_Up, forms::vbKeyUp},
    {Qt::Key_Right, forms::vbKeyRight},
    {Qt::Key_Down, forms::vbKeyDown},
    {Qt::Key_NumLock, forms::vbKeyNumlock},
};

// Keys of the numeric keypad other than its digits.
constexpr struct {
  int qtKey;
  int16_t keyCode;
} kKeypadKeys[] = {
    {Qt::Key_Asterisk, forms::vbKeyMultiply}, {Qt::Key_Plus, forms::vbKeyAdd},
    {Qt::Key_Comma, forms::vbKeySeparator},   {Qt::Key_Minus, forms::vbKeySubtract},
    {Qt::Key_Period, forms::vbKeyDecimal},    {Qt::Key_Slash, forms::vbKeyDivide},
};

// Keys that only change the state of others; pressed alone they give no runtime key.
bool isModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_ScrollLock: return true;
    default: return false;
  }
}

// Only Shift, Control and Alt reach the runtime's mask; Meta and the keypad flag are left out.
int16_t shiftMask(Qt::KeyboardModifiers modifiers) {
  int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= forms::vbShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= forms::vbCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= forms::vbAltMask;
  return shift;
}

}  // namespace

std::optional<RuntimeKey> TranslateKey(const QKeyEvent& event) {
  int key = event.key();
  if (isModifierKey(key)) return std::nullopt;
  RuntimeKey result;
  result.shift = shiftMask(event.modifiers());
  // Backtab comes as a key of its own, so the shift bit is set here to make it read as Shift+Tab
  // even when the event's modifiers lack Shift.
  if (key == Qt::Key_Backtab) result.shift |= forms::vbShiftMask;
  bool keypad = event.modifiers() & Qt::KeypadModifier;

  for (const auto& named : kNamedKeys) {
    if (named.qtKey == key) result.keyCode = named.keyCode;
  }
  // Both ranges of function keys run in order, so F5 gives vbKeyF1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) result.keyCode = static_cast<int16_t>(forms::vbKeyF1 + key - Qt::Key_F1);
  // A named or function key takes its character from the runtime's table for its code and mask,
  // not from the event's text.
  if (result.keyCode != 0) {
    result.character = forms::KeyCharacter(result.keyCode, result.shift);
    return result;
  }
  // A key that types: its character in code page 1252 ("?" for one outside
  // it, which no single key of the runtime's keyboard types).
  QString text = event.text();
  std::string typed = FromQt(text.left(1));
  // A character that does not come back unchanged from the conversion lies outside the code page;
  // its key code is then not looked up from the converted character.
  bool foreign = !text.isEmpty() && ToQt(typed) != text.left(1);
  // Control characters below 32 and DEL are not kept as typed characters.
  if (!typed.empty() && static_cast<unsigned char>(typed[0]) >= 32 && typed[0] != 127) result.character = typed[0];
  if (keypad) {
    // A keypad digit maps by offset: Key_7 with the keypad flag gives vbKeyNumpad0 + 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
      result.keyCode = static_cast<int16_t>(forms::vbKeyNumpad0 + key - Qt::Key_0);
    for (const auto& pad : kKeypadKeys) {
      if (pad.qtKey == key) result.keyCode = pad.keyCode;
    }
    // The keypad's decimal key types what the keyboard's layout gives it.
    if (result.keyCode != 0) {
      if (result.character == 0) result.character = forms::KeyCharacter(result.keyCode, result.shift);
      return result;
    }
  }
  // Letters and digits keep the toolkit's code as the runtime code, as MakeKeyEvent also assumes
  // when it maps them back unchanged.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    result.keyCode = static_cast<int16_t>(key);
  } else if (result.character != 0 && !foreign) {
    result.keyCode = forms::KeyOfCharacter(result.character).keyCode;
  }
  if (result.keyCode == 0 && result.character == 0) return std::nullopt;
  return result;
}

std::unique_ptr<QKeyEvent> MakeKeyEvent(QEvent::Type type, const RuntimeKey& key) {
  int qtKey = 0;
  Qt::KeyboardModifiers modifiers;
  if (key.shift & forms::vbShiftMask) modifiers |= Qt::ShiftModifier;
  if (key.shift & forms::vbCtrlMask) modifiers |= Qt::ControlModifier;
  if (key.shift & forms::vbAltMask) modifiers |= Qt::AltModifier;

  for (const auto& named : kNamedKeys) {
    // The guard keeps the first match, so vbKeyReturn becomes Key_Return rather than Key_Enter.
    if (named.keyCode == key.keyCode && qtKey == 0) qtKey = named.qtKey;
  }
  if (key.keyCode >= forms::vbKeyF1 && key.keyCode <= forms::vbKeyF12)
    qtKey = Qt::Key_F1 + key.keyCode - forms::vbKeyF1;
  if (key.keyCode >= forms::vbKeyNumpad0 && key.keyCode <= forms::vbKeyNumpad0 + 9) {
    qtKey = Qt::Key_0 + key.keyCode - forms::vbKeyNumpad0;
    modifiers |= Qt::KeypadModifier;
  }
  for (const auto& pad : kKeypadKeys) {
    if (pad.keyCode == key.keyCode) {
      qtKey = pad.qtKey;
      modifiers |= Qt::KeypadModifier;
    }
  }
  if ((key.keyCode >= forms::vbKeyA && key.keyCode < forms::vbKeyA + 26) ||
      (key.keyCode >= forms::vbKey0 && key.keyCode < forms::vbKey0 + 10)) {
    qtKey = key.keyCode;
  }
  // A punctuation key, or a character no single key types: the toolkit
  // names such keys after their character (letters in upper case).
  QString text = key.character != 0 ? ToQt(std::string(1, key.character)) : QString();
  // For example ';' becomes the key ';', and 'a' becomes Key_A, as the toolkit names letter keys
  // in upper case.
  if (qtKey == 0 && !text.isEmpty()) qtKey = text.at(0).toUpper().unicode();
  if (qtKey == 0) return nullptr;
  // With Ctrl or Alt held the event carries no text, so the widget does not type the character.
  if (key.shift & (forms::vbCtrlMask | forms::vbAltMask)) text.clear();
  return std::make_unique<QKeyEvent>(type, qtKey, modifiers, text);
}

}  // namespace qtui
