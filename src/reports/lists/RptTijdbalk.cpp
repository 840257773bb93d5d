#include "reports/lists/RptTijdbalk.h"

#include "records/PersoonMV77.h"
#include "reports/lists/LijstRapport.h"
#include "reports/lists/Populatie.h"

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
  LijstRapport rapport("ZOEK_TYD.TMP");
  if (!rapport.Open()) return forms::Unload(*this);
  // An unreadable progenitor ends the run without a list.
  if (!PersoonMV77().Lees(stamouder)) {
    rapport.Sluit();
    OKButton.SetEnabled(true);
    return;
  }
  SchrijfPopulatie(stamouder);
  if (rapport.Sluit()) rapport.Toon("Populatiegrafiek");
  OKButton.SetEnabled(true);
}
