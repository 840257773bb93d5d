/*
 * Places every chart node, centred when the option is set, then hides the waiting label. Werk
 * always returns true.
 */
#include "reports/descendants/GenSchBlok.h"

#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchemaPosities.h"

GenSchBlok::GenSchBlok() : GenVoortgangVenster("GenSchBlok", "Genealogie / Parenteel Uittekenen") {}

bool GenSchBlok::Werk() {
  BepaalPosities(GP().GenCentreren != 0, *this);
  GeduldLabel.SetVisible(false);
  return true;
}
