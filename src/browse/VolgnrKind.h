#pragma once
// The prompt for a child's new place among the children of a relation
// (1 to 29), answered in VolgNr.
#include "browse/VolgNrDialoog.h"

class VolgnrKind : public VolgNrDialoog {
 public:
  VolgnrKind();
};
