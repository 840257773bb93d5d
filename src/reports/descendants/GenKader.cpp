/*
 * Fills the shared HTML page frame from the descendant options and writes the text foot. Both read
 * the process-wide options through GP() when called, so they reflect whatever the last options
 * dialog stored there.
 */
#include "reports/descendants/GenKader.h"

#include "reports/common/SchrijfHulp.h"
#include "reports/descendants/GenParameters.h"

HtmlKaderTeksten GenKaderTeksten(const std::string& rapportWoord, const std::string& voornaam,
                                 const std::string& achternaam) {
  const GenParameters& gp = GP();
  // The fields follow the order of HtmlKaderTeksten: the report word and names first, then the
  // page title, the three introduction lines as one group, and the contact and link texts.
  return {rapportWoord,
          voornaam,
          achternaam,
          gp.GenTitelTekst.Tekst(),
          {gp.GenInleiding1.Tekst(), gp.GenInleiding2.Tekst(), gp.GenInleiding3.Tekst()},
          gp.GenCopyrightTekst.Tekst(),
          gp.GenMaakTekst.Tekst(),
          gp.GenEmailAdres.Tekst(),
          gp.GenEmailTekst.Tekst(),
          gp.GenHomePageURL.Tekst(),
          gp.GenURLLabelTekst.Tekst(),
          gp.GenURLTekstTekst.Tekst(),
          gp.GenPWRHomeURL.Tekst(),
          gp.GenPWRHomeTekst.Tekst(),
          true};
}

void SchrijfGenTekstVoet(const HtmlKaderTeksten& teksten) {
  kwst::EindeAlinea();
  kwst::EindeAlinea();
  SchrijfStaartRegels(teksten);
}
