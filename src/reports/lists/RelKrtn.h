/*
 * Layout of the relation-card dialog. It has two range boxes, and for each one the man's number
 * and names on one row with the woman's on the row below. It also has OK and Terug buttons. Index
 * 0 belongs to the "Vanaf" range and index 1 to "t/m", and tabbing goes from the first box to the
 * second, then to OK and Terug.
 */
#pragma once
// "Relatiekaarten": a card for every relation record of a range.
#include <cstdint>

#include "platform/forms/Forms.h"

class RelKrtn : public forms::Form {
 public:
  RelKrtn();

  forms::Label PromptLabel{*this, "PromptLabel", {240, 240, 4000, 255}, "Geef de gewenste Relatienummers:"};
  forms::Label VanafLabel{*this, "VanafLabel", {240, 840, 1400, 255}, "Vanaf relatienr"};
  forms::Label TotMetLabel{*this, "TotMetLabel", {240, 2340, 1400, 255}, "t/m relatienr"};
  // The two boxes accept at most five characters each.
  forms::ControlArray<forms::TextBox> RecordNrRel{*this,
                                                  "RecordNrRel",
                                                  {{0, {1680, 810, 735, 285}, "", {.MaxLength = 5, .TabIndex = 0}},
                                                   {1, {1680, 2310, 735, 285}, "", {.MaxLength = 5, .TabIndex = 1}}}};
  // Number, surname and first names read left to right; the man's row is level with the box and
  // the woman's row is 360 units lower.
  forms::ControlArray<forms::Label> RecordNrMan{
      *this, "RecordNrMan", {{0, {2580, 840, 700, 255}, ""}, {1, {2580, 2340, 700, 255}, ""}}};
  forms::ControlArray<forms::Label> AchterNmMan{
      *this, "AchterNmMan", {{0, {3360, 840, 2700, 255}, ""}, {1, {3360, 2340, 2700, 255}, ""}}};
  forms::ControlArray<forms::Label> VoorNmMan{
      *this, "VoorNmMan", {{0, {6120, 840, 3000, 255}, ""}, {1, {6120, 2340, 3000, 255}, ""}}};
  forms::ControlArray<forms::Label> RecordNrVrouw{
      *this, "RecordNrVrouw", {{0, {2580, 1200, 700, 255}, ""}, {1, {2580, 2700, 700, 255}, ""}}};
  forms::ControlArray<forms::Label> AchterNmVrouw{
      *this, "AchterNmVrouw", {{0, {3360, 1200, 2700, 255}, ""}, {1, {3360, 2700, 2700, 255}, ""}}};
  forms::ControlArray<forms::Label> VoorNmVrouw{
      *this, "VoorNmVrouw", {{0, {6120, 1200, 3000, 255}, ""}, {1, {6120, 2700, 3000, 255}, ""}}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 2}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 3}};

 protected:
  void Form_Load() override;

 private:
  void RecordNrRel_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  void RecordNrRel_LostFocus(int Index);
  void OKButton_Click();
  void BackButton_Click();
  // Shows the partners of the relation in box Index.
  void ToonRelatie(int Index);
};
