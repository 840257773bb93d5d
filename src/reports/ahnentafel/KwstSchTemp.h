#pragma once
// "Kwartierstaat Schrijven" for the chart: writes the ahnentafel chart into
// KWSTDATA.TMP in the temporary directory when it is activated, and closes
// itself when done. It counts rows ("Aantal hoofdpersonen:"). A proband
// that cannot be read leaves it open, with PersNr -1, until OK or Terug.
#include "reports/common/VoortgangVenster.h"

class KwstSchTemp : public VoortgangVenster {
 public:
  KwstSchTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 2190, 195}, "Schrijven van de kwartierstaat."};

 protected:
  bool Werk() override;
};
