/*
 * Maps between key codes and characters on a US layout, in both directions. KeyCharacter answers
 * what a key types with a given shift state. KeyOfCharacter answers which key and shift type a
 * character. Both directions share the punctuation table.
 */
#include "platform/forms/Keyboard.h"

#include "platform/forms/Keys.h"

namespace forms {

namespace {

// For digit keys the plain field is 0: an unshifted digit is answered earlier by its range, so the
// table only gives their shifted symbols.
struct Punctuation {
  int16_t keyCode;
  char plain;
  char shifted;
};

// The keys of punctuation on a US keyboard, digits shifted included.
constexpr Punctuation kPunctuation[] = {
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'},  {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'},
    {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'}, {48, 0, ')'},
    {49, 0, '!'},    {50, 0, '@'},    {51, 0, '#'},     {52, 0, '$'},    {53, 0, '%'},     {54, 0, '^'},
    {55, 0, '&'},    {56, 0, '*'},    {57, 0, '('},
};

constexpr struct {
  int16_t keyCode;
  char character;
} kKeypad[] = {{vbKeyMultiply, '*'}, {vbKeyAdd, '+'}, {vbKeySubtract, '-'}, {vbKeyDecimal, '.'}, {vbKeyDivide, '/'}};

}  // namespace

char KeyCharacter(int16_t keyCode, int16_t shift) {
  bool shifted = shift & vbShiftMask;
  if (keyCode == vbKeyBack || keyCode == vbKeyTab || keyCode == vbKeyReturn || keyCode == vbKeyEscape ||
      keyCode == vbKeySpace) {
    return static_cast<char>(keyCode);
  }
  // Shift gives the key code itself as the capital letter; without shift, 32 is added: key 65
  // types 'a', or 'A' with shift.
  if (keyCode >= vbKeyA && keyCode < vbKeyA + 26) return static_cast<char>(shifted ? keyCode : keyCode + 32);
  // Keypad digits ignore shift: key 97 types '1'.
  if (keyCode >= vbKeyNumpad0 && keyCode < vbKeyNumpad0 + 10) return static_cast<char>('0' + keyCode - vbKeyNumpad0);
  // A shifted digit falls through to the punctuation table: shift with 50 types '@'.
  if (keyCode >= vbKey0 && keyCode < vbKey0 + 10 && !shifted) return static_cast<char>(keyCode);
  for (const auto& key : kKeypad) {
    if (key.keyCode == keyCode) return key.character;
  }
  for (const Punctuation& key : kPunctuation) {
    if (key.keyCode == keyCode) return shifted ? key.shifted : key.plain;
  }
  // Keys without a character, such as arrows or F1, type nothing.
  return 0;
}

KeyStroke KeyOfCharacter(char character) {
  // A small letter is its capital's key without shift: 'a' gives key 65.
  if (character >= 'a' && character <= 'z') return {static_cast<int16_t>(character - 32), 0};
  if (character >= 'A' && character <= 'Z') return {static_cast<int16_t>(character), vbShiftMask};
  if (character >= '0' && character <= '9') return {static_cast<int16_t>(character), 0};
  switch (character) {
    case '\b': return {vbKeyBack, 0};
    case '\t': return {vbKeyTab, 0};
    case '\r': return {vbKeyReturn, 0};
    case '\x1b': return {vbKeyEscape, 0};
    case ' ': return {vbKeySpace, 0};
    default: break;
  }
  for (const Punctuation& key : kPunctuation) {
    if (key.plain == character) return {key.keyCode, 0};
    if (key.shifted == character) return {key.keyCode, vbShiftMask};
  }
  // Key code 0 marks a character that no single key types.
  return {};
}

}  // namespace forms
