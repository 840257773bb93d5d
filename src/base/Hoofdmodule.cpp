#include "base/Hoofdmodule.h"

Hoofdmodule& HM() {
  static Hoofdmodule state;
  return state;
}
