#pragma once
// F2 in a person-number field opens the person picker. The picker is a
// window above the field services, so its layer installs it here
// (KoppelVensters); without it F2 chooses nobody.
#include <cstdint>

void ZetPersoonKiezer(int32_t (*kiezer)());
// The chosen person's record number, or 0 when none was chosen.
int32_t KiesPersoon();
