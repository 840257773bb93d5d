#pragma once
// "Genealogie / Parenteel Schrijven": writes the descendant genealogy as
// text or HTML into GEN_DATA.TMP in the temporary directory when it is
// activated, and closes itself when done. PersNr -1 afterwards: the writing
// was stopped or failed.
#include <string>

#include "reports/descendants/GenVoortgangVenster.h"

class GenMaakTemp : public GenVoortgangVenster {
 public:
  GenMaakTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 4200, 195}, "Schrijven van de genealogie / parenteel."};

 protected:
  bool Werk() override;
};

// The report file of the genealogy text chain.
std::string GenRapportPad();
