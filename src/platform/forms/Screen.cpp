/*
 * Keeps the last mouse pointer set so that it can be read back, and passes pointers and DoEvents
 * on to the current backend.
 */
#include "platform/forms/Screen.h"

#include "platform/forms/Backend.h"

namespace forms {

namespace {
int pointer = vbDefault;
}

int MousePointer() { return pointer; }

void SetMousePointer(int value) {
  pointer = value;
  CurrentBackend().SetMousePointer(value);
}

void DoEvents() { CurrentBackend().DoEvents(); }

}  // namespace forms
