/*
 * Keeps the installed backend in one file-local pointer: CurrentBackend throws when it is null,
 * InstalledBackend returns it unchecked.
 */
#include "platform/forms/Backend.h"

#include <stdexcept>

namespace forms {

namespace {
Backend* current = nullptr;
}

void SetBackend(Backend* backend) { current = backend; }

Backend* InstalledBackend() { return current; }

Backend& CurrentBackend() {
  if (!current) throw std::logic_error("no forms backend installed");
  return *current;
}

}  // namespace forms
