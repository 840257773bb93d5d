#pragma once
// What the user's actions do, for backends: each goes through the same
// focus and key handling as every other backend's. A backend calls Idle()
// before it takes each action of the user. Each action runs under the guard
// of Guard.h: a handler that throws is reported, and the program goes on.
#include <cstdint>
#include <string>

namespace forms {

class Form;
class Control;
class ComboBox;
class Menu;
class VScrollBar;

namespace user {

// Runs what waits for the event loop: the Activate of a window that became
// active again, and the destruction of unloaded windows.
void Idle();

// Why the user cannot reach the control now ("" when the user can): its
// window is not the active one, or it is hidden or disabled.
std::string Unreachable(const Control& control);

// A key pressed in the active window, with the character it types (0 for
// none): the way the runtime's KeyDown, KeyPress and Change go.
void PressKey(Form& form, int16_t keyCode, int16_t shift, char character);
// A mouse click: the focus moves to the control first (when it can hold
// it); a click whose focus move a LostFocus refused is not delivered. A
// click on the Cancel button presses it as Escape does: the focus stays
// where it is and no LostFocus runs.
void Click(Control& control);
void DoubleClick(Control& control);
// The second press of a double click whose first press was a Click already:
// in a text field it selects the word at the caret; then the DblClick, when
// the click reached the control.
void SecondClick(Control& control);
// Gives the control the focus as tabbing to it does (its text selected).
void Focus(Control& control);
// Chooses item index of a combo box's list.
void Pick(ComboBox& combo, int index);
void Scroll(VScrollBar& bar, int value);
// Answers false when the item cannot be chosen now.
bool Choose(Menu& menu);
// The close box of the window: its Unload runs and may cancel.
void CloseBox(Form& form);

}  // namespace user
}  // namespace forms
