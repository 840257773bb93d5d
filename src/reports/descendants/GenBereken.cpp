/*
 * Runs BouwGenealogie as the window's work and maps its outcome to whether the window closes; a
 * stopped build keeps the window open.
 */
#include "reports/descendants/GenBereken.h"

#include "reports/descendants/GenBoom.h"

GenBereken::GenBereken() : GenVoortgangVenster("GenBereken", "Opbouwen Genealogie / Parenteel") {}

void GenBereken::Form_Load() {
  GenVoortgangVenster::Form_Load();
  // Shown again only when the build reached the node limit.
  MaximumLabel.SetVisible(false);
}

bool GenBereken::Werk() {
  bool maximum = false;
  switch (BouwGenealogie(*this, maximum)) {
    case GenOpbouw::GeenStamouder: return true;
    case GenOpbouw::Gestopt: return false;
    case GenOpbouw::Klaar: break;
  }
  if (maximum) MaximumLabel.SetVisible(true);
  GeduldLabel.SetVisible(false);
  return true;
}
