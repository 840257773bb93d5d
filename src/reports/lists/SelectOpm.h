#pragma once
// "Selecteer Opmerkingen": every remark line that holds a text, with the
// person or relation the remark belongs to.
#include <string>

#include "platform/forms/Forms.h"

class SelectOpm : public forms::Form {
 public:
  SelectOpm();

  forms::Label LabelConditie{*this, "LabelConditie", {240, 240, 6000, 255}, "Zoek opmerkingen met de volgende tekst:"};
  forms::TextBox ZoekTekst{*this, "ZoekTekst", {240, 600, 8900, 285}, {.MaxLength = 80, .TabIndex = 0}};
  forms::OptionButton OptionCapsJa{*this, "OptionCapsJa", {240, 1200, 255, 255}, {.TabIndex = 1, .Value = 1}};
  forms::Label LabelCapsGevoelig{
      *this, "LabelCapsGevoelig", {600, 1200, 5000, 255}, "met identieke HOOFD- en kleine letters"};
  forms::OptionButton OptionCapsNee{*this, "OptionCapsNee", {240, 1560, 255, 255}, {.TabIndex = 2}};
  forms::Label LabelCapsOngevoelig{
      *this, "LabelCapsOngevoelig", {600, 1560, 5000, 255}, "niet letten op HOOFD- of kleine letters"};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 4}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 3}};

 protected:
  void Form_Load() override;

 private:
  void OKButton_Click();
  void BackButton_Click();
};

// Writes every remark line that holds zoek, as a save would store it
// (exactly, or ignoring case), to the open report file, and the closing
// empty line; false, without a line, when the file's count could not be
// read.
bool SchrijfOpmerkingSelectie(const std::string& zoek, bool hoofdletters);
