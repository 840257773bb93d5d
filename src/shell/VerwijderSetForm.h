#pragma once
// The dialog that takes a data set off the list of sets and, when chosen
// and confirmed, deletes its record files and directories. Whichever set is
// taken off, the open set is closed and no set is active afterwards.
#include <string>

#include "platform/forms/Forms.h"

struct SetPaden;

class VerwijderSetForm : public forms::Form {
 public:
  VerwijderSetForm();

  forms::Label PromptLabel{*this, "PromptLabel", {360, 480, 4335, 255}, "Selecteer de Bestandenset:"};
  forms::ComboBox SetPicklist{*this, "SetPicklist", {360, 840, 8655, 315}, "<geen bestandenset aanwezig>"};
  forms::CommandButton OKButton{*this, "OKButton", {1200, 5880, 1095, 375}, "&OK"};
  forms::CommandButton CancelButton{*this, "CancelButton", {0, 5880, 1095, 375}, "&Terug"};
  forms::Frame Frame1{*this, "Frame1", {360, 1440, 8655, 1335}, "Bestandenset"};
  forms::OptionButton DeleteNee{*this, "DeleteNee", {240, 360, 255, 255}, {.Container = &Frame1}};
  forms::OptionButton DeleteJa{*this, "DeleteJa", {240, 840, 255, 255}, {.Container = &Frame1}};
  forms::Label DeleteNeeLabel{*this,
                              "DeleteNeeLabel",
                              {600, 360, 7815, 255},
                              "alleen uit de lijst halen (bestanden op de schijf laten staan)",
                              {.Container = &Frame1}};
  forms::Label DeleteJaLabel{*this,
                             "DeleteJaLabel",
                             {600, 840, 7815, 255},
                             "uit de lijst halen en bestanden vernietigen (deleten)",
                             {.Container = &Frame1}};

 protected:
  void Form_Load() override;

 private:
  void SetPicklist_KeyDown(int16_t& KeyCode, int16_t Shift);
  void OKButton_Click();
  void CancelButton_Click();
  void DeleteNeeLabel_Click();
  void DeleteJaLabel_Click();

  // The name the list's text stands for when it is looked up in the list of
  // sets.
  std::string ZoekNaam() const;
  // Takes entry idx off the list of sets; the last entry fills the gap.
  void HaalUitLijst(int16_t idx);
  void VerwijderVanSchijf(const SetPaden& paden);
};
