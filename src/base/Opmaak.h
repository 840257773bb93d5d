#pragma once
// Formatting of numbers, names and numerals for views, reports and exports.
#include <cstdint>
#include <string>

// An empty text for 0, otherwise the number without a leading blank.
std::string NrTekst(int16_t Getal);
// The number in a field of Breedte characters: "R" aligns it right (a number
// wider than the field loses its leading digits), anything else left.
std::string NrOpmaak(int32_t Getal, int16_t Breedte, const std::string& Richting);
// The first Lengte characters of Tekst, filled up with the first character
// of Teken.
std::string VulAan(const std::string& Tekst, int16_t Lengte, const std::string& Teken);
// Roman numerals; an empty text for 0 and below.
std::string RomeinsCijfer(int16_t Getal);
// A surname with its prefixes moved behind a comma ("van der Berg" becomes
// "Berg, van der"), with the prefix lists of the settings.
std::string SplitsVoorvoegsel(const std::string& Naam);
// A place text split into the place and up to two qualifying parts, from
// brackets ("Amsterdam (nh)") or commas ("Amsterdam, Noord-Holland, Nederland").
void SplitsNaamDelen(std::string& Naam, std::string& Deel1, std::string& Deel2);
