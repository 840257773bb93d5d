#pragma once
// "Gezinsblad Uitvoeropties": the relation of the head of family the sheet
// shows (up to five, the first chosen), the kind of sheet, and whether
// numbers and remarks are written. Choosing a kind presets the other two;
// Compact and F6-Blad lock the remarks. OK stores the choices when
// OpslaanVelden is "J" (a choice left as the dialog showed it is no change
// of this program's own, settings/IniWeergave.h); Terug cancels the sheet.
#include <cstdint>

#include "platform/forms/Forms.h"
#include "settings/IniWeergave.h"

class GezinSchParam : public forms::Form {
 public:
  GezinSchParam();

  forms::Label GezinVanLabel{*this, "GezinVanLabel", {120, 180, 1455, 255}, "Gezinsblad van"};
  forms::Label NrGezinshoofd{*this, "NrGezinshoofd", {1620, 180, 735, 255}, {.BorderStyle = 1}};
  forms::Label VoorNaamHoofd{*this, "VoorNaamHoofd", {2400, 180, 2775, 255}, {.BorderStyle = 1}};
  forms::Label AchterNaamHoofd{*this, "AchterNaamHoofd", {5220, 180, 2535, 255}, {.BorderStyle = 1}};
  forms::Label PeriodeHoofd{*this, "PeriodeHoofd", {7800, 180, 1455, 255}, {.Alignment = 2, .BorderStyle = 1}};

  forms::ControlArray<forms::OptionButton> KiesPartner{
      *this, "KiesPartner", 0, 4, [](int k) {
        return forms::Element{k, {120, 720 + 420 * k, 255, 255}, "", {.TabIndex = k}};
      }};
  forms::ControlArray<forms::Label> RelNrPartner{
      *this, "RelNrPartner", 0, 4, [](int k) {
        return forms::Element{k, {480, 720 + 420 * k, 735, 255}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> NrPartner{
      *this, "NrPartner", 0, 4, [](int k) {
        return forms::Element{k, {1260, 720 + 420 * k, 735, 255}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> VoorNaamPartner{
      *this, "VoorNaamPartner", 0, 4, [](int k) {
        return forms::Element{k, {2040, 720 + 420 * k, 3015, 255}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> AchterNaamPartner{
      *this, "AchterNaamPartner", 0, 4, [](int k) {
        return forms::Element{k, {5100, 720 + 420 * k, 2655, 255}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> PeriodePartner{
      *this, "PeriodePartner", 0, 4, [](int k) {
        return forms::Element{k, {7800, 720 + 420 * k, 1455, 255}, "", {.Alignment = 2, .BorderStyle = 1}};
      }};

  forms::Label SoortBladLabel{*this, "SoortBladLabel", {120, 3060, 3975, 255}, "Soort Gezinsblad"};
  forms::ComboBox SoortBladBox{
      *this, "SoortBladBox", {4200, 3000, 1695, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 5}};
  forms::Label OokNrsLabel{*this, "OokNrsLabel", {120, 3540, 3975, 255}, "Ook Persoons- en Relatienummers uitvoeren ?"};
  forms::ComboBox OokNrsBox{
      *this, "OokNrsBox", {4200, 3480, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 6}};
  forms::Label OokOpmLabel{*this, "OokOpmLabel", {120, 4020, 3975, 255}, "Ook Opmerkingen uitvoeren ?"};
  forms::ComboBox OokOpmBox{
      *this, "OokOpmBox", {4200, 3960, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 7}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 8}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 9}};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // The numbers and remarks choices take the defaults of the chosen kind.
  void SoortRegel();
  void OKButton_Click();
  void BackButton_Click();
  void ToonRij(int k, bool zichtbaar);
  void ZetKeuzes() const;

  IniWeergave weergave_{[this] { ZetKeuzes(); }};
};
