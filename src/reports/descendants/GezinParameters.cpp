/*
 * GZ returns one function-local instance, created on its first call.
 */
#include "reports/descendants/GezinParameters.h"

GezinParameters& GZ() {
  static GezinParameters parameters;
  return parameters;
}
