#pragma once
// "Genealogie / Parenteel Schrijven": writes the descendant chart into
// GEN_DATA.TMP when it is activated and closes itself. Stopped by the user
// it stays open until OK or Terug (PersNr -1); a file that cannot be
// written ends the chain.
#include "reports/descendants/GenVoortgangVenster.h"

class GenSchTemp : public GenVoortgangVenster {
 public:
  GenSchTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 4200, 195}, "Schrijven van de genealogie / parenteel."};

 protected:
  bool Werk() override;
};
