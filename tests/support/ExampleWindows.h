#pragma once
// The example windows of docs/forms.md: a view that lets the user choose a
// person number in a small prompt and shows the choice. The prompt hands its
// result back through a shared variable, as every dialog of the program does.
#include <cstdint>

#include "platform/forms/Forms.h"

namespace example {

// The example's shared variables (in the program: struct Hoofdmodule, HM()).
struct Gedeeld {
  int16_t PersNr = 0;  // the chosen person; -1 cancelled
};
Gedeeld& SV();

// The prompt: a person number of at least 2, checked when the field is left.
class VraagNummer : public forms::Form {
 public:
  VraagNummer();

  forms::Label NummerLabel{*this, "NummerLabel", {480, 420, 1335, 195}, "Persoons Nr"};
  forms::TextBox RecordNr{*this, "RecordNr", {2220, 360, 735, 285}, {.MaxLength = 5}};
  forms::CommandButton BackButton{*this, "BackButton", {60, 3660, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1620, 3660, 1455, 375}, "&OK", {.Default = true}};

 protected:
  void Form_Load() override;

 private:
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RecordNr_LostFocus();
  void OKButton_Click();
  void BackButton_Click();
  bool NummerGeldig();
};

// The view, shown without blocking as a program's main window is; closing
// it ends the program.
class ToonVoorbeeld : public forms::Form {
 public:
  ToonVoorbeeld();

  forms::Label PersoonLabel{*this, "PersoonLabel", {360, 480, 1335, 255}, "Persoon"};
  forms::Label Keuze{*this, "Keuze", {2220, 480, 2775, 255}, "<geen>", {.BorderStyle = 1}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton KiesButton{*this, "KiesButton", {1200, 5880, 1215, 375}, "&Kies"};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void KiesButton_Click();
  void BackButton_Click();
};

// The start procedure of the example: shows the view.
void Start();

}  // namespace example
