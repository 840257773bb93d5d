#pragma once
// The page frame of the descendant genealogy and its index: the shared HTML
// frame filled from the descendant options, and the text foot.
#include <string>

#include "reports/common/HtmlKader.h"

// The page texts of the options, with the report word and the Stamouder's
// names for the page title.
HtmlKaderTeksten GenKaderTeksten(const std::string& rapportWoord, const std::string& voornaam,
                                 const std::string& achternaam);

// Two empty closing writes (the first ends an open paragraph), then the
// copyright and made-with lines.
void SchrijfGenTekstVoet(const HtmlKaderTeksten& teksten);
