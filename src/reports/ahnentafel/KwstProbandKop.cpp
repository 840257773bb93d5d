/*
 * Shows the header for KP().ProbandNr, so ZetProband must run before any option dialog loads.
 */
#include "reports/ahnentafel/KwstProbandKop.h"

#include "reports/ahnentafel/KwstParameters.h"

ProbandNamen ToonProbandKop(forms::Label& nr, forms::Label& voornaam, forms::Label& achternaam, forms::Label& periode) {
  return ToonPersoonKop(KP().ProbandNr, nr, voornaam, achternaam, periode);
}
