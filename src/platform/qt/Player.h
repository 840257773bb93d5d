#pragma once
// The scripted user's steps played on the desktop: the same steps as the
// headless player's (platform/headless/Steps.h), with the same checks and
// messages, but done with the toolkit's input events on the widgets shown:
// key presses on the focused widget, mouse clicks on a control's widget,
// the menu bar and its menus opened and chosen with the mouse and Enter, a
// combo box's list opened and picked from, a scroll bar's slider dragged,
// the window's close event. Typing into a named control first gives it the
// focus as tabbing to it does, as the headless player does.
//
// The steps need the desktop backend (QtBackend) to show the windows.
#include <cstdint>
#include <string>

#include "platform/headless/Steps.h"

namespace qtui::steps {

headless::Step Type(const std::string& control, const std::string& text);
headless::Step Key(int16_t keyCode, int16_t shift = 0);
headless::Step Click(const std::string& control);
headless::Step DoubleClick(const std::string& control);
headless::Step Pick(const std::string& control, const std::string& item);
headless::Step Scroll(const std::string& control, int value);
headless::Step ChooseMenu(const std::string& menu);
headless::Step CloseBox();

}  // namespace qtui::steps
