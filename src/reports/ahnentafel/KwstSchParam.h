#pragma once
// "Schema Kwartierstaat Uitvoeropties": the options of the ahnentafel
// chart: generations (2-10), the width of a generation's column (2-10),
// numbers, years, aligned persons. Its choices are kept in section KWGR,
// apart from those of the text and index; the proband number, generations
// and width always start from "1", "4" and "8".
#include "reports/ahnentafel/KwstOptieVenster.h"

class KwstSchParam : public KwstOptieVenster {
 public:
  KwstSchParam();

  forms::Label BreedteLabel{*this, "BreedteLabel", {120, 1560, 2295, 255}, "Breedte van een kolom:"};
  forms::TextBox BreedteGen{*this, "BreedteGen", {2520, 1500, 495, 285}, {.Alignment = 2, .MaxLength = 2}};
  forms::Label OokJaarLabel{*this, "OokJaarLabel", {4560, 1140, 3735, 255}, "Ook geb./overl. jaartallen uitvoeren ?"};
  forms::ComboBox OokJaarBox{*this, "OokJaarBox", {8400, 1080, 855, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label UitlijnLabel{*this, "UitlijnLabel", {4560, 1560, 3735, 255}, "Personen recht onder elkaar ?"};
  forms::ComboBox UitlijnBox{*this, "UitlijnBox", {8400, 1500, 855, 315}, {.Style = forms::vbComboDropdownList}};

 protected:
  void VulVelden() override;
  void OKButton_Click() override;
  void ZetEigenKeuzes() const override;

 private:
  void KwNrProband_LostFocus();
  void MaxGen_LostFocus();
  void BreedteGen_LostFocus();
};
