/*
 * Layout of the person-card dialog: a prompt, two range boxes each with a search button, and
 * labels for surname, first names and period. It also has OK and Terug buttons. Index 0 of every
 * control array belongs to the "Vanaf" row and index 1 to the "t/m" row. Tabbing runs box, search,
 * box, search, OK, Terug.
 */
#pragma once
// "Persoonskaarten": a card for every person record of a range.
#include <cstdint>

#include "platform/forms/Forms.h"

class PrsKrtn : public forms::Form {
 public:
  PrsKrtn();

  forms::Label PromptLabel{*this, "PromptLabel", {240, 240, 4000, 255}, "Geef de gewenste Persoonsnummers:"};
  forms::Label VanafLabel{*this, "VanafLabel", {240, 840, 800, 255}, "Vanaf"};
  forms::Label TotMetLabel{*this, "TotMetLabel", {240, 1740, 800, 255}, "t/m"};
  // The two boxes accept at most five characters each.
  forms::ControlArray<forms::TextBox> RecordNrPers{*this,
                                                   "RecordNrPers",
                                                   {{0, {1080, 810, 735, 285}, "", {.MaxLength = 5, .TabIndex = 0}},
                                                    {1, {1080, 1710, 735, 285}, "", {.MaxLength = 5, .TabIndex = 2}}}};
  forms::ControlArray<forms::CommandButton> ZoekPersButton{
      *this,
      "ZoekPersButton",
      {{0, {1920, 780, 735, 375}, "Zoek", {.TabIndex = 1}}, {1, {1920, 1680, 735, 375}, "Zoek", {.TabIndex = 3}}}};
  // The surname sits level with its box and the first names one line below, with the period to the
  // right of them.
  forms::ControlArray<forms::Label> AchterNmPersoon{
      *this, "AchterNmPersoon", {{0, {2880, 840, 3000, 255}, ""}, {1, {2880, 1740, 3000, 255}, ""}}};
  forms::ControlArray<forms::Label> VoorNmPersoon{
      *this, "VoorNmPersoon", {{0, {2880, 1140, 3000, 255}, ""}, {1, {2880, 2040, 3000, 255}, ""}}};
  forms::ControlArray<forms::Label> PeriodePersoon{
      *this, "PeriodePersoon", {{0, {6000, 840, 1200, 255}, ""}, {1, {6000, 1740, 1200, 255}, ""}}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 4}};
  // Terug is marked as the form's cancel button and simply unloads the dialog.
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 5}};

 protected:
  void Form_Load() override;

 private:
  void RecordNrPers_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  void RecordNrPers_LostFocus(int Index);
  void ZoekPersButton_Click(int Index);
  void OKButton_Click();
  void BackButton_Click();
  // Shows the names and period of the person in box Index.
  void ToonPersoon(int Index);
};
