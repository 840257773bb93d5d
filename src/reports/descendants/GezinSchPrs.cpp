/*
 * Starts the family sheet. The chosen person becomes the head of family, and then the options, the
 * sheet writer and the viewer follow in turn, each only while the step before it goes on.
 */
#include "reports/descendants/GezinSchPrs.h"

#include "base/Hoofdmodule.h"
#include "reports/descendants/GezinMaakTemp.h"
#include "reports/descendants/GezinParameters.h"
#include "reports/descendants/GezinSchParam.h"
#include "reports/descendants/GezinsBlad.h"

GezinSchPrs::GezinSchPrs() : ProbandDialoog("GezinSchPrs", true) {}

void GezinSchPrs::Form_Load() {
  ProbandDialoog::Form_Load();
  SetCaption("Nummer Gezinshoofd");
  PromptTekst.SetCaption("Geef het Persoonsnummer van het Gezinshoofd");
}

void GezinSchPrs::Keten() {
  GZ().GezinshoofdNr = HM().PersNr;
  bool verder = Stap<GezinSchParam>();
  // Hidden before the writer runs, whatever the options dialog returned.
  Hide();
  if (verder) verder = Stap<GezinMaakTemp>();
  if (verder) ToonRapport(GezinsbladPad(), "Gezinsblad", false);
}
