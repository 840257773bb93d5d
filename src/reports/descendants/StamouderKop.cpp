/*
 * Shows the Stamouder chosen in the descendant options in the shared person header of a dialog.
 */
#include "reports/descendants/StamouderKop.h"

#include "reports/descendants/GenParameters.h"

ProbandNamen ToonStamouderKop(forms::Label& nr, forms::Label& voornaam, forms::Label& achternaam,
                              forms::Label& periode) {
  return ToonPersoonKop(GP().StamouderNr, nr, voornaam, achternaam, periode);
}
