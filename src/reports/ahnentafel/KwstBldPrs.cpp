/*
 * Starts the ancestor sheets. The proband is taken and the dialog hidden, then the build runs at
 * 80 generations, and the sheet window opens only if the build completed.
 */
#include "reports/ahnentafel/KwstBldPrs.h"

#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwstBladen.h"
#include "reports/ahnentafel/KwstParameters.h"

KwstBldPrs::KwstBldPrs() : KwstProbandDialoog("KwstBldPrs", true) {}

void KwstBldPrs::Keten() {
  ZetProband();
  Hide();
  KP().KwMaxGen = 80;
  if (!StapBouw()) return;
  forms::get<KwstBladen>().Show(forms::vbModal);
  if (HM().PersNr == 0) forms::Unload(*this);
}
