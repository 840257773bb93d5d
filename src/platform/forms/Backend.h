#pragma once
// What the forms runtime needs from the machine it runs on: the desktop
// toolkit for users, the headless player for tests.
#include <string>

namespace forms {

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows a message box of the given style and answers the button chosen.
  virtual int MessageBox(const std::string& text, int style) = 0;
};

// The backend in use; the program or a test installs it before any window.
void SetBackend(Backend* backend);
Backend& CurrentBackend();

}  // namespace forms
