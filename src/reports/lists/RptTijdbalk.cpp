/*
 * Runs the population chart for one progenitor. OKButton_Click takes the number checked by the
 * shared dialog and disables OK while SchrijfPopulatie writes a temporary list file. It shows the
 * file when it closes well, then re-enables OK for the next progenitor.
 */
#include "reports/lists/RptTijdbalk.h"

#include "records/PersoonMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Populatie.h"
#include "viewer/ToonBestand.h"

RptTijdbalk::RptTijdbalk()
    : StamouderDialoog("RptTijdbalk",
                       "De pouplatiegrafiek brengt de periode in beeld wanneer de nakomelingen van de opgegeven "
                       "persoon in leven waren.") {}

void RptTijdbalk::Form_Load() {
  StamouderDialoog::Form_Load();
  SetCaption("Rapport Populatiegrafiek");
}

void RptTijdbalk::OKButton_Click() {
  const int16_t stamouder = Stamouder();
  if (stamouder == 0) return;
  OKButton.SetEnabled(false);
  RapportUitvoer rapport(TijdelijkPad("ZOEK_TYD.TMP"), RapportUitvoer::Lijst);
  // A file that cannot be opened closes the whole dialog instead of re-enabling OK.
  if (!rapport.Open()) return forms::Unload(*this);
  // An unreadable progenitor ends the run without a list.
  if (!PersoonMV77().Lees(stamouder)) {
    rapport.SluitGoed();
    OKButton.SetEnabled(true);
    return;
  }
  SchrijfPopulatie(stamouder);
  if (rapport.SluitGoed()) ToonBestand(rapport.Pad(), "Populatiegrafiek");
  OKButton.SetEnabled(true);
}
