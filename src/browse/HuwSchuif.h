#pragma once
// "Volgnummer Relatie Wijzigen": asks which relation of a person is to move
// to another place in the person's order. Answers in RelNr: a normal
// relation record, 0 for none given, -1 when cancelled.
#include <cstdint>

#include "platform/forms/Forms.h"

class HuwSchuif : public forms::Form {
 public:
  HuwSchuif();

  forms::Label PromptTekst{*this, "PromptTekst", {480, 420, 1710, 195}, "Geef het Relatienummer"};
  forms::Label RelNrLabel{*this, "RelNrLabel", {480, 960, 615, 255}, "Rel Nr:"};
  forms::TextBox RecordNr{*this, "RecordNr", {1320, 960, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 3660, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 1}};
  forms::CommandButton OKButton{*this, "OKButton", {1620, 3660, 1455, 375}, "&Opslaan", {.TabIndex = 2}};

 protected:
  void Form_Load() override;

 private:
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  // Leaving the field: an empty field or a normal relation record.
  bool NummerGeldig();
  void OKButton_Click();
  void BackButton_Click();
};
