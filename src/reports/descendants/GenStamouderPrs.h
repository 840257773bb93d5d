#pragma once
// "Nummer Stamouder": the start dialogs of the descendant reports, of the
// design of the ahnentafel's start dialogs. OK sets StamouderNr and
// runs the report's chain; the dialog stays visible under the chain's
// windows, is active again after a cancelled chain with its fields as they
// were, and closes when the report has been shown.
#include "reports/common/ProbandDialoog.h"

class GenStamouderPrs : public ProbandDialoog {
 protected:
  // achterNmOpEnter: Enter in the surname field trims it at once.
  explicit GenStamouderPrs(std::string naam, bool achterNmOpEnter = true);

  // StamouderNr := PersNr.
  static void ZetStamouder();
};
