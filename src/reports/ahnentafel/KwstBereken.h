#pragma once
// "Opbouwen Kwartierstaat": builds the Kwartiertabel of ProbandNr when it
// is activated and closes itself when done. PersNr -1 afterwards: the build
// was stopped or failed.
#include "reports/ahnentafel/KwstVoortgangVenster.h"

class KwstBereken : public KwstVoortgangVenster {
 public:
  KwstBereken();

  forms::Label OpbouwLabel{*this, "OpbouwLabel", {480, 420, 2310, 195}, "Opbouwen van de kwartierstaat."};
  forms::Label MaximumLabel{
      *this, "MaximumLabel", {1560, 2460, 3225, 195}, "Maximum aantal kwartieren bereikt...", {.Bold = true}};

 protected:
  void Form_Load() override;
  bool Werk() override;
};
