#pragma once
// The exclusion dialog of the descendant chart, which checks a field on
// every key but digits and the editing keys.
#include "reports/descendants/GenUitsluitDialoog.h"

class GenSchUitsluit : public GenUitsluitDialoog {
 public:
  GenSchUitsluit();

 protected:
  bool ControleerbijToets(int16_t KeyCode, int16_t actie) const override;
};
