#pragma once
// The exclusion dialog of the descendant genealogy as text or HTML.
#include "reports/descendants/GenUitsluitDialoog.h"

class GenTxtUitsluit : public GenUitsluitDialoog {
 public:
  GenTxtUitsluit();
};
