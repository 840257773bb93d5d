#pragma once
// The exclusion dialog of the descendant index.
#include "reports/descendants/GenUitsluitDialoog.h"

class GenIdxUitsluit : public GenUitsluitDialoog {
 public:
  GenIdxUitsluit();
};
