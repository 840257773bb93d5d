#pragma once
// The repair of the place file's record count; the new count is checked
// as the place file demands.
#include "repair/CorrAdm.h"

class CorrPltsAdm : public CorrAdm {
 public:
  CorrPltsAdm();
};
