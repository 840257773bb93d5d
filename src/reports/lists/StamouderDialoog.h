#pragma once
// The progenitor dialog that the branch statistics and the population
// chart share: a person number, the person picker, and a report run that
// leaves the dialog open for the next progenitor.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

class StamouderDialoog : public forms::Form {
 public:
  StamouderDialoog(const std::string& naam, const std::string& toelichting);

  forms::Label LabelToelichting;
  forms::Label LabelPrompt{
      *this, "LabelPrompt", {240, 1200, 4200, 255}, "Geef het persoonsnummer van de stamouder:", {.TabIndex = 5}};
  forms::TextBox PersNr{*this, "PersNr", {4560, 1170, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::CommandButton ZoekButton{*this, "ZoekButton", {5520, 1110, 1455, 375}, "&Zoek Persoon", {.TabIndex = 1}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 2}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 3}};

 protected:
  void Form_Load() override;
  // The progenitor's number, or 0 after the refusal message.
  int16_t Stamouder();
  virtual void OKButton_Click() = 0;

 private:
  void PersNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PersNr_LostFocus();
  void ZoekButton_Click();
  void BackButton_Click();
};
