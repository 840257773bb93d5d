/*
 * Fills a named person's labels: the number through NrTekst, names through NamenMetStandaard.
 */
#include "browse/GenoemdeLabels.h"

#include <string>

#include "base/Opmaak.h"

void ToonGenoemde(const GenoemdePersoon& persoon, forms::CaptionedControl& nr, forms::Label& voornaam,
                  forms::Label& achternaam) {
  std::string voor, achter;
  NamenMetStandaard(persoon, "<onbekend>", voor, achter);
  nr.SetCaption(NrTekst(persoon.nr));
  voornaam.SetCaption(voor);
  achternaam.SetCaption(achter);
}
