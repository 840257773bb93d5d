#pragma once
// The place list's jump by name "Ga naar een Plaatsnaam": the name typed is
// looked up when the box is left (never added to the place file), and the
// place found is shown with its code and province code. OK answers the code
// shown in BufPltsNr (0 when none). OK is both the default and the cancel
// button, so Enter and Escape answer the last place found.
#include <cstdint>

#include "platform/forms/Forms.h"

class VraagPlaatsnm : public forms::Form {
 public:
  VraagPlaatsnm();

  forms::Label PromptTekst{*this, "PromptTekst", {540, 420, 1485, 195}, "Geef de Plaatsnaam:"};
  forms::Label PltsNmLabel{*this, "PltsNmLabel", {540, 960, 840, 195}, "Plaatsnaam:"};
  forms::TextBox PlaatsnaamTekst{*this, "PlaatsnaamTekst", {540, 1260, 3030, 315}, {.MaxLength = 40, .TabIndex = 0}};
  forms::Label ProvLabel{*this, "ProvLabel", {3690, 960, 840, 195}, "Provcode:"};
  forms::TextBox ProvcodeTekst{*this,
                               "ProvcodeTekst",
                               {3690, 1260, 510, 315},
                               {.Alignment = 1, .Locked = true, .MaxLength = 2, .TabStop = false}};
  forms::Label PltsNrLabel{*this, "PltsNrLabel", {4635, 960, 840, 195}, "Plaatscode:"};
  forms::TextBox PlaatsnrTekst{*this,
                               "PlaatsnrTekst",
                               {4635, 1260, 960, 315},
                               {.Alignment = 1, .Locked = true, .MaxLength = 5, .TabStop = false}};
  forms::CommandButton OKButton{*this, "OKButton", {120, 3690, 1455, 375}, "&OK", {.Cancel = true, .Default = true}};

 protected:
  void Form_Load() override;

 private:
  void PlaatsnaamTekst_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PlaatsnaamTekst_LostFocus();
  void OKButton_Click();
};
