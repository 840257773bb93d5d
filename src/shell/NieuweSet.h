#pragma once
// The dialog that creates a data set: its directories under the data
// directory, its four record files each with its administration record, its
// entry in the list of sets; the new set becomes the open set.
#include "platform/forms/Forms.h"

class NieuweSet : public forms::Form {
 public:
  NieuweSet();

  forms::ControlArray<forms::Label> PromptLabel{
      *this,
      "PromptLabel",
      {{0, {360, 480, 4335, 255}, "Geef de naam van de nieuwe Bestandenset:"},
       {1, {360, 1320, 4335, 255}, "Geef de omschrijving van de nieuwe Bestandenset:"}}};
  forms::TextBox SetNaam{*this, "SetNaam", {360, 780, 1335, 315}, {.MaxLength = 8}};
  forms::TextBox SetOmsch{*this, "SetOmsch", {360, 1620, 8655, 315}, {.MaxLength = 60}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1200, 5880, 1095, 375}, "&OK"};

 protected:
  void Form_Load() override;

 private:
  void SetNaam_GotFocus();
  void SetNaam_KeyDown(int16_t& KeyCode, int16_t Shift);
  void SetNaam_LostFocus();
  void OKButton_Click();
  void BackButton_Click();

  // Refuses a name that is listed already, with the focus back in the field.
  void ControleerNaam();
  // Makes the directories and opens the record files of the set named in
  // ActieveSetNaam; false after a failure, which has been shown.
  bool MaakSet();
};
