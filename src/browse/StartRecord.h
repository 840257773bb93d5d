#pragma once
// "Start Persoon / Relatie": the door to browsing. The user gives a person
// or relation number, or "N" for a new one, and the view opens for it;
// when the view closes the dialog empties itself for the next number.
#include <cstdint>

#include "platform/forms/Forms.h"

class StartRecord : public forms::Form {
 public:
  StartRecord();

  forms::Label Prompt{*this, "Prompt", {600, 420, 3510, 195}, "Geef een Persoonsnummer of een Relatienummer"};
  forms::Label PersNrLabel{*this, "PersNrLabel", {600, 900, 975, 255}, "Persoonsnr."};
  forms::TextBox PersNr{*this, "PersNr", {1680, 900, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::Label PersRange{*this, "PersRange", {2760, 900, 1335, 255}};
  forms::CommandButton ZoekButton{*this, "ZoekButton", {4320, 840, 1455, 375}, "&Zoek Persoon", {.TabIndex = 1}};
  forms::Label RelNrLabel{*this, "RelNrLabel", {600, 1380, 975, 255}, "Relatienr."};
  forms::TextBox RelNr{*this, "RelNr", {1680, 1380, 735, 285}, {.MaxLength = 5, .TabIndex = 2}};
  forms::Label RelRange{*this, "RelRange", {2760, 1380, 1335, 255}};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 3360, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 3}};
  forms::CommandButton OKButton{*this, "OKButton", {1560, 3360, 1455, 375}, "&OK", {.TabIndex = 4}};
  forms::CommandButton NwPersButton{*this, "NwPersButton", {3060, 3360, 1455, 375}, "Nieuwe &Persoon", {.TabIndex = 5}};
  forms::CommandButton NwRelButton{*this, "NwRelButton", {4560, 3360, 1455, 375}, "Nieuwe &Relatie", {.TabIndex = 6}};

 protected:
  void Form_Load() override;

 private:
  void OKButton_Click();
  void NwPersButton_Click();
  void NwRelButton_Click();
  void ZoekButton_Click();
  void BackButton_Click();
  // Enter and leaving a field: "N" or a valid normal record of the field's
  // file (soort); the person field's picker key F2 (modus).
  void Veld_KeyDown(forms::TextBox& veld, int16_t soort, int16_t modus, int16_t& KeyCode, int16_t Shift);
  void Veld_LostFocus(forms::TextBox& veld, int16_t soort);
  bool VeldGeldig(forms::TextBox& veld, int16_t soort);
};
