#pragma once
// The progress window of the ahnentafel build and writers, counting slots
// ("Aantal kwartieren:").
#include <string>

#include "reports/common/VoortgangVenster.h"

class KwstVoortgangVenster : public VoortgangVenster {
 public:
  forms::Label& KwartierenLabel = AantalLabel;
  forms::TextBox& Kwartieren = Aantal;

 protected:
  KwstVoortgangVenster(std::string naam, std::string titel)
      : VoortgangVenster(std::move(naam), std::move(titel), {"Kwartieren", "Aantal kwartieren:"}) {}
};
