#pragma once
// "Uitvoeropties voor Index op Kwartierstaat in Tekstvorm": the options of
// the ahnentafel index, with the name of the HTML ahnentafel file that the
// index links to (never stored).
#include "reports/ahnentafel/KwstTabelOpties.h"

class KwstIdxParam : public KwstTabelOpties {
 public:
  KwstIdxParam();

  forms::Label HTMLfileLabel{*this, "HTMLfileLabel", {120, 3720, 1095, 255}, "HTML-file:"};
  forms::TextBox HTMLfileTekst{*this, "HTMLfileTekst", {1320, 3660, 7935, 285}, {.MaxLength = 80}};

 protected:
  void VulVelden() override;
  void ZetEigenOpties() override;
  void BewaarEigenKeuze() const override {}
};
