#pragma once
// The number of a normal remark record, answered in OpmNr.
#include "repair/VraagRecordNr.h"

class VraagOpmRecord : public VraagRecordNr {
 public:
  VraagOpmRecord();
};
