#pragma once
// The settings and the text of the settings file: the settings a text
// gives, by the read rules of the catalogue, and the text the settings are
// written as.
#include <string>

#include "base/Instellingen.h"

namespace ini {

// Gives every setting its default and empties every list.
void ZetStandaarden(Instellingen& instellingen);
// Takes in the settings the text holds, over what instellingen holds; a
// line ends at CR, CR LF or LF.
void LeesTekst(const std::string& tekst, Instellingen& instellingen);
// The settings as a program that reads the text holds them: the defaults,
// then the text.
Instellingen UitTekst(const std::string& tekst);
// Every section in catalogue order, as the file holds them.
std::string BestandsTekst(const Instellingen& instellingen);

}  // namespace ini
