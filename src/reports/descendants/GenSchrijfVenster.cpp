/*
 * Hides the Terug and OK buttons on load and previews keys, so that Escape still reaches Terug by
 * pressing the hidden button.
 */
#include "reports/descendants/GenSchrijfVenster.h"

GenSchrijfVenster::GenSchrijfVenster(std::string naam, std::string titel)
    : GenVoortgangVenster(std::move(naam), std::move(titel)) {}

void GenSchrijfVenster::Form_Load() {
  GenVoortgangVenster::Form_Load();
  BackButton.SetVisible(false);
  OKButton.SetVisible(false);
  SetKeyPreview(true);
}

void GenSchrijfVenster::Form_KeyDown(int16_t& KeyCode, int16_t) {
  if (KeyCode == forms::vbKeyEscape) BackButton.Press();
}
