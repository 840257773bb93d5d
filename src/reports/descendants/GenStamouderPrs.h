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

// The descendant chart: options, exclusions, HTML footer, build, layout,
// writer and viewer.
class GenSchPrs : public GenStamouderPrs {
 public:
  GenSchPrs();

 protected:
  void Keten() override;
};

// The descendant index: options, exclusions, HTML footer, build, the index
// writer and viewer.
class GenIdxPrs : public GenStamouderPrs {
 public:
  GenIdxPrs();

 protected:
  void Keten() override;
};
