/*
 * Sets and reads the main window through the runtime, and places a window at one of four fixed
 * offsets and sizes from the main window's corner.
 */
#include "platform/forms/Placement.h"

#include "platform/forms/Runtime.h"

namespace forms {

void SetMainWindow(Form* form) { Runtime::SetMainWindow(form); }
Form* MainWindow() { return Runtime::MainWindow(); }

void Place(Form& form, Placement placement) {
  struct Offset {
    int right, down, width, height;
  };
  static constexpr Offset offsets[] = {
      {0, 0, 9500, 6675},
      {1050, 1100, 6800, 4550},
      {1050, 1100, 6800, 5000},
      {1275, 1350, 7000, 4250},
  };
  // The placement's value picks the row; Move then raises Resize for a shown window whose size
  // changes.
  const Offset& o = offsets[static_cast<int>(placement)];
  Form* main = MainWindow();
  // Without a main window, the offsets count from 0, 0.
  int left = main ? main->Left() : 0;
  int top = main ? main->Top() : 0;
  form.Move(left + o.right, top + o.down, o.width, o.height);
}

}  // namespace forms
