#include "platform/forms/End.h"

#include "platform/files/NumberedFiles.h"

namespace forms {

void End() {
  files::CloseAll();
  throw ProgramEnd{};
}

}  // namespace forms
