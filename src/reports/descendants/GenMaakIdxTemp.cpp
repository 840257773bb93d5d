/*
 * Writes the genealogy index into GEN_INDX.TMP in the temporary directory. Only a stopped write
 * returns false; any other outcome hides the waiting label and returns true.
 */
#include "reports/descendants/GenMaakIdxTemp.h"

#include "reports/descendants/GenIndexSchrijver.h"
#include "settings/IniClass.h"

GenMaakIdxTemp::GenMaakIdxTemp() : GenSchrijfVenster("GenMaakIdxTemp", "Index Genealogie / Parenteel Schrijven") {}

std::string GenIndexPad() { return IniClass().TempDir() + "/GEN_INDX.TMP"; }

bool GenMaakIdxTemp::Werk() {
  if (SchrijfGenIndex(GenIndexPad(), *this) == SchrijfUitkomst::Afgebroken) return false;
  GeduldLabel.SetVisible(false);
  return true;
}
