#pragma once
// "Genealogie / Parenteel Schrijven": writes the descendant genealogy as
// text or HTML into GEN_DATA.TMP in the temporary directory when it is
// activated, and closes itself when done. PersNr -1 afterwards: the writing
// was stopped or failed.
#include <string>

#include "reports/descendants/GenSchrijfVenster.h"

class GenMaakTemp : public GenSchrijfVenster {
 public:
  GenMaakTemp();

 protected:
  bool Werk() override;
};

// The report file of the genealogy text chain.
std::string GenRapportPad();
