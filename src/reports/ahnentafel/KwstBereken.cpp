#include "reports/ahnentafel/KwstBereken.h"

#include "platform/runtime/Number.h"
#include "reports/ahnentafel/Kwartiertabel.h"

KwstBereken::KwstBereken() : KwstVoortgangVenster("KwstBereken", "Opbouwen Kwartierstaat") {}

void KwstBereken::Form_Load() {
  KwstVoortgangVenster::Form_Load();
  MaximumLabel.SetVisible(false);
}

// A stopped or failed build leaves the window open until OK or Terug.
bool KwstBereken::Werk() {
  bool maximum = false;
  if (!BouwKwartierstaat(*this, maximum)) return false;
  if (maximum) {
    MaximumLabel.SetVisible(true);
    forms::MsgBox("Maximum aantal kwartieren (" + rt::CStr(kMaxKwartieren) + ") bereikt...", forms::vbExclamation);
  }
  GeduldLabel.SetVisible(false);
  return true;
}
