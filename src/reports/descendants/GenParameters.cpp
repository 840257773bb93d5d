/*
 * A function-local static holds the options for the whole process and is created on first use.
 */
#include "reports/descendants/GenParameters.h"

GenParameters& GP() {
  static GenParameters parameters;
  return parameters;
}
