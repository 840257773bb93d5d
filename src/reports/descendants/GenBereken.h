#pragma once
// "Opbouwen Genealogie / Parenteel": builds the descendant tree of
// StamouderNr when it is activated and closes itself when done. PersNr -1
// afterwards: the build was stopped or the Stamouder could not be read. A
// build that stopped on a record it could not read stays open; its OK lets
// the chain go on with the nodes made so far.
#include "reports/descendants/GenVoortgangVenster.h"

class GenBereken : public GenVoortgangVenster {
 public:
  GenBereken();

  forms::Label OpbouwLabel{*this, "OpbouwLabel", {480, 420, 4200, 195}, "Opbouwen van de genealogie / parenteel."};
  forms::Label MaximumLabel{
      *this, "MaximumLabel", {1560, 2460, 3825, 195}, "Maximum aantal hoofdpersonen bereikt...", {.Bold = true}};

 protected:
  void Form_Load() override;
  bool Werk() override;
};
