#pragma once
// The number of a continuation record of the person file, answered in
// PersNr.
#include "repair/VraagRecordNr.h"

class VraagPersVervolg : public VraagRecordNr {
 public:
  VraagPersVervolg();
};
