/*
 * Gives the descendant chart its exclusion dialog, whose key check asks for a field check on every
 * key except a digit or an editing key.
 */
#include "reports/descendants/GenSchUitsluit.h"

#include "platform/forms/Forms.h"

GenSchUitsluit::GenSchUitsluit() : GenUitsluitDialoog("GenSchUitsluit", "Genealogie / Parenteel Uitvoeropties") {}

bool GenSchUitsluit::ControleerbijToets(int16_t KeyCode, int16_t) const {
  // Digits are the ten key codes from vbKey0 upward, and the arrow keys are the run from vbKeyLeft
  // to vbKeyDown.
  const bool cijfer = KeyCode >= forms::vbKey0 && KeyCode <= forms::vbKey0 + 9;
  const bool bewerken = KeyCode == forms::vbKeyBack || KeyCode == forms::vbKeyDelete ||
                        (KeyCode >= forms::vbKeyLeft && KeyCode <= forms::vbKeyDown) ||
                        KeyCode == forms::vbKeyNumlock || KeyCode == forms::vbKeyInsert;
  return !cijfer && !bewerken;
}
