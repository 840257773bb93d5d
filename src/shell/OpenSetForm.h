#pragma once
// The open-set dialog: lists the data sets of the settings and makes the
// chosen one the active set. At start-up the main window loads it without
// showing it, puts the recorded set into the set field and runs OK itself.
#include "platform/forms/Forms.h"

class OpenSetForm : public forms::Form {
 public:
  OpenSetForm();

  forms::Label PromptLabel{*this, "PromptLabel", {360, 480, 4335, 255}, "Selecteer een Bestandenset"};
  forms::ComboBox SetPicklist{*this, "SetPicklist", {360, 840, 8655, 315}, "<geen bestandenset aanwezig>"};
  forms::CommandButton OKButton{*this, "OKButton", {1200, 5880, 1095, 375}, "&OK"};
  forms::CommandButton CancelButton{*this, "CancelButton", {0, 5880, 1095, 375}, "&Terug"};

  // Opens the set named in the set field.
  void OKButton_Click();

 protected:
  void Form_Load() override;

 private:
  void SetPicklist_KeyDown(int16_t& KeyCode, int16_t Shift);
  void CancelButton_Click();
};
