#pragma once
// The religion table: twenty entries of a code of two characters, which the
// records store, and the name that views and reports show for it.
#include "settings/dialogs/IniDialoog.h"

class IniGezindte : public IniDialoog {
 public:
  IniGezindte();

  forms::Label GezindtenLabel{*this, "GezindtenLabel", {240, 240, 1815, 255}, "Gezindten:"};
  // Row i edits entry i + 1; rows 0 to 9 on the left, 10 to 19 on the right.
  forms::ControlArray<forms::TextBox> GezAfkTekst{
      *this, "GezAfkTekst", 0, 19, [](int i) {
        return forms::Element{
            i, {240 + 4455 * (i / 10), 600 + 480 * (i % 10), 555, 315}, "", {.MaxLength = 2, .TabIndex = 2 * i}};
      }};
  forms::ControlArray<forms::TextBox> GezTekst{
      *this, "GezTekst", 0, 19, [](int i) {
        return forms::Element{
            i, {855 + 4455 * (i / 10), 600 + 480 * (i % 10), 3615, 315}, "", {.MaxLength = 40, .TabIndex = 2 * i + 1}};
      }};

 private:
  void VulVelden() override;
  bool VeldenGoed() override;
  void ZetInstellingen() override;
};
