/*
 * Turns the ahnentafel options into the inputs of the shared page frame and the shared phrases.
 */
#include "reports/ahnentafel/KwstParameters.h"

#include "base/Hoofdmodule.h"

HtmlKaderTeksten KwstKaderTeksten(const std::string& voornaam, const std::string& achternaam) {
  const KwstParameters& kp = KP();
  return {"Kwartierstaat",
          voornaam,
          achternaam,
          kp.KwTitelTekst.Tekst(),
          {kp.KwInleiding1.Tekst(), kp.KwInleiding2.Tekst(), kp.KwInleiding3.Tekst()},
          kp.KwCopyrightTekst.Tekst(),
          kp.KwMaakTekst.Tekst(),
          kp.KwEmailAdres.Tekst(),
          kp.KwEmailTekst.Tekst(),
          kp.KwHomePageURL.Tekst(),
          kp.KwURLLabelTekst.Tekst(),
          kp.KwURLTekstTekst.Tekst(),
          kp.KwPWRHomeURL.Tekst(),
          kp.KwPWRHomeTekst.Tekst()};
}

ZinOpties KwstZinOpties() {
  const KwstParameters& kp = KP();
  const Hoofdmodule& hm = HM();
  // The flags count as yes when non-zero, so -1 and any other non-zero value are true. The last
  // field is always 1.
  return {hm.HtmlUitvoer != 0, kp.KwOokOpm != 0, hm.KwOokNummers != 0, kp.KwAantalOpm, 1};
}
