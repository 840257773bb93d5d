#pragma once
// The number of a normal person record, answered in PersNr; the caller
// sets the caption.
#include "repair/VraagRecordNr.h"

class VraagPersRecord : public VraagRecordNr {
 public:
  VraagPersRecord();
};
