#pragma once
// "Nummer Gezinshoofd": the start dialog of the family sheet. OK takes the
// head of family and runs the chain: the options (kind of sheet and
// relation), the sheet writer and the viewer. The dialog hides itself
// during the chain; after a cancelled chain it stays loaded and hidden, so
// that the next use shows the same number and names again.
#include "reports/common/ProbandDialoog.h"

class GezinSchPrs : public ProbandDialoog {
 public:
  GezinSchPrs();

 protected:
  void Form_Load() override;
  void Keten() override;
};
