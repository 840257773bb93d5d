#pragma once
// The index of the ahnentafel: every person it mentions, as text columns or
// an HTML table linking into the HTML ahnentafel.
#include "reports/ahnentafel/KwstProbandDialoog.h"

class KwstIdxPrs : public KwstProbandDialoog {
 public:
  KwstIdxPrs();

 protected:
  void Keten() override;
};
