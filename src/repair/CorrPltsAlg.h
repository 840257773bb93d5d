#pragma once
// The replacement of one place code by another in every person and
// relation record: the old and the new code with the name and province of
// each, a confirmation, then the run in the progress window CorrPltsTemp,
// which reads the two codes from this window.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrPltsAlg : public forms::Form {
 public:
  CorrPltsAlg();

  forms::ControlArray<forms::Label> aantal_plts_label{
      *this,
      "aantal_plts_label",
      {{0, {600, 480, 7455, 255}, "Wijzig alle vermeldingen in Persoonsrecords en Relatierecords:"}}};
  forms::Label plaats_oud_label{*this, "plaats_oud_label", {600, 1260, 1695, 255}, "Plaatscode (oud)"};
  forms::TextBox PlaatsNrOud{*this, "PlaatsNrOud", {2400, 1200, 735, 315}, {.MaxLength = 5, .TabIndex = 0}};
  forms::Label PltsNmOud{*this, "PltsNmOud", {3240, 1230, 3030, 255}, "", {.BorderStyle = 1}};
  forms::Label ProvOud{*this, "ProvOud", {6360, 1230, 510, 255}, "", {.BorderStyle = 1}};
  forms::Label plaats_nieuw_label{*this, "plaats_nieuw_label", {600, 1800, 1695, 255}, "Plaatscode (nieuw)"};
  forms::TextBox PlaatsNrNieuw{*this, "PlaatsNrNieuw", {2400, 1740, 735, 315}, {.MaxLength = 5, .TabIndex = 1}};
  forms::Label PltsNmNieuw{*this, "PltsNmNieuw", {3240, 1770, 3030, 255}, "", {.BorderStyle = 1}};
  forms::Label ProvNieuw{*this, "ProvNieuw", {6360, 1770, 510, 255}, "", {.BorderStyle = 1}};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 2}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK", {.TabIndex = 3}};

 protected:
  void Form_Load() override;

 private:
  void PlaatsNrOud_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PlaatsNrNieuw_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PlaatsNrOud_LostFocus();
  void PlaatsNrNieuw_LostFocus();
  void OKButton_Click();
  void BackButton_Click();

  void Toets(forms::TextBox& vak, forms::Label& naam, forms::Label& prov, int16_t& KeyCode, int16_t Shift);
  // The check of a code box, which fills the row's name and province; a
  // refused code keeps the focus in its box.
  bool CodeGeldig(forms::TextBox& vak, forms::Label& naam, forms::Label& prov);
};
