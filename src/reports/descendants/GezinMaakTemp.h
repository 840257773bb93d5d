#pragma once
// "Gezinsblad Schrijven": writes the family sheet into GEZINTMP.TMP when it
// is activated and closes itself. A file that cannot be opened or written
// ends the chain (PersNr -1).
#include "reports/common/VoortgangVenster.h"

class GezinMaakTemp : public VoortgangVenster {
 public:
  GezinMaakTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 4200, 195}, "Schrijven van het gezinsblad."};

 protected:
  bool Werk() override;
};
