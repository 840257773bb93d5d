/*
 * Shows the family head and a count of one, writes the sheet to GezinsbladPad, then hides the
 * patience label.
 */
#include "reports/descendants/GezinMaakTemp.h"

#include "reports/descendants/GezinParameters.h"
#include "reports/descendants/GezinsBlad.h"

GezinMaakTemp::GezinMaakTemp()
    : VoortgangVenster("GezinMaakTemp", "Gezinsblad Schrijven", {"Personen", "Aantal personen:"}) {}

bool GezinMaakTemp::Werk() {
  ToonPersoon(GZ().GezinshoofdNr);
  ToonAantal(1);
  SchrijfGezinsblad(GezinsbladPad());
  GeduldLabel.SetVisible(false);
  return true;
}
