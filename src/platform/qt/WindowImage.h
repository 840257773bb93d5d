#pragma once
// A picture of a shown window as the desktop draws it (its client area,
// with the menu bar), for looking at the windows without a screen.
#include <string>

namespace forms {
class Form;
}

namespace qtui {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Writes the window's picture to a PNG file (path in the system's form) and
// answers the size of the picture in that file; 0 x 0 when the window is not
// shown or the file could not be written.
ImageSize SaveWindowImage(const forms::Form& form, const std::string& path);

}  // namespace qtui
