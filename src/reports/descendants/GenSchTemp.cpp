/*
 * Writes the chart file as this window's work; only a stop by the user returns false, which leaves
 * the waiting label shown.
 */
#include "reports/descendants/GenSchTemp.h"

#include "reports/descendants/GenSchema.h"

GenSchTemp::GenSchTemp() : GenVoortgangVenster("GenSchTemp", "Genealogie / Parenteel Schrijven") {}

bool GenSchTemp::Werk() {
  if (SchrijfGenSchema(GenSchemaPad(), *this) == SchrijfUitkomst::Afgebroken) return false;
  GeduldLabel.SetVisible(false);
  return true;
}
