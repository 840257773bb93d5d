#pragma once
// "Kwartierstaat Uitvoeropties": the options of the ahnentafel as text or
// HTML. Every showing starts from fixed defaults and the stored KWST
// choices; OK fills the options (and stores the choices when OpslaanVelden
// is "J"), Terug cancels the report.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

class KwstTxtParam : public forms::Form {
 public:
  KwstTxtParam();

  forms::Label KwstVanLabel{*this, "KwstVanLabel", {120, 180, 1455, 255}, "Kwartierstaat van"};
  forms::Label NrProband{*this, "NrProband", {1620, 180, 735, 255}};
  forms::Label VoorNmProband{*this, "VoorNmProband", {2460, 180, 2775, 255}};
  forms::Label AchterNmProband{*this, "AchterNmProband", {5340, 180, 2535, 255}};
  forms::Label Periode{*this, "Periode", {7980, 180, 1335, 255}};

  forms::Label BroerZusLabel{*this, "BroerZusLabel", {120, 660, 3255, 255}, "Ook Broers en Zussen uitvoeren ?"};
  forms::ComboBox BroerZusBox{
      *this, "BroerZusBox", {3480, 600, 3975, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 0}};
  forms::Label KwNrLabel{*this, "KwNrLabel", {120, 1140, 3255, 255}, "Kwartiernummer Proband:"};
  forms::TextBox KwNrProband{*this, "KwNrProband", {3480, 1080, 3015, 285}, {.MaxLength = 25, .TabIndex = 1}};
  forms::Label VanafLabel{*this, "VanafLabel", {120, 1560, 3255, 255}, "Uitvoer vanaf kwartier:"};
  forms::TextBox VanafKwartier{*this, "VanafKwartier", {3480, 1500, 3015, 285}, {.MaxLength = 25, .TabIndex = 2}};
  forms::Label MaxGenLabel{*this, "MaxGenLabel", {120, 1980, 3255, 255}, "Uitvoer t/m generatie:"};
  forms::TextBox MaxGen{*this, "MaxGen", {3480, 1920, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 3}};

  forms::Label OokNrsLabel{*this, "OokNrsLabel", {120, 2460, 3255, 255}, "Ook Persoons- en Relatienummers uitvoeren ?"};
  forms::ComboBox OokNrsBox{
      *this, "OokNrsBox", {3480, 2400, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 4}};
  forms::Label CopyrightLabel{*this, "CopyrightLabel", {4680, 2460, 3615, 255}, "Ook uw copyright vermelden ?"};
  forms::ComboBox CopyrightBox{
      *this, "CopyrightBox", {8400, 2400, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 7}};
  forms::Label OokOpmLabel{*this, "OokOpmLabel", {120, 2880, 3255, 255}, "Ook Opmerkingen uitvoeren ?"};
  forms::ComboBox OokOpmBox{
      *this, "OokOpmBox", {3480, 2820, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 5}};
  forms::Label OokMV77Label{*this, "OokMV77Label", {4680, 2880, 3615, 255}, "Ook MV77 voor Windows vermelden ?"};
  forms::ComboBox OokMV77Box{
      *this, "OokMV77Box", {8400, 2820, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 8}};
  forms::Label KwHerhaalLabel{*this, "KwHerhaalLabel", {120, 3300, 3255, 255}, "Kwartierherhaling blijven volgen ?"};
  forms::ComboBox KwHerhaalBox{
      *this, "KwHerhaalBox", {3480, 3240, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 6}};
  forms::Label InHTMLLabel{*this, "InHTMLLabel", {4680, 3300, 3615, 255}, "Uitvoer voor Internet (HTML) ?"};
  forms::ComboBox InHTMLBox{
      *this, "InHTMLBox", {8400, 3240, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 9}};

  forms::Label TitelLabel{*this, "TitelLabel", {120, 3840, 1095, 255}, "Titel:"};
  forms::TextBox TitelTekst{*this, "TitelTekst", {1320, 3780, 7935, 285}, {.MaxLength = 80, .TabIndex = 10}};
  forms::Label InleidingLabel{*this, "InleidingLabel", {120, 4260, 1095, 255}, "Inleiding:"};
  forms::TextBox Inleiding1{*this, "Inleiding1", {1320, 4200, 7935, 285}, {.MaxLength = 80, .TabIndex = 11}};
  forms::TextBox Inleiding2{*this, "Inleiding2", {1320, 4560, 7935, 285}, {.MaxLength = 80, .TabIndex = 12}};
  forms::TextBox Inleiding3{*this, "Inleiding3", {1320, 4920, 7935, 285}, {.MaxLength = 80, .TabIndex = 13}};

  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 14}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 15}};

 protected:
  void Form_Load() override;

 private:
  void NummerVeld_GotFocus();
  void KwNrProband_KeyDown(int16_t& KeyCode, int16_t Shift);
  void VanafKwartier_KeyDown(int16_t& KeyCode, int16_t Shift);
  void MaxGen_KeyDown(int16_t& KeyCode, int16_t Shift);
  void KwNrProband_LostFocus();
  void VanafKwartier_LostFocus();
  void MaxGen_LostFocus();
  void TekstVeld_LostFocus(forms::TextBox& veld);
  void OKButton_Click();
  void BackButton_Click();

  // The key filter of the three number fields; its leave step runs on Enter.
  void NummerToets(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift, void (KwstTxtParam::*verlaat)());
  // Each answers whether the field's text passes its check.
  bool ProbandGoed() const;
  bool VanafGoed() const;
  bool MaxGenGoed() const;
  void Weiger(forms::TextBox& veld, const std::string& melding);

  int16_t annuleren_ = 0;
};
