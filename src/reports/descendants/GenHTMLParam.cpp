/*
 * Fills the shared HTML footer dialog for the descendant reports. The header shows the Stamouder,
 * the footer texts from OK go into the descendant options, and the PWR home link counts as present
 * when its stored URL is not blank.
 */
#include "reports/descendants/GenHTMLParam.h"

#include "reports/common/VasteTekst.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/StamouderKop.h"

GenHTMLParam::GenHTMLParam()
    : HtmlVoetParam("GenHTMLParam", "Genealogie / Parenteel Uitvoeropties voor Internet",
                    {"GenVanLabel", "Genealogie van", "GEN"}, false) {}

void GenHTMLParam::ToonKop() { ToonStamouderKop(NrProband, VoorNmProband, AchterNmProband, Periode); }

void GenHTMLParam::ZetOpties(const HtmlVoetTeksten& t) {
  GenParameters& gp = GP();
  gp.GenEmailAdres = t.emailAdres;
  gp.GenEmailTekst = t.emailTekst;
  gp.GenHomePageURL = t.homePageURL;
  gp.GenURLLabelTekst = t.urlLabelTekst;
  gp.GenURLTekstTekst = t.urlTekstTekst;
}

// An option that was never assigned holds characters of code 0, which IsBlanco also reads as
// blank.
bool GenHTMLParam::HeeftPWRHome() const { return !IsBlanco(GP().GenPWRHomeURL.Tekst()); }
