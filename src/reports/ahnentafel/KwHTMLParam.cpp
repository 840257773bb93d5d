/*
 * Builds the ahnentafel footer dialog on the shared footer-options form.
 */
#include "reports/ahnentafel/KwHTMLParam.h"

KwHTMLParam::KwHTMLParam() : KwstHtmlVoetParam("KwHTMLParam", "Kwartierstaat Uitvoeropties voor Internet", true) {}
