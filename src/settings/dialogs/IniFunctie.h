#pragma once
// The texts that Shift, Ctrl or Alt with F1 to F8 put into an entry field.
// The file keeps texts for F9 to F12 as well; they are not shown here.
#include "settings/dialogs/IniDialoog.h"

class IniFunctie : public IniDialoog {
 public:
  IniFunctie();

  forms::Label DefinieerLabel{*this, "DefinieerLabel", {240, 240, 4215, 255}, "Definieer de functietoetsen:"};
  forms::ControlArray<forms::Label> FtoetsLabel{
      *this, "FtoetsLabel", 1, 8, [](int i) {
        return forms::Element{i, {240, 90 + 540 * i, 1215, 255}, "SHIFT-F" + std::to_string(i) + ":"};
      }};
  forms::ControlArray<forms::TextBox> FtoetsTekst{
      *this, "FtoetsTekst", 1, 8, [](int i) {
        return forms::Element{i, {1560, 60 + 540 * i, 7575, 315}, "", {.MaxLength = 80, .TabIndex = i - 1}};
      }};

 private:
  void VulVelden() override;
  void ZetInstellingen() override;
};
