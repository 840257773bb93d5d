#pragma once
// Finding the contact service's place under which the series of one own
// place are sent: by name, country and province after bringing the own
// province and country to the service's codes, then through a few places
// that the service writes otherwise, then with the user's correction.
#include <cstdint>
#include <string>

// An index into TRX().Plaatsen (possibly of a place just appended under its
// own name), -1 when the place is not to be exported, -2 when the user
// stopped the export or the place could not be read. gelezenNaam, when
// given, gets the own place's name as read.
int16_t ControleerTRXPlaats(int16_t nr, std::string* gelezenNaam = nullptr);
