#pragma once
// The progress window of the descendant reports, counting main persons
// ("Aantal hoofdpersonen:").
#include <string>

#include "reports/common/VoortgangVenster.h"

class GenVoortgangVenster : public VoortgangVenster {
 public:
  forms::Label& PersonenLabel = AantalLabel;
  forms::TextBox& Personen = Aantal;

 protected:
  GenVoortgangVenster(std::string naam, std::string titel)
      : VoortgangVenster(std::move(naam), std::move(titel), {"Personen", "Aantal hoofdpersonen:"}) {}
};
