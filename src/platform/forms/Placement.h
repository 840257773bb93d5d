#pragma once
// Where windows go: every window places and sizes itself when it loads,
// measured from the main window's current left and top edge.
#include "platform/forms/Form.h"

namespace forms {

enum class Placement {
  Full,   // views, edit windows, lists, dialogs, the text viewer: at the main window's edges, 9500 x 6675
  Small,  // prompts and progress windows: 1050 right and 1100 down, 6800 x 4550
  About,  // as Small, but 5000 high
  Start,  // the start dialog: 1275 right and 1350 down, 7000 x 4250
};

// The main window's fixed size.
inline constexpr int kMainWindowWidth = 9500;
inline constexpr int kMainWindowHeight = 6975;

// The main window registers itself when it loads; until then (and in tests
// of single windows) windows are placed from the screen's corner.
void SetMainWindow(Form* form);
Form* MainWindow();

void Place(Form& form, Placement placement);

}  // namespace forms
