#pragma once
// The shared core of the forms runtime: window instances and their states,
// the stack of shown windows, focus, keys and the user's actions. Not for
// windows' code; the public faces are Form, Control, Windows.h, UserInput.h
// and End.h. Every backend goes through this code, so that they all behave
// alike.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

namespace forms {

class Form;
class Control;
class Menu;

class Runtime {
 public:
  // Instances (Windows.cpp).
  static void Register(Form& form, Control& control);
  static void Register(Form& form, Menu& menu);
  static Form* Instance(std::type_index type);
  static Form& Load(std::type_index type, std::unique_ptr<Form> form);
  static void Unload(Form& form, bool raiseEvents);
  static void UnloadAll();
  // Marks the window unloaded, hides it and moves it among the unloaded.
  static void Release(Form& form);
  static void Show(Form& form, int modal);
  static void Hide(Form& form);
  static Form* ActiveWindow();
  // Destroys the unloaded windows none of whose handlers runs any more.
  static void Collect();
  // Collects, and runs the Activate of a window that became active again.
  static void Idle();

  static void SetMainWindow(Form* form);
  static Form* MainWindow();

  // Focus and tab order (Focus.cpp). MoveFocus answers whether the focus
  // ended on the target; Tab whether it moved.
  static bool MoveFocus(Form& form, Control& target);
  static void MarkFocus(Form& form, Control& target);
  static void FocusOnShow(Form& form, bool firstShow);
  static bool Tab(Form& form, bool backwards);
  // The window's controls by TabIndex, ties in the order of declaration.
  static std::vector<Control*> TabOrder(const Form& form);
  static void SelectAll(Control& control);
  // The word at the caret of a text field, as a double click selects it.
  static void SelectWord(Control& control);

  // Keys (KeyDispatch.cpp).
  static void PressKey(Form& form, int16_t keyCode, int16_t shift, char character);

  // The user's pointer actions (UserInput.cpp).
  static void UserClick(Control& control);

  // The window's own events.
  static void RaiseResize(Form& form);
};

}  // namespace forms
