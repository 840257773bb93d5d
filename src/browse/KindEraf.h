#pragma once
// The prompt for the child to remove from a relation: its number in PersNr.
#include "browse/PersoonNrDialoog.h"

class KindEraf : public PersoonNrDialoog {
 public:
  KindEraf();
};
