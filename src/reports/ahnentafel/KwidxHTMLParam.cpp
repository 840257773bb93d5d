/*
 * Names the shared HTML footer dialog for the ahnentafel index.
 */
#include "reports/ahnentafel/KwidxHTMLParam.h"

KwidxHTMLParam::KwidxHTMLParam()
    : KwstHtmlVoetParam("KwidxHTMLParam", "Kwartierstaatindex Uitvoeropties voor Internet", false) {}
