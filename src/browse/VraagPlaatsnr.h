#pragma once
// The place list's jump by code "Ga naar een Plaatscode": the code typed is
// checked against the place file when the box is left and the place's name
// shown beside it. OK answers the typed number in BufPltsNr without checking
// it again (the place list bounds it). OK is both the default and the cancel
// button.
#include <cstdint>

#include "platform/forms/Forms.h"

class VraagPlaatsnr : public forms::Form {
 public:
  VraagPlaatsnr();

  forms::Label PromptTekst{*this, "PromptTekst", {540, 420, 1455, 195}, "Geef de Plaatscode:"};
  forms::Label PltsNrLabel{*this, "PltsNrLabel", {540, 960, 840, 195}, "Plaatscode:"};
  forms::TextBox RecordNr{*this, "RecordNr", {1470, 960, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::TextBox PlaatsNm{
      *this, "PlaatsNm", {2385, 945, 2775, 285}, {.Locked = true, .MaxLength = 30, .TabStop = false}};
  forms::CommandButton OKButton{*this, "OKButton", {120, 3690, 1455, 375}, "&OK", {.Cancel = true, .Default = true}};

 protected:
  void Form_Load() override;

 private:
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RecordNr_LostFocus();
  void OKButton_Click();
};
