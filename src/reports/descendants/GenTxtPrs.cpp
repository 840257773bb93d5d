#include "reports/descendants/GenTxtPrs.h"

#include "reports/descendants/GenBereken.h"
#include "reports/descendants/GenHTMLParam.h"
#include "reports/descendants/GenMaakTemp.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenTxtParam.h"
#include "reports/descendants/GenTxtUitsluit.h"

GenTxtPrs::GenTxtPrs() : GenStamouderPrs("GenTxtPrs", false) {}

// The chain keeps its own record of a cancel: a report written in full is
// shown even when no step left a person number in PersNr.
void GenTxtPrs::Keten() {
  const GenParameters& gp = GP();
  ZetStamouder();
  bool verder = Stap<GenTxtParam>();
  if (verder && gp.GenUitsluiten != 0) verder = Stap<GenTxtUitsluit>();
  if (verder && gp.GenHtmlUitvoer != 0) verder = Stap<GenHTMLParam>();
  if (verder) verder = Stap<GenBereken>();
  if (verder) verder = Stap<GenMaakTemp>();
  if (verder) ToonRapport(GenRapportPad(), "Genealogie / Parenteel in Tekstvorm", gp.GenHtmlUitvoer != 0);
}
