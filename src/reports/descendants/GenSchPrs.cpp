#include "reports/descendants/GenSchPrs.h"

#include "reports/descendants/GenBereken.h"
#include "reports/descendants/GenHTMLParam.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchBlok.h"
#include "reports/descendants/GenSchParam.h"
#include "reports/descendants/GenSchTemp.h"
#include "reports/descendants/GenSchUitsluit.h"
#include "reports/descendants/GenSchema.h"

GenSchPrs::GenSchPrs() : GenStamouderPrs("GenSchPrs") {}

// The chain keeps its own record of a cancel: a chart written completely
// is shown even when the build read no relations (PersNr 0).
void GenSchPrs::Keten() {
  const GenParameters& gp = GP();
  ZetStamouder();
  bool verder = Stap<GenSchParam>();
  if (verder && gp.GenUitsluiten != 0) verder = Stap<GenSchUitsluit>();
  if (verder && gp.GenHtmlUitvoer != 0) verder = Stap<GenHTMLParam>();
  if (verder) verder = Stap<GenBereken>();
  if (verder) verder = Stap<GenSchBlok>();
  if (verder) verder = Stap<GenSchTemp>();
  if (verder) ToonRapport(GenSchemaPad(), "Genealogie / Parenteel in Schema", gp.GenHtmlUitvoer != 0);
}
