#include "tables/TabelLezen.h"

#include "base/Hoofdmodule.h"

// A read that fails leaves the buffer key at -1, and the filling stops at
// the first read that fails: the key after it tells whether every read went
// well.
bool LeesHuwtab(int16_t persoonNr, Huwtab& huwtab, int16_t& aantal) {
  aantal = PersoonMV77().VulHuwtab(persoonNr, huwtab);
  return HM().BufPersNr != -1;
}

bool LeesKindtab(int16_t relatieNr, Kindtab& kindtab, int16_t& aantal) {
  aantal = RelatieMV77().VulKindtab(relatieNr, kindtab);
  return HM().BufRelNr != -1;
}
