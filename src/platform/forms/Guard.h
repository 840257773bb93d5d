#pragma once
// Every action of the user runs its handlers under a guard: an exception that
// a handler throws ends that action only. The user is told the cause in a
// critical message, the mouse pointer is normal again, and the program goes on
// with the windows as they are, so that a fault in one handler can neither
// end the program nor leave it unusable.
#include <functional>
#include <string>

namespace forms {

// The base of what a driver of the user's input (a test player) throws to
// stop a run that went other than it expected: it passes every guard, as
// ProgramEnd does.
struct DriverStop {
  virtual ~DriverStop() = default;
};

// Runs the work and answers the description of the exception it ended with,
// "" when it ran to its end. DriverStop and ProgramEnd pass through;
// anything else is caught.
std::string Attempt(const std::function<void()>& work);

// Runs one action of the user; an exception from a handler is reported as
// above: "Onverwachte fout: de handeling is afgebroken", a line break and
// the cause.
void Guarded(const std::function<void()>& action);

}  // namespace forms
