#pragma once
// "Kwartierstaat Schrijven" for the chart: writes the ahnentafel chart into
// KWSTDATA.TMP in the temporary directory when it is activated, and closes
// itself when done. It counts rows instead of slots. A proband that cannot
// be read leaves it open, with PersNr -1, until OK or Terug.
#include "reports/ahnentafel/KwstVoortgangVenster.h"

class KwstSchTemp : public KwstVoortgangVenster {
 public:
  KwstSchTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 2190, 195}, "Schrijven van de kwartierstaat."};
  forms::Label PersonenLabel{*this, "PersonenLabel", {1020, 1080, 1635, 195}, "Aantal hoofdpersonen:"};
  forms::TextBox Personen{*this, "Personen", {3240, 1080, 615, 285}, {.Locked = true, .TabStop = false}};

  void ToonKwartieren(int16_t rij) override;

 protected:
  void Form_Load() override;
  bool Werk() override;
};
