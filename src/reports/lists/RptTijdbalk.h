#pragma once
// "Rapport Populatiegrafiek": per period of 50 years, how many of a
// progenitor's line lived in it.
#include "reports/lists/StamouderDialoog.h"

class RptTijdbalk : public StamouderDialoog {
 public:
  RptTijdbalk();

 protected:
  void Form_Load() override;
  void OKButton_Click() override;
};
