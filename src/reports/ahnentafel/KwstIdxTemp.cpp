#include "reports/ahnentafel/KwstIdxTemp.h"

#include "reports/ahnentafel/KwartierIndex.h"
#include "settings/IniClass.h"

KwstIdxTemp::KwstIdxTemp() : KwstVoortgangVenster("KwstIdxTemp", "Index van Kwartierstaat Schrijven") {}

std::string KwstIndexPad() { return IniClass().TempDir() + "/KWSTINDX.TMP"; }

// Stopped by the user the window stays open until OK or Terug; after an
// error it closes at once.
bool KwstIdxTemp::Werk() {
  if (SchrijfKwstIndex(KwstIndexPad(), *this) == SchrijfUitkomst::Afgebroken) return false;
  GeduldLabel.SetVisible(false);
  return true;
}
