#pragma once
// "Genealogie / Parenteel Uittekenen": gives every node of the descendant
// tree its chart slot when it is activated and closes itself. Escape only
// marks the chain as cancelled; the placing runs to its end.
#include "reports/descendants/GenVoortgangVenster.h"

class GenSchBlok : public GenVoortgangVenster {
 public:
  GenSchBlok();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 4200, 195}, "Uittekenen van de genealogie / parenteel."};

 protected:
  bool Werk() override;
};
