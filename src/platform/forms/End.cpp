/*
 * Windows are unloaded and files closed before ProgramEnd is thrown to unwind the stack.
 */
#include "platform/forms/End.h"

#include "platform/files/NumberedFiles.h"
#include "platform/forms/Runtime.h"

namespace forms {

void UnloadAll() { Runtime::UnloadAll(); }

void End() {
  UnloadAll();
  files::CloseAll();
  throw ProgramEnd{};
}

}  // namespace forms
