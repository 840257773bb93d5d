#pragma once
// The option dialogs of the ahnentafel text and of its index share one
// design and one section of the settings (KWST), so that a choice stored
// by either is the default of the other: the brothers-and-sisters choice,
// the proband's number and the first number to write, the generations
// (1-80) and whether repeated ancestors are followed again. Each adds one
// question of its own.
#include "reports/ahnentafel/KwstOptieVenster.h"

class KwstTabelOpties : public KwstOptieVenster {
 public:
  forms::Label BroerZusLabel{*this, "BroerZusLabel", {120, 660, 3255, 255}, "Ook Broers en Zussen uitvoeren ?"};
  forms::ComboBox BroerZusBox{*this, "BroerZusBox", {3480, 600, 3975, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label VanafLabel{*this, "VanafLabel", {120, 1560, 3255, 255}, "Uitvoer vanaf kwartier:"};
  forms::TextBox VanafKwartier{*this, "VanafKwartier", {3480, 1500, 3015, 285}, {.MaxLength = 25}};
  forms::Label KwHerhaalLabel{*this, "KwHerhaalLabel", {120, 3300, 3255, 255}, "Kwartierherhaling blijven volgen ?"};
  forms::ComboBox KwHerhaalBox{*this, "KwHerhaalBox", {3480, 3240, 855, 315}, {.Style = forms::vbComboDropdownList}};

 protected:
  KwstTabelOpties(std::string naam, std::string titel);

  void VulVelden() override;
  void OKButton_Click() override;
  void ZetEigenKeuzes() const override;

  // The dialog's own question: its option, and its key for IniZet.
  virtual void ZetEigenOpties() = 0;
  virtual void BewaarEigenKeuze() const = 0;

 private:
  void KwNrProband_LostFocus();
  void VanafKwartier_LostFocus();
  void MaxGen_LostFocus();
};
