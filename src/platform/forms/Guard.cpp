/*
 * Runs actions of the user so that an exception from a handler ends only that action. Attempt
 * turns the exception into a cause text, and Guarded then resets the mouse pointer and shows that
 * cause in a critical message.
 */
#include "platform/forms/Guard.h"

#include <exception>

#include "platform/forms/End.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Screen.h"

namespace forms {

namespace {
const char* const kUnknownCause = "onbekende oorzaak";
}

std::string Attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const DriverStop&) {
    // Rethrown untouched, so a stop of the driver and the end of the program pass every guard.
    throw;
  } catch (const ProgramEnd&) {
    throw;
  } catch (const std::exception& e) {
    const std::string cause = e.what();
    // An exception with an empty what() still yields a non-empty cause, so a failure is never read
    // as success.
    return cause.empty() ? kUnknownCause : cause;
  } catch (...) {
    return kUnknownCause;
  }
  return {};
}

void Guarded(const std::function<void()>& action) {
  const std::string cause = Attempt(action);
  if (cause.empty()) return;
  SetMousePointer(vbDefault);
  MsgBox("Onverwachte fout: de handeling is afgebroken\r\n" + cause, vbCritical);
}

}  // namespace forms
