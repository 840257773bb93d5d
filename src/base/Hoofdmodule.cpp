/*
 * Gives the one shared state object, created on first call and kept for the run.
 */
#include "base/Hoofdmodule.h"

Hoofdmodule& MaakHoofdmodule() {
  static Hoofdmodule state;
  return state;
}
