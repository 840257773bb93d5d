#pragma once
// The repair of the relation file's record count.
#include "repair/CorrAdm.h"

class CorrRelAdm : public CorrAdm {
 public:
  CorrRelAdm();
};
