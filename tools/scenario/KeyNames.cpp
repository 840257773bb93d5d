/*
 * Turns a scenario's key name into a key code and modifier mask. ParseKey upper-cases the text,
 * strips SHIFT+, CTRL+ and ALT+ prefixes in any order, and passes the rest to keyCode. keyCode
 * tries the named table first, then a single letter or digit, then NUMPAD0-NUMPAD9 and F1-F12;
 * anything else gives no key.
 */
#include "scenario/KeyNames.h"

#include "platform/forms/Keys.h"
#include "platform/runtime/Text.h"

namespace scenario {

namespace {

constexpr struct {
  const char* name;
  int16_t keyCode;
} kNamedKeys[] = {
    {"ENTER", forms::vbKeyReturn},
    {"RETURN", forms::vbKeyReturn},
    {"ESCAPE", forms::vbKeyEscape},
    {"ESC", forms::vbKeyEscape},
    {"TAB", forms::vbKeyTab},
    {"BACKSPACE", forms::vbKeyBack},
    {"BACK", forms::vbKeyBack},
    {"SPACE", forms::vbKeySpace},
    {"DELETE", forms::vbKeyDelete},
    {"INSERT", forms::vbKeyInsert},
    {"HOME", forms::vbKeyHome},
    {"END", forms::vbKeyEnd},
    {"PAGEUP", forms::vbKeyPageUp},
    {"PAGEDOWN", forms::vbKeyPageDown},
    {"LEFT", forms::vbKeyLeft},
    {"RIGHT", forms::vbKeyRight},
    {"UP", forms::vbKeyUp},
    {"DOWN", forms::vbKeyDown},
    {"MULTIPLY", forms::vbKeyMultiply},
    {"ADD", forms::vbKeyAdd},
    {"SEPARATOR", forms::vbKeySeparator},
    {"SUBTRACT", forms::vbKeySubtract},
    {"DECIMAL", forms::vbKeyDecimal},
    {"DIVIDE", forms::vbKeyDivide},
    {"NUMLOCK", forms::vbKeyNumlock},
};

std::optional<int16_t> keyCode(const std::string& name) {
  for (const auto& key : kNamedKeys) {
    if (name == key.name) return key.keyCode;
  }
  // A single letter or digit is its own code: 'A' is 65, '7' is 55; so "F" alone is the letter,
  // not a function key.
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    return static_cast<int16_t>(name[0]);
  }
  // Accepts one or two decimal digits within [first, first + count); the two-digit limit keeps
  // stoi within range.
  auto number = [&](size_t prefix, int first, int count) -> std::optional<int16_t> {
    std::string digits = name.substr(prefix);
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    int n = std::stoi(digits);
    if (n < first || n >= first + count) return std::nullopt;
    return static_cast<int16_t>(n);
  };
  if (name.rfind("NUMPAD", 0) == 0) {
    // NUMPAD7 gives vbKeyNumpad0 + 7; NUMPAD, NUMPAD10 and NUMPAD07X give nothing.
    if (auto n = number(6, 0, 10)) return static_cast<int16_t>(forms::vbKeyNumpad0 + *n);
  }
  if (name.size() > 1 && name[0] == 'F') {
    // F3 gives vbKeyF1 + 2; F0 and F13 fall outside 1..12 and give nothing.
    if (auto n = number(1, 1, 12)) return static_cast<int16_t>(forms::vbKeyF1 + *n - 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<forms::KeyStroke> ParseKey(const std::string& text) {
  std::string name = rt::UCase(text);
  forms::KeyStroke stroke;
  for (;;) {
    // A repeated modifier only sets its bit again; text made only of modifiers leaves an empty
    // name, which keyCode rejects.
    if (name.rfind("SHIFT+", 0) == 0) {
      stroke.shift |= forms::vbShiftMask;
      name.erase(0, 6);
    } else if (name.rfind("CTRL+", 0) == 0) {
      stroke.shift |= forms::vbCtrlMask;
      name.erase(0, 5);
    } else if (name.rfind("ALT+", 0) == 0) {
      stroke.shift |= forms::vbAltMask;
      name.erase(0, 4);
    } else {
      break;
    }
  }
  auto code = keyCode(name);
  if (!code) return std::nullopt;
  stroke.keyCode = *code;
  return stroke;
}

}  // namespace scenario
