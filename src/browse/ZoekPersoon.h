#pragma once
// Finding a person: the paged person picker, and the search by name in
// which the user confirms each person found.
#include <cstdint>
#include <string>

// Shows the person picker unfiltered from record 2 and answers the chosen
// person's record number, or 0 when none was chosen. While the picker is
// open (F2 in its own go-to-number prompt) it answers 0 and changes nothing.
int32_t ZoekPersoon();

// Searches the person file from record 2 for a person of the sex Geslacht
// ("M", "V", or "*" for any) whose first name and surname equal the given
// ones, ignoring case; a name ending in "*" matches by prefix, an empty name
// matches every name. Each hit is shown for confirmation. Answers the
// confirmed person's number and puts its names (as stored) into Voornaam and
// Achternaam, or 0.
int16_t ZoekPersoonOpNaam(std::string& Voornaam, std::string& Achternaam, std::string Geslacht);

// Shows person Nr with the given names and asks whether it is the right one;
// True (-1) when the user said Ja or closed the window.
int16_t BevestigPersoon(int16_t Nr, const std::string& Voornaam, const std::string& Achternaam);
