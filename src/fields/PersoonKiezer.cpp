/*
 * Keeps the installed picker in a file-scope pointer; KiesPersoon calls it, or answers 0 when none
 * is installed.
 */
#include "fields/PersoonKiezer.h"

namespace {
int32_t (*geinstalleerd)() = nullptr;
}

void ZetPersoonKiezer(int32_t (*kiezer)()) { geinstalleerd = kiezer; }

int32_t KiesPersoon() { return geinstalleerd ? geinstalleerd() : 0; }
