#include "reports/descendants/GenStamouderPrs.h"

#include "base/Hoofdmodule.h"
#include "reports/descendants/GenBereken.h"
#include "reports/descendants/GenHTMLParam.h"
#include "reports/descendants/GenIdxParam.h"
#include "reports/descendants/GenMaakIdxTemp.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchBlok.h"
#include "reports/descendants/GenSchParam.h"
#include "reports/descendants/GenSchTemp.h"
#include "reports/descendants/GenSchema.h"
#include "reports/descendants/GenUitsluitDialoog.h"

GenStamouderPrs::GenStamouderPrs(std::string naam, bool achterNmOpEnter)
    : ProbandDialoog(std::move(naam), achterNmOpEnter, "Stamouder") {}

void GenStamouderPrs::ZetStamouder() { GP().StamouderNr = HM().PersNr; }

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

GenIdxPrs::GenIdxPrs() : GenStamouderPrs("GenIdxPrs") {}

void GenIdxPrs::Keten() {
  const GenParameters& gp = GP();
  ZetStamouder();
  bool verder = Stap<GenIdxParam>();
  if (verder && gp.GenUitsluiten != 0) verder = Stap<GenIdxUitsluit>();
  if (verder && gp.GenHtmlUitvoer != 0) verder = Stap<GenHTMLParam>();
  if (verder) verder = Stap<GenBereken>();
  if (verder) verder = Stap<GenMaakIdxTemp>();
  if (verder) ToonRapport(GenIndexPad(), "Index Genealogie / Parenteel", gp.GenHtmlUitvoer != 0);
}
