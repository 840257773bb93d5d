#pragma once
// "Index Genealogie / Parenteel Schrijven": writes the index of the
// descendant genealogy into GEN_INDX.TMP in the temporary directory when it
// is activated, and closes itself when done. PersNr -1 afterwards: the
// writing was stopped or failed.
#include <string>

#include "reports/descendants/GenSchrijfVenster.h"

class GenMaakIdxTemp : public GenSchrijfVenster {
 public:
  GenMaakIdxTemp();

 protected:
  bool Werk() override;
};

// The report file of the genealogy index chain.
std::string GenIndexPad();
