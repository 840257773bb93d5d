#pragma once
// The number of a continuation record of the relation file, answered in
// RelNr.
#include "repair/VraagRecordNr.h"

class VraagRelVervolg : public VraagRecordNr {
 public:
  VraagRelVervolg();
};
