/*
 * Gives every caller the one shared Hoofdmodule state, created on first use.
 */
#include "core/Hoofdmodule.h"

Hoofdmodule& HM() {
  static Hoofdmodule state;
  return state;
}
