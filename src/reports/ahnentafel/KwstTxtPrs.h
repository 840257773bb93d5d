#pragma once
// The ahnentafel as text or HTML: options, the HTML footer when HTML was
// chosen, the build, the writer and the viewer.
#include "reports/ahnentafel/KwstProbandDialoog.h"

class KwstTxtPrs : public KwstProbandDialoog {
 public:
  KwstTxtPrs();

 protected:
  void Keten() override;
};
