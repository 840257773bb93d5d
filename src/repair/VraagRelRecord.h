#pragma once
// The number of a normal relation record, answered in RelNr; the caller
// sets the caption.
#include "repair/VraagRecordNr.h"

class VraagRelRecord : public VraagRecordNr {
 public:
  VraagRelRecord();
};
