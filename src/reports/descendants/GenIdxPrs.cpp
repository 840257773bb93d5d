/*
 * Runs the index chain: each Stap shows a dialog or window, and its result decides whether the
 * next one runs, so any step that stops ends the chain. The exclusion and HTML steps join only
 * when their options were chosen in GenIdxParam, which is why they come after it.
 */
#include "reports/descendants/GenIdxPrs.h"

#include "reports/descendants/GenBereken.h"
#include "reports/descendants/GenHTMLParam.h"
#include "reports/descendants/GenIdxParam.h"
#include "reports/descendants/GenIdxUitsluit.h"
#include "reports/descendants/GenMaakIdxTemp.h"
#include "reports/descendants/GenParameters.h"

GenIdxPrs::GenIdxPrs() : GenStamouderPrs("GenIdxPrs") {}

void GenIdxPrs::Keten() {
  const GenParameters& gp = GP();
  ZetStamouder();
  bool verder = Stap<GenIdxParam>();
  if (verder && gp.GenUitsluiten != 0) verder = Stap<GenIdxUitsluit>();
  if (verder && gp.GenHtmlUitvoer != 0) verder = Stap<GenHTMLParam>();
  // The tree is built only after all options are known, and the index writer follows it.
  if (verder) verder = Stap<GenBereken>();
  if (verder) verder = Stap<GenMaakIdxTemp>();
  if (verder) ToonRapport(GenIndexPad(), "Index Genealogie / Parenteel", gp.GenHtmlUitvoer != 0);
}
