#pragma once
// The prompt for the child to move in the order of a relation's children:
// its number in PersNr.
#include "browse/PersoonNrDialoog.h"

class KindSchuif : public PersoonNrDialoog {
 public:
  KindSchuif();
};
