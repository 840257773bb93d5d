#pragma once
// The progress window of the descendant writers: it shows no buttons, and
// Escape asks the writing to stop as Terug would.
#include <cstdint>
#include <string>

#include "reports/descendants/GenVoortgangVenster.h"

class GenSchrijfVenster : public GenVoortgangVenster {
 public:
  forms::Label SchrijfLabel{*this, "SchrijfLabel", {480, 420, 4200, 195}, "Schrijven van de genealogie / parenteel."};

 protected:
  GenSchrijfVenster(std::string naam, std::string titel);

  void Form_Load() override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
};
