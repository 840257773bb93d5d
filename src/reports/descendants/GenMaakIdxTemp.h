#pragma once
// "Index Genealogie / Parenteel Schrijven": writes the index of the
// descendant genealogy into GEN_INDX.TMP in the temporary directory when it
// is activated, and closes itself when done. PersNr -1 afterwards: the
// writing was stopped or failed.
#include <string>

#include "reports/descendants/GenVoortgangVenster.h"

class GenMaakIdxTemp : public GenVoortgangVenster {
 public:
  GenMaakIdxTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 4200, 195}, "Schrijven van de genealogie / parenteel."};

 protected:
  bool Werk() override;
};

// The report file of the genealogy index chain.
std::string GenIndexPad();
