#pragma once
// "Kwartierstaat Uitvoeropties": the options of the ahnentafel as text or
// HTML, with the question whether remarks are written.
#include "reports/ahnentafel/KwstTabelOpties.h"

class KwstTxtParam : public KwstTabelOpties {
 public:
  KwstTxtParam();

  forms::Label OokOpmLabel{*this, "OokOpmLabel", {120, 2880, 3255, 255}, "Ook Opmerkingen uitvoeren ?"};
  forms::ComboBox OokOpmBox{*this, "OokOpmBox", {3480, 2820, 855, 315}, {.Style = forms::vbComboDropdownList}};

 protected:
  void VulVelden() override;
  void ZetEigenOpties() override;
  void BewaarEigenKeuze() const override;
};
