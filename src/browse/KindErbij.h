#pragma once
// The prompt for the child to add to a relation: its number in PersNr.
#include "browse/PersoonNrDialoog.h"

class KindErbij : public PersoonNrDialoog {
 public:
  KindErbij();
};
