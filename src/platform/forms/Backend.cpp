#include "platform/forms/Backend.h"

#include <stdexcept>

#include "platform/forms/MsgBox.h"

namespace forms {

namespace {
Backend* current = nullptr;
}

void SetBackend(Backend* backend) { current = backend; }

Backend& CurrentBackend() {
  if (!current) throw std::logic_error("no forms backend installed");
  return *current;
}

int MsgBox(const std::string& text, int style) { return CurrentBackend().MessageBox(text, style); }

}  // namespace forms
