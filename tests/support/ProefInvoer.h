#pragma once
// A test window with a person-number field whose KeyDown goes through the
// key filter (F2 opens the person picker), a name search beside it, and
// buttons that open each record-number prompt and show its answer. The
// scenarios of the entry-field services start here ("start InvoerProef").
#include "platform/forms/Forms.h"

class ProefInvoer : public forms::Form {
 public:
  ProefInvoer();

  forms::Label PersNrLabel{*this, "PersNrLabel", {360, 360, 1215, 255}, "Pers Nr"};
  forms::TextBox PersoonNr{*this, "PersoonNr", {1680, 300, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::Label VoorNaamLabel{*this, "VoorNaamLabel", {360, 780, 1215, 255}, "Voornaam"};
  forms::TextBox VoorNaam{*this, "VoorNaam", {1680, 720, 3495, 285}, {.TabIndex = 1}};
  forms::Label AchterNaamLabel{*this, "AchterNaamLabel", {360, 1200, 1215, 255}, "Achternaam"};
  forms::TextBox AchterNaam{*this, "AchterNaam", {1680, 1140, 3495, 285}, {.TabIndex = 2}};
  forms::CommandButton ZoekButton{*this, "ZoekButton", {5280, 1140, 1455, 375}, "&Zoek", {.TabIndex = 3}};
  forms::ControlArray<forms::CommandButton> VraagButton{*this,
                                                        "VraagButton",
                                                        {{0, {360, 2160, 1575, 375}, "Pers"},
                                                         {1, {2040, 2160, 1575, 375}, "Rel"},
                                                         {2, {3720, 2160, 1575, 375}, "Opm"},
                                                         {3, {360, 2640, 1575, 375}, "Pers vervolg"},
                                                         {4, {2040, 2640, 1575, 375}, "Rel vervolg"}}};
  forms::Label Antwoord{*this, "Antwoord", {360, 3240, 5295, 255}, "", {.BorderStyle = 1}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void PersoonNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void ZoekButton_Click();
  void VraagButton_Click(int Index);
  void BackButton_Click();
};

namespace proef {

// Builds the test set in the program directory and shows the window.
void StartInvoer();

}  // namespace proef
