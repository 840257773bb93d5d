#pragma once
// The start dialogs of the ahnentafel reports: OK takes the proband
// (ProbandNr) and runs the report's chain of windows, most of which build
// the Kwartiertabel first.
#include <string>

#include "reports/common/ProbandDialoog.h"

class KwstProbandDialoog : public ProbandDialoog {
 protected:
  using ProbandDialoog::ProbandDialoog;

  // ProbandNr := PersNr.
  static void ZetProband();
  static bool IsHtmlUitvoer();
  // The build of the Kwartiertabel.
  static bool StapBouw();

  // The chain of a report that ends in the viewer: options, the HTML footer
  // when HTML was chosen, the build, the writer, and the report file shown.
  // The chain keeps its own record of a cancel: PersNr may be left at 0 by
  // a report that was written completely (no person read after the
  // proband), and that report is still shown.
  template <class Opties, class HtmlVoet, class Schrijver>
  void RapportKeten(const std::string& pad, const std::string& titel);
};

template <class Opties, class HtmlVoet, class Schrijver>
void KwstProbandDialoog::RapportKeten(const std::string& pad, const std::string& titel) {
  ZetProband();
  bool verder = Stap<Opties>();
  if (verder && IsHtmlUitvoer()) verder = Stap<HtmlVoet>();
  Hide();
  if (verder) verder = StapBouw();
  if (verder) verder = Stap<Schrijver>();
  if (verder) ToonRapport(pad, titel);
}
