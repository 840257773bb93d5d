/*
 * Shared steps of the ahnentafel start dialogs. The HTML flag is read from the module, not from
 * the options.
 */
#include "reports/ahnentafel/KwstProbandDialoog.h"

#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwstBereken.h"
#include "reports/ahnentafel/KwstParameters.h"

void KwstProbandDialoog::ZetProband() { KP().ProbandNr = HM().PersNr; }

bool KwstProbandDialoog::IsHtmlUitvoer() { return HM().HtmlUitvoer != 0; }

bool KwstProbandDialoog::StapBouw() { return Stap<KwstBereken>(); }
