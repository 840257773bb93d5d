// The way of keys through a window: KeyDown, KeyPress, the text box, Change,
// and the keys that never reach a control (Enter and Escape on the Default
// and Cancel buttons, Ctrl shortcuts, Tab).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms/Forms.h"
#include "support/HeadlessFixture.h"

namespace {

using headless::Key;
using headless::Type;
using testsupport::HeadlessTest;
using testsupport::Log;
using testsupport::Note;

class KeyWindow : public forms::Form {
 public:
  forms::TextBox Naam{*this, "Naam", {120, 120, 2000, 285}, {.MaxLength = 5}};
  forms::TextBox Nummer{*this, "Nummer", {120, 480, 2000, 285}};
  forms::CommandButton OKButton{*this, "OKButton", {120, 900, 1200, 375}, "&OK", {.Default = true}};
  forms::CommandButton BackButton{*this, "BackButton", {1440, 900, 1200, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton Wis{*this, "Wis", {2760, 900, 1200, 375}, "&Wis"};

  // What the test makes the handlers do with a key code.
  int16_t formRewrite[2] = {0, 0};  // form KeyDown: from, to
  int16_t swallowInNummer = 0;      // Nummer KeyDown sets this key's code to 0

  KeyWindow() : Form("KeyWindow") {
    for (forms::TextBox* box : {&Naam, &Nummer}) {
      std::string name = box->Name();
      box->KeyDown = [this, name](int16_t& keyCode, int16_t shift) {
        if (name == "Nummer" && keyCode == swallowInNummer) keyCode = 0;
        Note(name + ".KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
      };
      box->KeyPress = [name](int16_t& keyAscii) { Note(name + ".KeyPress " + std::to_string(keyAscii)); };
      box->Change = [box, name] { Note(name + ".Change " + box->Text()); };
      box->LostFocus = [name] { Note(name + ".LostFocus"); };
    }
    OKButton.Click = [] { Note("OKButton.Click"); };
    BackButton.Click = [] { Note("BackButton.Click"); };
    Wis.Click = [] { Note("Wis.Click"); };
  }

 protected:
  void Form_KeyDown(int16_t& KeyCode, int16_t) override {
    Note("Form.KeyDown " + std::to_string(KeyCode));
    if (KeyCode == formRewrite[0]) KeyCode = formRewrite[1];
  }
  void Form_KeyPress(int16_t& KeyAscii) override { Note("Form.KeyPress " + std::to_string(KeyAscii)); }
};

class Keys : public HeadlessTest {
 protected:
  KeyWindow& window() { return forms::get<KeyWindow>(); }
  void play(std::vector<headless::Step> steps) {
    if (!window().Visible()) window().Show();
    Log().clear();
    backend.Queue(std::move(steps));
    backend.Run();
  }
};

TEST_F(Keys, TypingGoesKeyDownKeyPressChangeAndStopsAtMaxLength) {
  play({Type("Naam", "aB")});
  EXPECT_EQ(Log(), (std::vector<std::string>{"Naam.KeyDown 65 0", "Naam.KeyPress 97", "Naam.Change a",
                                             "Naam.KeyDown 66 1", "Naam.KeyPress 66", "Naam.Change aB"}));

  play({Type("", "cdefg")});
  EXPECT_EQ(window().Naam.Text(), "aBcde");
  // The sixth and seventh characters still raise KeyDown and KeyPress, but
  // the full box takes them no more and nothing changes.
  std::vector<std::string> tail(Log().end() - 4, Log().end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Naam.KeyDown 70 0", "Naam.KeyPress 102", "Naam.KeyDown 71 0",
                                            "Naam.KeyPress 103"}));

  // Code is not limited by MaxLength.
  window().Naam.SetText("een lange naam");
  EXPECT_EQ(window().Naam.Text(), "een lange naam");

  // Typing into a box whose text is selected (tabbing in) replaces it.
  play({Type("Naam", "xy")});
  EXPECT_EQ(window().Naam.Text(), "xy");
}

TEST_F(Keys, KeyPreviewSeesTheKeyFirstAndHandlersRewriteOrSwallowIt) {
  window().SetKeyPreview(true);
  window().formRewrite[0] = forms::vbKeyNumpad0 + 7;
  window().formRewrite[1] = forms::vbKey0 + 7;
  window().swallowInNummer = forms::vbKeyA + 23;  // X
  play({Type("Nummer", ""), Key(forms::vbKeyNumpad0 + 7)});
  // The form turned the keypad 7 into the digit 7 before the box saw it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Naam.LostFocus", "Form.KeyDown 103", "Nummer.KeyDown 55 0",
                                             "Form.KeyPress 55", "Nummer.KeyPress 55", "Nummer.Change 7"}));

  play({Type("", "x")});
  // Swallowed in KeyDown: no KeyPress, no text.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Form.KeyDown 88", "Nummer.KeyDown 0 0"}));
  EXPECT_EQ(window().Nummer.Text(), "7");
}

TEST_F(Keys, AKeyCodeChangedToAnotherKeyTypesThatKeysCharacter) {
  window().SetKeyPreview(true);
  window().formRewrite[0] = forms::vbKeyF10;
  window().formRewrite[1] = forms::vbKeyA;
  play({Type("Nummer", ""), Key(forms::vbKeyF10)});
  EXPECT_EQ(window().Nummer.Text(), "a");
}

TEST_F(Keys, EnterAndEscapePressDefaultAndCancelWithoutReachingTheField) {
  window().SetKeyPreview(true);
  play({Type("Naam", "ab"), Key(forms::vbKeyReturn), Key(forms::vbKeyEscape)});
  std::vector<std::string> tail(Log().end() - 2, Log().end());
  EXPECT_EQ(tail, (std::vector<std::string>{"OKButton.Click", "BackButton.Click"}));
  EXPECT_TRUE(window().Naam.HasFocus());

  // Enter on a focused button clicks that button, not the Default one.
  play({headless::Click("Wis"), Key(forms::vbKeyReturn)});
  EXPECT_EQ(Log(), (std::vector<std::string>{"Naam.LostFocus", "Wis.Click", "Wis.Click"}));

  // Without a Default button Enter is a key like any other.
  window().OKButton.SetDefault(false);
  play({Type("Nummer", ""), Key(forms::vbKeyReturn)});
  EXPECT_EQ(
      std::vector<std::string>(Log().end() - 4, Log().end()),
      (std::vector<std::string>{"Form.KeyDown 13", "Nummer.KeyDown 13 0", "Form.KeyPress 13", "Nummer.KeyPress 13"}));
  EXPECT_EQ(window().Nummer.Text(), "");
}

TEST_F(Keys, EditingKeysAndLockedBoxes) {
  play({Type("Nummer", "abc"), Key(forms::vbKeyLeft), Key(forms::vbKeyBack), Key(forms::vbKeyHome),
        Key(forms::vbKeyDelete), Type("", "X")});
  EXPECT_EQ(window().Nummer.Text(), "Xc");

  window().Nummer.SetLocked(true);
  play({Type("", "yz"), Key(forms::vbKeyBack)});
  EXPECT_EQ(window().Nummer.Text(), "Xc");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Nummer.KeyDown 89 0", "Nummer.KeyPress 121", "Nummer.KeyDown 90 0",
                                             "Nummer.KeyPress 122", "Nummer.KeyDown 8 0", "Nummer.KeyPress 8"}));
}

// The editing any text field offers: keys that select, move by word, select
// all, and cut, copy and paste through the clipboard.
struct Editing {
  const char* name;
  std::string start;                              // Nummer's text, typed in (the caret at its end)
  std::vector<std::pair<int16_t, int16_t>> keys;  // key code, shift
  std::string clipboard;                          // on the clipboard before the keys
  std::string text;                               // Nummer's text after
  std::string selected;                           // its selection after
  std::string clipboardAfter;
};

constexpr int16_t kShift = forms::vbShiftMask;
constexpr int16_t kCtrl = forms::vbCtrlMask;

const Editing kEditing[] = {
    {"ShiftHomeSelectsToTheStart", "een twee", {{forms::vbKeyHome, kShift}}, "", "een twee", "een twee", ""},
    {"ShiftLeftTwiceThenRightOnce",
     "abcd",
     {{forms::vbKeyLeft, kShift}, {forms::vbKeyLeft, kShift}, {forms::vbKeyRight, kShift}},
     "",
     "abcd",
     "d",
     ""},
    {"ShiftEndFromTheMiddle",
     "abcd",
     {{forms::vbKeyHome, 0}, {forms::vbKeyRight, 0}, {forms::vbKeyEnd, kShift}},
     "",
     "abcd",
     "bcd",
     ""},
    {"CtrlLeftGoesToTheWordStart",
     "een twee drie",
     {{forms::vbKeyLeft, kCtrl}, {forms::vbKeyLeft, kCtrl | kShift}},
     "",
     "een twee drie",
     "twee ",
     ""},
    {"CtrlRightGoesToTheNextWord",
     "een twee drie",
     {{forms::vbKeyHome, 0}, {forms::vbKeyRight, kCtrl}, {forms::vbKeyRight, kCtrl | kShift}},
     "",
     "een twee drie",
     "twee ",
     ""},
    {"CtrlACtrlCCopies", "kopie", {{'A', kCtrl}, {'C', kCtrl}}, "oud", "kopie", "kopie", "kopie"},
    {"CtrlXCuts", "knip dit", {{forms::vbKeyLeft, kCtrl | kShift}, {'X', kCtrl}}, "", "knip ", "", "dit"},
    {"CtrlVPastesAtTheCaret", "ab", {{forms::vbKeyLeft, 0}, {'V', kCtrl}}, "XY", "aXYb", "", "XY"},
    {"PasteReplacesTheSelection", "abc", {{'A', kCtrl}, {'V', kCtrl}}, "nieuw", "nieuw", "", "nieuw"},
    {"PasteTakesTheFirstLineOnly", "", {{'V', kCtrl}}, "regel 1\r\nregel 2", "regel 1", "", "regel 1\r\nregel 2"},
    {"ShiftInsertPastesShiftDeleteCutsCtrlInsertCopies",
     "ab",
     {{forms::vbKeyInsert, kShift},
      {forms::vbKeyHome, kShift},
      {forms::vbKeyInsert, kCtrl},
      {forms::vbKeyDelete, kShift}},
     "cd",
     "",
     "",
     "abcd"},
    {"CopyWithoutSelectionKeepsTheClipboard", "ab", {{'C', kCtrl}, {'X', kCtrl}}, "oud", "ab", "", "oud"},
};

TEST_F(Keys, TextFieldsSelectMoveByWordAndUseTheClipboard) {
  for (const Editing& c : kEditing) {
    SCOPED_TRACE(c.name);
    window().Nummer.SetText("");
    backend.SetClipboardText(c.clipboard);
    std::vector<headless::Step> steps{Type("Nummer", c.start)};
    for (auto [code, shift] : c.keys) steps.push_back(Key(code, shift));
    play(steps);
    EXPECT_EQ(window().Nummer.Text(), c.text);
    EXPECT_EQ(window().Nummer.SelText(), c.selected);
    EXPECT_EQ(backend.ClipboardText(), c.clipboardAfter);
  }
}

TEST_F(Keys, APasteKeepsToMaxLengthAndIsOneChangeAndALockedBoxOnlyCopies) {
  backend.SetClipboardText("12345678");
  play({Type("Naam", "ab"), Key('V', kCtrl)});
  EXPECT_EQ(window().Naam.Text(), "ab123");
  EXPECT_EQ(Log().back(), "Naam.Change ab123");
  EXPECT_EQ(
      std::count_if(Log().begin(), Log().end(), [](const std::string& l) { return l.starts_with("Naam.Change"); }),
      3);  // a, b, the paste

  window().Naam.SetLocked(true);
  play({Key('A', kCtrl), Key('X', kCtrl), Key('V', kCtrl), Key(forms::vbKeyDelete, kShift)});
  EXPECT_EQ(window().Naam.Text(), "ab123");
  EXPECT_EQ(backend.ClipboardText(), "ab123");
}

TEST_F(Keys, ADoubleClickSelectsTheWordAtTheCaret) {
  play({Type("Nummer", "een twee drie"), Key(forms::vbKeyLeft, kCtrl), Key(forms::vbKeyLeft, 0),
        headless::DoubleClick("Nummer")});
  EXPECT_EQ(window().Nummer.SelText(), "twee");
}

TEST_F(Keys, AltWithAnAccessKeyClicksItsButton) {
  play({Type("Naam", ""), Key(forms::vbKeyA + 22, forms::vbAltMask)});  // Alt+W
  EXPECT_EQ(Log(), (std::vector<std::string>{"Naam.LostFocus", "Wis.Click"}));
}

// A window with a data field (a label the code fills), a button that
// shows a name, and a button with a key of its own.
class CaptionWindow : public forms::Form {
 public:
  forms::Label Beroep{*this, "Beroep", {120, 120, 2000, 255}};
  forms::TextBox Naam{*this, "Naam", {120, 480, 2000, 285}};
  forms::CommandButton Persoon{*this, "Persoon", {120, 900, 1200, 375}};
  forms::CommandButton Wis{*this, "Wis", {1440, 900, 1200, 375}, "&Wis"};

  CaptionWindow() : Form("CaptionWindow") {
    Naam.GotFocus = [] { Note("Naam.GotFocus"); };
    Persoon.Click = [] { Note("Persoon.Click"); };
    Wis.Click = [] { Note("Wis.Click"); };
  }
};

// A caption set at run time is text: an "&" in it marks no access key, so
// Alt with the letter after it neither moves the focus nor clicks, nor
// takes the key from a caption of the window's own later in the tab
// order. A caption the code sets as the window's own marks its key.
TEST_F(Keys, ACaptionSetAtRunTimeIsTextUnlessItIsTheWindowsOwn) {
  using forms::CaptionKind;
  struct Case {
    const char* beroep;
    const char* persoon;
    CaptionKind kind;
    int16_t key;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"Apotheker &wethouder", "Jansen &Wim", CaptionKind::Text, 'W', {"Wis.Click"}},
      {"Apotheker &Zn", "Smit&Co", CaptionKind::Text, 'Z', {}},
      {"Apotheker &Zn", "Smit&Co", CaptionKind::Text, 'C', {}},
      {"&Beroep", "&Persoon", CaptionKind::Keyed, 'B', {"Naam.GotFocus"}},
      {"&Beroep", "&Persoon", CaptionKind::Keyed, 'P', {"Persoon.Click"}},
  };
  auto& window = forms::get<CaptionWindow>();
  window.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.beroep) + " / " + c.persoon + ", Alt+" + static_cast<char>(c.key));
    window.Beroep.SetCaption(c.beroep, c.kind);
    window.Persoon.SetCaption(c.persoon, c.kind);
    window.Wis.SetFocus();
    Log().clear();
    backend.Queue({Key(c.key, forms::vbAltMask)});
    backend.Run();
    EXPECT_EQ(Log(), c.log);
    EXPECT_EQ(window.Beroep.Caption(), c.beroep);
    EXPECT_EQ(window.Persoon.Caption(), c.persoon);
  }
}

class MultiLine : public forms::Form {
 public:
  forms::TextBox Tekst{*this, "Tekst", {0, 0, 4000, 2000}, {.MaxLength = 4, .MultiLine = true, .ScrollBars = 3}};
  MultiLine() : Form("MultiLine") {}
};

TEST_F(Keys, EnterBreaksTheLineOfAMultiLineBoxWithoutDefaultButton) {
  forms::get<MultiLine>().Show();
  backend.Queue({Type("Tekst", "a\rb\rc")});
  backend.Run();
  // CR LF counts two characters against MaxLength.
  EXPECT_EQ(forms::get<MultiLine>().Tekst.Text(), "a\r\nb");
}

class Regels : public forms::Form {
 public:
  forms::TextBox Tekst{*this, "Tekst", {0, 0, 4000, 2000}, {.MaxLength = 12, .MultiLine = true}};
  Regels() : Form("Regels") {}
};

// A multi-line box keeps every line break as the CR LF that Enter types:
// one pasted from elsewhere (CR LF, a lone LF or CR) becomes one, a paste
// never ends inside one, and the caret, Backspace and Delete take it whole.
TEST_F(Keys, AMultiLineBoxKeepsEveryLineBreakAsCrLf) {
  auto& regels = forms::get<Regels>();
  struct Case {
    const char* name;
    std::vector<headless::Step> steps;
    std::string clipboard;
    std::string tekst;
    std::string selected;
  };
  const auto plak = Key('V', kCtrl);
  const auto links = Key(forms::vbKeyLeft, 0);
  const std::vector<Case> cases = {
      {"a pasted CR LF", {Type("Tekst", ""), plak}, "een\r\ntwee", "een\r\ntwee", ""},
      {"a pasted LF", {Type("Tekst", ""), plak}, "een\ntwee", "een\r\ntwee", ""},
      {"a pasted CR", {Type("Tekst", ""), plak}, "een\rtwee", "een\r\ntwee", ""},
      {"two pasted breaks of each kind", {Type("Tekst", ""), plak}, "a\n\nb\r\rc", "a\r\n\r\nb\r\n\r\nc", ""},
      {"a paste that has room for the CR only stops before it",
       {Type("Tekst", "abcdefghij"), plak},
       "k\nl",
       "abcdefghijk",
       ""},
      {"Left steps over a break", {Type("Tekst", "a\rb"), links, links, Type("", "x")}, "", "ax\r\nb", ""},
      {"Right steps over a break",
       {Type("Tekst", "a\rb"), Key(forms::vbKeyHome, 0), Key(forms::vbKeyRight, 0), Key(forms::vbKeyRight, 0),
        Type("", "x")},
       "",
       "a\r\nxb",
       ""},
      {"Shift+Left selects a break whole", {Type("Tekst", "a\r"), Key(forms::vbKeyLeft, kShift)}, "", "a\r\n", "\r\n"},
      {"Backspace deletes a break whole", {Type("Tekst", "a\r"), Key(forms::vbKeyBack, 0)}, "", "a", ""},
      {"Delete deletes a break whole", {Type("Tekst", "a\rb"), links, links, Key(forms::vbKeyDelete, 0)}, "", "ab", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    regels.Tekst.SetText("");
    backend.SetClipboardText(c.clipboard);
    if (!regels.Visible()) regels.Show();
    backend.Queue(c.steps);
    backend.Run();
    EXPECT_EQ(regels.Tekst.Text(), c.tekst);
    EXPECT_EQ(regels.Tekst.SelText(), c.selected);
  }
}

// Where the boxes below are stored, "W" is written as three characters.
int storedWidth(char c) { return c == 'W' ? 3 : 1; }

class StoredBoxes : public forms::Form {
 public:
  forms::TextBox Veld{*this, "Veld", {0, 0, 2000, 285}, {.MaxLength = 6, .StoredWidth = storedWidth}};
  forms::TextBox Tekst{
      *this, "Tekst", {0, 400, 4000, 2000}, {.MaxLength = 6, .MultiLine = true, .StoredWidth = storedWidth}};
  StoredBoxes() : Form("StoredBoxes") {}
};

TEST_F(Keys, ABoxWithAStoredWidthTakesOnlyWhatFitsAsStored) {
  auto& boxes = forms::get<StoredBoxes>();
  struct Case {
    const char* name;
    std::vector<headless::Step> steps;
    std::string clipboard;
    std::string veld;
    std::string tekst;
  };
  const std::vector<Case> cases = {
      {"a character that no longer fits is not taken, a narrower one is", {Type("Veld", "aWbWc")}, "", "aWbc", ""},
      {"a paste keeps the start that fits", {Type("Veld", "a"), Key('V', kCtrl)}, "WbWc", "aWb", ""},
      {"the selection typed over is not counted",
       {Type("Veld", "WW"), Key(forms::vbKeyLeft, kShift), Type("", "ab")},
       "",
       "Wab",
       ""},
      {"a line break counts its two characters", {Type("Tekst", "a\rW\rb")}, "", "", "a\r\nW"},
      {"a multi-line paste likewise", {Type("Tekst", ""), Key('V', kCtrl)}, "W\r\nWb", "", "W\r\n"},
      {"a text a key puts in keeps what fits, code sets any text",
       {headless::Check("set",
                        [&boxes] {
                          boxes.Veld.SetTypedText("aWWb");
                          boxes.Tekst.SetText("WWWW");
                        })},
       "",
       "aW",
       "WWWW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Veld.SetText("");
    boxes.Tekst.SetText("");
    backend.SetClipboardText(c.clipboard);
    if (!boxes.Visible()) boxes.Show();
    backend.Queue(c.steps);
    backend.Run();
    EXPECT_EQ(boxes.Veld.Text(), c.veld);
    EXPECT_EQ(boxes.Tekst.Text(), c.tekst);
  }
}

class MenuWindow : public forms::Form {
 public:
  forms::Menu Bestand{*this, "Bestand", "&Bestand"};
  forms::Menu Open{Bestand, "Open", "&Open", forms::Ctrl('S')};
  forms::Menu Akten{Bestand, "Akten", "&Akten", forms::Ctrl('A'), {.Enabled = false}};
  forms::Menu Rapport{*this, "Rapport", "&Rapport"};
  forms::Menu Kaart{Rapport, "Kaart", "&Kaart", forms::Ctrl('K')};
  forms::TextBox Veld{*this, "Veld", {0, 0, 1000, 285}};
  MenuWindow() : Form("MenuWindow") {
    Open.Click = [] { Note("Open.Click"); };
    Akten.Click = [] { Note("Akten.Click"); };
    Kaart.Click = [] { Note("Kaart.Click"); };
    Veld.KeyDown = [](int16_t& keyCode, int16_t) { Note("Veld.KeyDown " + std::to_string(keyCode)); };
  }
};

TEST_F(Keys, ShortcutsChooseOnlyAvailableMenuItems) {
  auto& window = forms::get<MenuWindow>();
  window.Show();
  backend.Queue({Key('S', forms::vbCtrlMask), Key('A', forms::vbCtrlMask), Key('K', forms::vbCtrlMask)});
  backend.Run();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Open.Click", "Kaart.Click"}));

  // A disabled menu makes its items' shortcuts do nothing as well.
  window.Rapport.SetEnabled(false);
  Log().clear();
  backend.Queue({Key('K', forms::vbCtrlMask), headless::ChooseMenu("Open")});
  backend.Run();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Open.Click"}));
  backend.Queue({headless::ChooseMenu("Kaart")});
  EXPECT_THROW(backend.Run(), headless::Unexpected);
}

}  // namespace
