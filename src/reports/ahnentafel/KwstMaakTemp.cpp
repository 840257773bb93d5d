#include "reports/ahnentafel/KwstMaakTemp.h"

#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "settings/IniClass.h"

KwstMaakTemp::KwstMaakTemp() : KwstVoortgangVenster("KwstMaakTemp", "Kwartierstaat Schrijven") {}

std::string KwstRapportPad() { return IniClass().TempDir() + "/KWSTDATA.TMP"; }

// Stopped by the user the window stays open until OK or Terug; after an
// error it closes at once.
bool KwstMaakTemp::Werk() {
  const SchrijfUitkomst uitkomst = SchrijfKwartierstaat(KwstRapportPad(), *this);
  if (uitkomst == SchrijfUitkomst::Afgebroken) return false;
  GeduldLabel.SetVisible(false);
  return true;
}
