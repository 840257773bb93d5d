#pragma once
// The surname prefixes ("van", "de", ...) and the articles that may follow
// them, as comma-separated lists: surnames are split and sorted by them.
#include "settings/dialogs/IniDialoog.h"

class IniVoorvoeg : public IniDialoog {
 public:
  IniVoorvoeg();

  forms::Label Voorvoeg1Label{*this, "Voorvoeg1Label", {240, 480, 3015, 255}, "Eerste voorvoegsel:"};
  forms::TextBox Voorvoeg1Tekst{*this, "Voorvoeg1Tekst", {240, 780, 8895, 315}, {.MaxLength = 80, .TabIndex = 0}};
  forms::Label Voorvoeg2Label{*this, "Voorvoeg2Label", {240, 1440, 3015, 255}, "Tweede voorvoegsel:"};
  forms::TextBox Voorvoeg2Tekst{*this, "Voorvoeg2Tekst", {240, 1740, 8895, 315}, {.MaxLength = 80, .TabIndex = 1}};

 private:
  void VulVelden() override;
  void ZetInstellingen() override;
};
