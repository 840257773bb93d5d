#pragma once
// "Index van Kwartierstaat Schrijven": writes the ahnentafel index into
// KWSTINDX.TMP in the temporary directory when it is activated, and closes
// itself when done. PersNr -1 afterwards: the writing was stopped or failed.
#include <string>

#include "reports/ahnentafel/KwstVoortgangVenster.h"

class KwstIdxTemp : public KwstVoortgangVenster {
 public:
  KwstIdxTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 3615, 195}, "Schrijven van de index op kwartierstaat"};

 protected:
  bool Werk() override;
};

// The report file of the ahnentafel index.
std::string KwstIndexPad();
