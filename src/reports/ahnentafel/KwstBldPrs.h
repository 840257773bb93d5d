#pragma once
// The ancestor sheets: the build with 80 generations, then the sheet
// window. OK there closes the dialog, Terug leaves it loaded and hidden.
#include "reports/ahnentafel/KwstProbandDialoog.h"

class KwstBldPrs : public KwstProbandDialoog {
 public:
  KwstBldPrs();

 protected:
  void Keten() override;
};
