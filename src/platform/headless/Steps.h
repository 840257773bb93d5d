#pragma once
// The scripted user's steps: a test (or a scenario file) queues them on the
// headless backend, which takes them one by one whenever the program waits
// for the user. Controls are named as the windows' code names them
// ("RecordNr", "RelNrP(3)") and looked up on the active window.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless/Unexpected.h"

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace headless {

struct Step {
  enum class Kind {
    Input,   // something the user does to the active window
    Check,   // an expectation, run where the program waits for the user
    Answer,  // the button chosen in a message box
    File,    // the name given to a file dialog ("" cancels it)
  };
  Kind kind = Kind::Input;
  std::string description;    // how messages name the step
  std::function<void()> run;  // Input and Check
  int answer = 0;
  std::string fileName;
  // An input that waits for the program's n-th DoEvents (counted from the
  // step before it), as a key pressed while long work runs.
  int afterDoEvents = 0;
};

// Types the text key by key into the control, which first gets the focus as
// tabbing to it gives it (its text selected, so the text replaces it); with
// an empty control name the text goes to the focused control at its caret.
// "\r" types Enter, "\t" Tab, "\b" Backspace.
Step Type(const std::string& control, const std::string& text);
Step Key(int16_t keyCode, int16_t shift = 0);
Step Click(const std::string& control);
Step DoubleClick(const std::string& control);
Step Pick(const std::string& control, const std::string& item);
Step Scroll(const std::string& control, int value);
Step ChooseMenu(const std::string& menu);
Step CloseBox();
Step Answer(int answer);
Step FileName(const std::string& name);
Step Check(const std::string& description, std::function<void()> check);
Step AtDoEvents(int n, Step input);

// The active window, and a control of it by name ("Name" or "Name(3)");
// headless::Unexpected when there is none.
forms::Form& ActiveWindow();
forms::Control& Find(const std::string& control);
// The control, which the user must be able to reach now (on the active
// window, shown and enabled); else headless::Unexpected naming the step
// (what) and why not. OfKind also wants it to be of the kind.
forms::Control& Reachable(const std::string& control, const std::string& what);
template <class Kind>
Kind& OfKind(const std::string& control, const std::string& what, const char* kindName) {
  auto* found = dynamic_cast<Kind*>(&Reachable(control, what));
  if (!found) throw Unexpected(what + ": " + control + " is not a " + kindName);
  return *found;
}

}  // namespace headless
