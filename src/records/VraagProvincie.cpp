/*
 * Keeps one installed prompt function and calls it when set; while none is installed,
 * VraagProvincie does nothing.
 */
#include "records/VraagProvincie.h"

namespace {
void (*geinstalleerd)() = nullptr;
}

void ZetVraagProvincie(void (*vraag)()) { geinstalleerd = vraag; }

void VraagProvincie() {
  if (geinstalleerd) geinstalleerd();
}
