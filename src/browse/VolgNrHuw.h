#pragma once
// The prompt for a relation's new place among the relations of a person
// (1 to 5), answered in VolgNr.
#include "browse/VolgNrDialoog.h"

class VolgNrHuw : public VolgNrDialoog {
 public:
  VolgNrHuw();
};
