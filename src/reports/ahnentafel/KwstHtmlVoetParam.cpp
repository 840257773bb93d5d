/*
 * Fits the shared HTML footer dialog to the ahnentafel. Its header is the proband line, its texts
 * go into the ahnentafel options, and its home-link check reads those options rather than the
 * dialog.
 */
#include "reports/ahnentafel/KwstHtmlVoetParam.h"

#include <utility>

#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstProbandKop.h"

namespace {

const HtmlVoetKop kKwstKop{"KwstVanLabel", "Kwartierstaat van", "KWST"};

}  // namespace

KwstHtmlVoetParam::KwstHtmlVoetParam(std::string naam, std::string titel, bool trimOpEnter)
    : HtmlVoetParam(std::move(naam), std::move(titel), kKwstKop, trimOpEnter) {}

void KwstHtmlVoetParam::ToonKop() { ToonProbandKop(NrProband, VoorNmProband, AchterNmProband, Periode); }

void KwstHtmlVoetParam::ZetOpties(const HtmlVoetTeksten& t) {
  KwstParameters& kp = KP();
  kp.KwEmailAdres = t.emailAdres;
  kp.KwEmailTekst = t.emailTekst;
  kp.KwHomePageURL = t.homePageURL;
  kp.KwURLLabelTekst = t.urlLabelTekst;
  kp.KwURLTekstTekst = t.urlTekstTekst;
}

// True unless IsBlanco finds the stored KwPWRHomeURL blank.
bool KwstHtmlVoetParam::HeeftPWRHome() const { return !IsBlanco(KP().KwPWRHomeURL.Tekst()); }
