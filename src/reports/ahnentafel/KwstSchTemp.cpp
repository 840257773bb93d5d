/*
 * Writes the chart into KwstRapportPad's file from its own progress window.
 */
#include "reports/ahnentafel/KwstSchTemp.h"

#include "reports/ahnentafel/KwartierSchema.h"
#include "reports/ahnentafel/KwstMaakTemp.h"

KwstSchTemp::KwstSchTemp()
    : VoortgangVenster("KwstSchTemp", "Kwartierstaat Schrijven", {"Personen", "Aantal hoofdpersonen:"}) {}

bool KwstSchTemp::Werk() {
  // Only Afgebroken returns false; any other outcome hides the wait label and counts as done.
  if (SchrijfKwstSchema(KwstRapportPad(), *this) == SchrijfUitkomst::Afgebroken) return false;
  GeduldLabel.SetVisible(false);
  return true;
}
