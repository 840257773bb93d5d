#pragma once
// "Info Persoon": the information text of the person in PersNr, closed with
// OK (also Enter, Escape and the close box). PersNr stays as it was.
#include "platform/forms/Forms.h"

class PersInfoForm : public forms::Form {
 public:
  PersInfoForm();

  forms::Label PersNrLabel{*this, "PersNrLabel", {240, 240, 735, 255}, "PersNr"};
  forms::Label PNr{*this, "PNr", {1080, 240, 975, 255}};
  forms::TextBox InfoTekst{*this,
                           "InfoTekst",
                           {240, 600, 6255, 2895},
                           {.Locked = true, .MultiLine = true, .ScrollBars = 2, .TabStop = false}};
  forms::CommandButton OKButton{*this, "OKButton", {240, 3600, 1215, 375}, "&OK", {.Cancel = true, .TabIndex = 0}};

 protected:
  void Form_Load() override;

 private:
  void OKButton_Click();
};
