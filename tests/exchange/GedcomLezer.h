#pragma once
// An independent reader of the record files for the import's tests: each
// record as a short text of the fields that differ from an empty record,
// read straight from the bytes by the record layouts.
#include <cstdint>
#include <string>

namespace gedcomtest {

// "achternaam=Jansen voornaam=Jan geslacht=M geb=05-03-1850 gebplaats=2 rel1=2"
std::string Persoon(const std::string& bestand, int nr);
// "man=2 vrouw=3 whuw=01-05-1875 kind1=4"
std::string Relatie(const std::string& bestand, int nr);
// "rubriek=4096 bij=2 prog=23 volg=0 zelfde=0 tekst=..."
std::string Opmerking(const std::string& bestand, int nr);
// "Amsterdam" (the name, trimmed; the province after a "/" when set)
std::string Plaats(const std::string& bestand, int nr);
// The number of records, administration record included.
int Aantal(const std::string& bestand, int lengte);

}  // namespace gedcomtest
