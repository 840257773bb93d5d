#pragma once
// Looking up provinces and countries by code and by name, in a built-in
// table of province names and in the service's province and country tables.
#include <string>

// The name of a province in a country: the built-in table first (exact key
// of both codes padded to three characters), else the first service
// province with that code (any country); empty when unknown.
std::string ProvincieNaam(const std::string& prov, const std::string& land);
// The code of the first service province of that name (case ignored).
std::string ZoekProvincieCode(const std::string& naam);
// The name of a country code after replacing the usual other codes ("BRD",
// "FRA", "VS", ...); "Nederland" for "NL" when the service has no entry.
std::string ZoekLandNaam(std::string code);
// The code of a country name (case ignored); "NL" for "Nederland".
std::string ZoekLandCode(const std::string& naam);
