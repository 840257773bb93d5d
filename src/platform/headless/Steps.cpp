/*
 * Builds the scripted user's steps and the lookups those steps use when they run. Each factory
 * stores a description, and for input steps a function that captures copies of its arguments. That
 * function does nothing until the backend runs it, so ActiveWindow, Find and Reachable look at
 * whichever window is active at that moment. Answer and FileName steps only carry data, and Check
 * wraps the caller's own expectation. Every mismatch with the program's state throws Unexpected,
 * with the step's description in front.
 */
#include "platform/headless/Steps.h"

#include <utility>

#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keyboard.h"
#include "platform/forms/Menu.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/VScrollBar.h"
#include "platform/forms/Windows.h"
#include "platform/headless/Unexpected.h"

namespace headless {

namespace {

// Makes an Input step. Its kind keeps the struct's default, so only the description and the action
// need setting.
Step input(std::string description, std::function<void()> run) {
  Step step;
  step.description = std::move(description);
  step.run = std::move(run);
  return step;
}

}  // namespace

// Throws instead of returning null, so a step started with no window open fails with a message
// rather than dereferencing nothing.
forms::Form& ActiveWindow() {
  forms::Form* window = forms::ActiveWindow();
  if (!window) throw Unexpected("no window is open");
  return *window;
}

// Find runs first, so an unknown name fails with Find's message. An empty reason from Unreachable
// means the user can reach the control; any other reason is thrown after the step's description.
forms::Control& Reachable(const std::string& name, const std::string& what) {
  forms::Control& control = Find(name);
  std::string why = forms::user::Unreachable(control);
  if (!why.empty()) throw Unexpected(what + ": " + why);
  return control;
}

// A name that ends in ')' and holds a '(' is split into a base name and an index. A plain name
// keeps index -1. Text between the parentheses that stoi cannot read, as in "X(a)", throws
// Unexpected.
forms::Control& Find(const std::string& name) {
  std::string base = name;
  int index = -1;
  if (auto open = name.find('('); open != std::string::npos && name.back() == ')') {
    base = name.substr(0, open);
    try {
      // The length size - open - 2 leaves out both parentheses. For "RelNrP(3)", open is 6 and
      // size is 9, so the one character "3" is read.
      index = std::stoi(name.substr(open + 1, name.size() - open - 2));
    } catch (const std::exception&) {
      throw Unexpected("bad control name " + name);
    }
  }
  forms::Form& window = ActiveWindow();
  forms::Control* control = window.FindControl(base, index);
  if (!control) throw Unexpected("window " + window.Name() + " has no control " + name);
  return *control;
}

// The description quotes the text and names the control only when one is given: Type("RecordNr",
// "12") reads type RecordNr "12", and Type("", "x") reads type "x".
Step Type(const std::string& control, const std::string& text) {
  std::string what = control.empty() ? "type \"" + text + "\"" : "type " + control + " \"" + text + "\"";
  return input(what, [control, text, what] {
    // The window is taken before any key goes out, so the loop can tell whether typing has moved
    // the program to another window.
    forms::Form& window = ActiveWindow();
    if (!control.empty()) {
      forms::Control& target = Reachable(control, what);
      forms::user::Focus(target);
      // Focusing may leave the focus somewhere else, and the keys would then reach the wrong
      // control, so the step fails before typing.
      if (!target.HasFocus()) throw Unexpected(what + ": the focus did not go to " + control);
    }
    for (size_t i = 0; i < text.size(); ++i) {
      // Any character can run handlers that close or switch windows. For "ab", where "a" closes
      // the window, the message says it was left after 1 characters.
      if (forms::ActiveWindow() != &window) {
        throw Unexpected(what + ": window " + window.Name() + " was left after " + std::to_string(i) + " characters");
      }
      // KeyOfCharacter gives the key code and shift for the character, and the character itself
      // goes along with the key press.
      forms::KeyStroke key = forms::KeyOfCharacter(text[i]);
      forms::user::PressKey(window, key.keyCode, key.shift, text[i]);
    }
  });
}

// The character a key would type comes from KeyCharacter with the same code and shift, so a bare
// key press carries a character just as typed text does.
Step Key(int16_t keyCode, int16_t shift) {
  return input("key " + std::to_string(keyCode) + " shift " + std::to_string(shift), [keyCode, shift] {
    forms::user::PressKey(ActiveWindow(), keyCode, shift, forms::KeyCharacter(keyCode, shift));
  });
}

// Reachability is checked when the step runs, not when it is built.
Step Click(const std::string& control) {
  std::string what = "click " + control;
  return input(what, [control, what] { forms::user::Click(Reachable(control, what)); });
}

Step DoubleClick(const std::string& control) {
  std::string what = "dblclick " + control;
  return input(what, [control, what] { forms::user::DoubleClick(Reachable(control, what)); });
}

// Picks the first item whose text equals item exactly. If no item matches, the message lists every
// item in quotes, or says nothing when the list is empty.
Step Pick(const std::string& control, const std::string& item) {
  std::string what = "pick " + control + " \"" + item + "\"";
  return input(what, [control, item, what] {
    auto& combo = OfKind<forms::ComboBox>(control, what, "combo box");
    for (int i = 0; i < combo.ListCount(); ++i) {
      if (combo.List(i) == item) return forms::user::Pick(combo, i);
    }
    std::string items;
    // Each item is quoted, and ", " goes before every item but the first: items a and b give "a",
    // "b".
    for (int i = 0; i < combo.ListCount(); ++i) items += (i ? ", \"" : "\"") + combo.List(i) + "\"";
    throw Unexpected(what + ": the list holds " + (items.empty() ? "nothing" : items));
  });
}

// OfKind fails unless the control is a VScrollBar, and value reaches Scroll unchanged.
Step Scroll(const std::string& control, int value) {
  std::string what = "scroll " + control + " " + std::to_string(value);
  return input(what, [control, value, what] {
    forms::user::Scroll(OfKind<forms::VScrollBar>(control, what, "scroll bar"), value);
  });
}

// The menu item is looked up on the window active when the step runs. A false result from Choose
// becomes an Unexpected error instead of passing silently.
Step ChooseMenu(const std::string& menu) {
  std::string what = "menu " + menu;
  return input(what, [menu, what] {
    forms::Form& window = ActiveWindow();
    forms::Menu* item = window.FindMenu(menu);
    if (!item) throw Unexpected(what + ": window " + window.Name() + " has no menu item " + menu);
    if (!forms::user::Choose(*item)) throw Unexpected(what + ": the item is disabled or hidden");
  });
}

Step CloseBox() {
  return input("close", [] { forms::user::CloseBox(ActiveWindow()); });
}

// Carries no run function, only the number of the button to choose in the message box.
Step Answer(int answer) {
  Step step;
  step.kind = Step::Kind::Answer;
  step.description = "answer " + std::to_string(answer);
  step.answer = answer;
  return step;
}

// An empty name is described as a cancel, since an empty file name cancels the dialog.
Step FileName(const std::string& name) {
  Step step;
  step.kind = Step::Kind::File;
  step.description = name.empty() ? "file cancel" : "file \"" + name + "\"";
  step.fileName = name;
  return step;
}

Step Check(const std::string& description, std::function<void()> check) {
  Step step;
  step.kind = Step::Kind::Check;
  step.description = description;
  step.run = std::move(check);
  return step;
}

// Works on a copy of the step and puts the count in front of its description: AtDoEvents(2,
// Click("OK")) reads doevents 2 click OK. A second call replaces the count, but both prefixes stay
// in the description.
Step AtDoEvents(int n, Step step) {
  step.afterDoEvents = n;
  step.description = "doevents " + std::to_string(n) + " " + step.description;
  return step;
}

}  // namespace headless
