// Keys between the toolkit and the runtime: every key a scenario or the
// player can press comes back as the same key, and the toolkit's own ways
// of reporting keys (Shift+Tab as Backtab, the keypad, Ctrl with a control
// character, composed and foreign characters) reach the runtime as its
// keyboard would have sent them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Keyboard.h"
#include "platform/forms/Keys.h"
#include "platform/qt/KeyMap.h"
#include "support/OffscreenDesktop.h"

namespace {

using qtui::MakeKeyEvent;
using qtui::RuntimeKey;
using qtui::TranslateKey;

std::string describe(const RuntimeKey& key) {
  return std::to_string(key.keyCode) + "/" + std::to_string(key.shift) + "/" +
         std::to_string(static_cast<unsigned char>(key.character));
}

// Every key the scenario names reach, pressed as the players press them.
std::vector<RuntimeKey> playerKeys() {
  std::vector<RuntimeKey> keys;
  std::vector<int16_t> codes = {forms::vbKeyReturn, forms::vbKeyEscape,    forms::vbKeyTab,      forms::vbKeyBack,
                                forms::vbKeySpace,  forms::vbKeyDelete,    forms::vbKeyInsert,   forms::vbKeyHome,
                                forms::vbKeyEnd,    forms::vbKeyPageUp,    forms::vbKeyPageDown, forms::vbKeyLeft,
                                forms::vbKeyRight,  forms::vbKeyUp,        forms::vbKeyDown,     forms::vbKeyMultiply,
                                forms::vbKeyAdd,    forms::vbKeySeparator, forms::vbKeySubtract, forms::vbKeyDecimal,
                                forms::vbKeyDivide, forms::vbKeyNumlock};
  for (int i = 0; i < 26; ++i) codes.push_back(static_cast<int16_t>(forms::vbKeyA + i));
  for (int i = 0; i < 10; ++i) {
    codes.push_back(static_cast<int16_t>(forms::vbKey0 + i));
    codes.push_back(static_cast<int16_t>(forms::vbKeyNumpad0 + i));
  }
  for (int i = 0; i < 12; ++i) codes.push_back(static_cast<int16_t>(forms::vbKeyF1 + i));
  for (int16_t code : codes) {
    for (int16_t shift : {0, 1, 2, 4, 3}) keys.push_back({code, shift, forms::KeyCharacter(code, shift)});
  }
  // Typed text: every printable character of code page 1252.
  const std::string notCharacters = "\x7F\x81\x8D\x8F\x90\x9D";  // no character in code page 1252
  for (int c = 32; c < 256; ++c) {
    if (notCharacters.find(static_cast<char>(c)) != std::string::npos) continue;
    forms::KeyStroke stroke = forms::KeyOfCharacter(static_cast<char>(c));
    keys.push_back({stroke.keyCode, stroke.shift, static_cast<char>(c)});
  }
  return keys;
}

// The toolkit's key events belong to its application: made without one,
// their keyboard device is never freed.
class KeyMap : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testsupport::StartOffscreenDesktop(); }
};

TEST_F(KeyMap, EveryKeyOfThePlayersComesBackAsPressed) {
  for (const RuntimeKey& key : playerKeys()) {
    auto event = MakeKeyEvent(QEvent::KeyPress, key);
    ASSERT_TRUE(event) << describe(key);
    auto back = TranslateKey(*event);
    ASSERT_TRUE(back) << describe(key);
    // With Ctrl or Alt a key types nothing in the runtime, whatever it says.
    char character = key.shift & (forms::vbCtrlMask | forms::vbAltMask) ? back->character : key.character;
    EXPECT_EQ(describe(*back), describe({key.keyCode, key.shift, character}));
  }
}

struct ToolkitKey {
  const char* what;
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* text;  // UTF-8
  bool reaches;
  RuntimeKey expected;
};

const ToolkitKey kToolkitKeys[] = {
    {"Shift+Tab as Backtab", Qt::Key_Backtab, Qt::ShiftModifier, "", true, {forms::vbKeyTab, 1, '\t'}},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", true, {forms::vbKeyReturn, 0, '\r'}},
    {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", true, {forms::vbKeyNumpad0 + 5, 0, '5'}},
    {"keypad Home without NumLock", Qt::Key_Home, Qt::KeypadModifier, "", true, {forms::vbKeyHome, 0, 0}},
    {"keypad decimal comma", Qt::Key_Comma, Qt::KeypadModifier, ",", true, {forms::vbKeySeparator, 0, ','}},
    {"Ctrl+S with its control character", Qt::Key_S, Qt::ControlModifier, "\x13", true, {'S', 2, 0}},
    {"a capital without Shift (Caps Lock)", Qt::Key_A, Qt::NoModifier, "A", true, {'A', 0, 'A'}},
    {"shifted digit", Qt::Key_Exclam, Qt::ShiftModifier, "!", true, {'1', 1, '!'}},
    {"a letter of code page 1252", Qt::Key_Eacute, Qt::NoModifier, "\xC3\xA9", true, {0, 0, '\xE9'}},
    {"the euro sign", Qt::Key_unknown, Qt::NoModifier, "\xE2\x82\xAC", true, {0, 0, '\x80'}},
    {"a letter outside code page 1252", Qt::Key_unknown, Qt::NoModifier, "\xC5\x82", true, {0, 0, '?'}},
    {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", false, {}},
    {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, "", false, {}},
    {"a dead key", Qt::Key_Dead_Acute, Qt::NoModifier, "", false, {}},
    {"a key the runtime has no code for", Qt::Key_VolumeUp, Qt::NoModifier, "", false, {}},
};

TEST_F(KeyMap, TheToolkitsWaysOfReportingKeys) {
  for (const ToolkitKey& k : kToolkitKeys) {
    QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers, QString::fromUtf8(k.text));
    auto key = TranslateKey(event);
    ASSERT_EQ(key.has_value(), k.reaches) << k.what;
    if (key) {
      EXPECT_EQ(describe(*key), describe(k.expected)) << k.what;
    }
  }
}

}  // namespace
