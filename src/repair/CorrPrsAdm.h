#pragma once
// The repair of the person file's record count.
#include "repair/CorrAdm.h"

class CorrPrsAdm : public CorrAdm {
 public:
  CorrPrsAdm();
};
