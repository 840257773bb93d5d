/*
 * Declares the options form as a GenOptieVenster with a fixed set of controls. A read-only
 * Stamouder row sits at the top, then a left column of choices ending in the last generation and a
 * right column of question boxes. Below them are a title with three intro lines and the two
 * buttons. Form_Load and ZetKeuzes override the base window's hooks, and OKButton_Click is the
 * form's only private handler.
 */
#pragma once
// "Genealogie / Parenteel Uitvoeropties": the options of the descendant
// genealogy as text or HTML. Every showing starts from fixed defaults and
// the stored GEN choices; OK fills the descendant options (and stores the
// choices when OpslaanVelden is "J"), Terug cancels the report.
#include "platform/forms/Forms.h"
#include "reports/descendants/GenOptieVenster.h"

class GenTxtParam : public GenOptieVenster {
 public:
  GenTxtParam();

  // The Stamouder row only shows the chosen ancestor: number, first name, surname and period are
  // bordered labels, not inputs.
  forms::Label StamouderLabel{*this, "StamouderLabel", {120, 210, 1095, 255}, "Stamouder:"};
  forms::Label NrStamouder{*this, "NrStamouder", {1320, 180, 735, 315}, {.Alignment = 2, .BorderStyle = 1}};
  forms::Label VoorNmStamouder{*this, "VoorNmStamouder", {2160, 180, 2775, 315}, {.BorderStyle = 1}};
  forms::Label AchterNmStamouder{*this, "AchterNmStamouder", {5040, 180, 2535, 315}, {.BorderStyle = 1}};
  forms::Label Periode{*this, "Periode", {7680, 180, 1335, 315}, {.Alignment = 2, .BorderStyle = 1}};

  forms::Label ZonenLabel{*this, "ZonenLabel", {120, 720, 3255, 255}, "Zonen:"};
  // Every choice box uses the drop-down-list style, so only listed entries can be picked and no
  // free text can be typed.
  forms::ComboBox ZonenBox{
      *this, "ZonenBox", {3480, 660, 2775, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 0}};
  forms::Label DochtersLabel{*this, "DochtersLabel", {120, 1140, 3255, 255}, "Dochters:"};
  forms::ComboBox DochtersBox{
      *this, "DochtersBox", {3480, 1080, 2775, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 1}};
  forms::Label GrensLabel{*this, "GrensLabel", {120, 1560, 3255, 255}, "Leeftijdsgrens"};
  // MaxLength 2 allows at most two characters, so the age limit typed here stays below 100.
  forms::TextBox GrensLeeftijd{
      *this, "GrensLeeftijd", {3480, 1500, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 2}};
  forms::Label PrsHerhaalLabel{*this, "PrsHerhaalLabel", {120, 1980, 3255, 255}, "Persoonsherhaling blijven volgen ?"};
  forms::ComboBox PrsHerhaalBox{
      *this, "PrsHerhaalBox", {3480, 1920, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 3}};
  forms::Label UitsluitLabel{*this, "UitsluitLabel", {120, 2400, 3255, 255}, "Takken uitsluiten ?"};
  forms::ComboBox UitsluitBox{
      *this, "UitsluitBox", {3480, 2340, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 4}};
  forms::Label PerTakLabel{*this, "PerTakLabel", {120, 2820, 3255, 255}, "Uitvoer per tak of per generatie ?"};
  forms::ComboBox PerTakBox{
      *this, "PerTakBox", {3480, 2760, 1575, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 5}};
  forms::Label TotGenLabel{*this, "TotGenLabel", {120, 3240, 3255, 255}, "Uitvoer t/m generatie:"};
  // The last generation to write is limited the same way, to at most two characters.
  forms::TextBox MaxGen{*this, "MaxGen", {3480, 3180, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 6}};

  // The right column continues the tab order at 7, after MaxGen's 6, and runs top to bottom
  // through 12.
  forms::Label OokNrsLabel{
      *this, "OokNrsLabel", {5160, 1560, 3135, 255}, "Ook Persoons- en Relatienummers uitvoeren ?"};
  forms::ComboBox OokNrsBox{
      *this, "OokNrsBox", {8400, 1500, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 7}};
  forms::Label OokOpmLabel{*this, "OokOpmLabel", {5160, 1980, 3135, 255}, "Ook Opmerkingen uitvoeren ?"};
  forms::ComboBox OokOpmBox{
      *this, "OokOpmBox", {8400, 1920, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 8}};
  forms::Label VerwijsLabel{*this, "VerwijsLabel", {5160, 2400, 3135, 255}, "Ook terugverwijzen naar de ouders ?"};
  forms::ComboBox VerwijsBox{
      *this, "VerwijsBox", {8400, 2340, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 9}};
  forms::Label CopyrightLabel{*this, "CopyrightLabel", {5160, 2820, 3135, 255}, "Ook uw copyright vermelden ?"};
  forms::ComboBox CopyrightBox{
      *this, "CopyrightBox", {8400, 2760, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 10}};
  forms::Label OokMV77Label{*this, "OokMV77Label", {5160, 3240, 3135, 255}, "Ook MV77 voor Windows vermelden ?"};
  forms::ComboBox OokMV77Box{
      *this, "OokMV77Box", {8400, 3180, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 11}};
  forms::Label InHTMLLabel{*this, "InHTMLLabel", {5160, 3660, 3135, 255}, "Uitvoer voor Internet (HTML) ?"};
  forms::ComboBox InHTMLBox{
      *this, "InHTMLBox", {8400, 3600, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 12}};

  forms::Label TitelLabel{*this, "TitelLabel", {120, 4140, 1095, 255}, "Titel:"};
  // The title and each intro line hold at most 80 characters and take tab stops 13 to 16.
  forms::TextBox TitelTekst{*this, "TitelTekst", {1320, 4080, 7935, 285}, {.MaxLength = 80, .TabIndex = 13}};
  forms::Label Inl1Label{*this, "Inl1Label", {120, 4560, 1095, 255}, "Inleiding:"};
  forms::TextBox Inleiding1{*this, "Inleiding1", {1320, 4500, 7935, 285}, {.MaxLength = 80, .TabIndex = 14}};
  forms::TextBox Inleiding2{*this, "Inleiding2", {1320, 4860, 7935, 285}, {.MaxLength = 80, .TabIndex = 15}};
  forms::TextBox Inleiding3{*this, "Inleiding3", {1320, 5220, 7935, 285}, {.MaxLength = 80, .TabIndex = 16}};

  // Cancel makes Escape press Terug; Terug comes before OK in the tab order, 17 against 18.
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 17}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 18}};

 protected:
  void Form_Load() override;
  // Being const, it may read the controls but cannot change the form's own members.
  void ZetKeuzes() const override;

 private:
  void OKButton_Click();
};
