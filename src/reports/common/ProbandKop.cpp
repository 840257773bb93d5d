/*
 * Reads the person's full name and life period, shows them with the number in the four header
 * labels, and returns the names that are shown.
 */
#include "reports/common/ProbandKop.h"

#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"

ProbandNamen ToonPersoonKop(int16_t proband, forms::Label& nr, forms::Label& voornaam, forms::Label& achternaam,
                            forms::Label& periode) {
  ProbandNamen namen;
  std::string leven;
  PersoonMV77 persoon;
  persoon.HeleNaam(proband, namen.voornaam, namen.achternaam, "<onbekend>");
  persoon.Periode(proband, leven);
  nr.SetCaption(rt::CStr(proband));
  voornaam.SetCaption(namen.voornaam);
  achternaam.SetCaption(namen.achternaam);
  periode.SetCaption(leven);
  return namen;
}
