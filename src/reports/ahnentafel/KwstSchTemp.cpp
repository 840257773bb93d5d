#include "reports/ahnentafel/KwstSchTemp.h"

#include "platform/runtime/Number.h"
#include "reports/ahnentafel/KwartierSchema.h"
#include "reports/ahnentafel/KwstMaakTemp.h"

KwstSchTemp::KwstSchTemp() : KwstVoortgangVenster("KwstSchTemp", "Kwartierstaat Schrijven") {}

void KwstSchTemp::Form_Load() {
  KwstVoortgangVenster::Form_Load();
  KwartierenLabel.SetVisible(false);
  Kwartieren.SetVisible(false);
}

void KwstSchTemp::ToonKwartieren(int16_t rij) {
  Personen.SetText(rij == 0 ? std::string() : rt::CStr(rij));
  Personen.Refresh();
}

bool KwstSchTemp::Werk() {
  if (SchrijfKwstSchema(KwstRapportPad(), *this) == SchrijfUitkomst::Afgebroken) return false;
  GeduldLabel.SetVisible(false);
  return true;
}
