#pragma once
// The ahnentafel as a chart of characters.
#include "reports/ahnentafel/KwstProbandDialoog.h"

class KwstSchPrs : public KwstProbandDialoog {
 public:
  KwstSchPrs();

 protected:
  void Keten() override;
};
