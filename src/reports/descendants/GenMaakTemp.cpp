#include "reports/descendants/GenMaakTemp.h"

#include "reports/descendants/GenealogieSchrijver.h"
#include "settings/IniClass.h"

GenMaakTemp::GenMaakTemp() : GenSchrijfVenster("GenMaakTemp", "Genealogie / Parenteel Schrijven") {}

std::string GenRapportPad() { return IniClass().TempDir() + "/GEN_DATA.TMP"; }

// Stopped by the user the window stays open until it is closed; after an
// error it closes at once.
bool GenMaakTemp::Werk() {
  if (SchrijfGenealogie(GenRapportPad(), *this) == SchrijfUitkomst::Afgebroken) return false;
  GeduldLabel.SetVisible(false);
  return true;
}
