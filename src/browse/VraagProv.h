#pragma once
// The province prompt "Invoer Plaats - Provinciecode" of the place look-up:
// shows the new place's name (ProvPlaatsNm) and asks its two-character
// province code, left in ProvCode. It has no cancel: OK is both the default
// and the cancel button, so Enter and Escape keep what was typed; the box
// takes the two characters that are kept.
#include "platform/forms/Forms.h"

class VraagProv : public forms::Form {
 public:
  VraagProv();

  forms::Label PromptTekst{*this, "PromptTekst", {660, 360, 2955, 255}, "Geef de Provinciecode voor deze Plaats"};
  forms::Label PltsLabel{*this, "PltsLabel", {660, 900, 2055, 255}, "<Plaatsnaam>"};
  forms::TextBox ProvCode{*this, "ProvCode", {2880, 900, 495, 285}, {.MaxLength = 2}};
  forms::CommandButton OKButton{*this, "OKButton", {180, 3660, 1455, 375}, "&OK", {.Cancel = true, .Default = true}};

 protected:
  void Form_Load() override;

 private:
  void ProvCode_GotFocus();
  void ProvCode_KeyDown(int16_t& KeyCode, int16_t Shift);
  void ProvCode_LostFocus();
  void OKButton_Click();
};
