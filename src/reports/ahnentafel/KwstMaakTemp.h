#pragma once
// "Kwartierstaat Schrijven": writes the ahnentafel as text or HTML into
// KWSTDATA.TMP in the temporary directory when it is activated, and closes
// itself when done. PersNr -1 afterwards: the writing was stopped or failed.
#include "reports/ahnentafel/KwstVoortgangVenster.h"

class KwstMaakTemp : public KwstVoortgangVenster {
 public:
  KwstMaakTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 2190, 195}, "Schrijven van de kwartierstaat."};

 protected:
  bool Werk() override;
};

// The report file of the ahnentafel text chain.
std::string KwstRapportPad();
