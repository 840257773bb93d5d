#pragma once
// The exclusion dialogs of the descendant reports: up to 15 persons whose
// descendants the tree does not follow (they keep their own node). Every
// showing starts with 15 empty rows; OK fills GenRecordNrVolgNiet, Terug
// (or Escape) ends the chain and leaves the list as it was.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

class GenUitsluitDialoog : public forms::Form {
 public:
  forms::Label StamouderLabel{*this, "StamouderLabel", {120, 180, 1095, 255}, "Stamouder:"};
  forms::Label NrStamouder{*this, "NrStamouder", {1260, 180, 735, 255}, {.BorderStyle = 1}};
  forms::Label VoorNmStamouder{*this, "VoorNmStamouder", {2040, 180, 2895, 255}, {.BorderStyle = 1}};
  forms::Label AchterNmStamouder{*this, "AchterNmStamouder", {4980, 180, 2895, 255}, {.BorderStyle = 1}};
  forms::Label Periode{*this, "Periode", {7920, 180, 1335, 255}, {.Alignment = 2, .BorderStyle = 1}};
  forms::Label ZonenLabel{
      *this, "ZonenLabel", {120, 600, 5295, 255}, "Nageslacht van de volgende personen niet opnemen:"};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 0}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 1}};
  forms::ControlArray<forms::CommandButton> ZoekButton{
      *this, "ZoekButton", 0, 14, [](int i) {
        return forms::Element{i, {120, 960 + 300 * i, 735, 285}, "Zoek", {.TabIndex = i == 0 ? 2 : 17 + i}};
      }};
  forms::ControlArray<forms::TextBox> RecordNrVolgNiet{
      *this, "RecordNrVolgNiet", 0, 14, [](int i) {
        return forms::Element{i, {900, 960 + 300 * i, 735, 285}, "", {.MaxLength = 5, .TabIndex = 3 + i}};
      }};
  forms::ControlArray<forms::Label> VoorNmVolgNiet{
      *this, "VoorNmVolgNiet", 0, 14, [](int i) {
        return forms::Element{i, {1740, 975 + 300 * i, 3015, 255}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> AchterNmVolgNiet{
      *this, "AchterNmVolgNiet", 0, 14, [](int i) {
        return forms::Element{i, {4800, 975 + 300 * i, 2895, 255}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> PeriodeVolgNiet{
      *this, "PeriodeVolgNiet", 0, 14, [](int i) {
        return forms::Element{i, {7740, 975 + 300 * i, 1515, 255}, "", {.Alignment = 2, .BorderStyle = 1}};
      }};

 protected:
  GenUitsluitDialoog(std::string naam, std::string titel);

  void Form_Load() override;
  // Whether the key (as the key filter left it) checks the field at once:
  // Enter, unless a dialog checks on other keys.
  virtual bool ControleerbijToets(int16_t KeyCode, int16_t actie) const;

 private:
  void RecordNr_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  // False when the number was refused (the check has said why).
  bool RecordNr_Controle(int Index);
  void RecordNr_LostFocus(int Index);
  void ZoekButton_Click(int Index);
  void OKButton_Click();
  void BackButton_Click();

  std::string titel_;
};
