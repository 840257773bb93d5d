/*
 * Declares the chart options dialog as controls built in member initialisers, with their checks
 * and storing driven by GenOptieVenster. The constructor attaches the number rules and button
 * handlers. Form_Load fills defaults and lists on each showing. OKButton_Click checks the fields
 * and writes GP(). ZetKeuzes writes the GENB keys whenever the base class stores choices.
 */
#pragma once
// "Genealogie / Parenteel Schema Uitvoeropties": the options of the
// descendant chart. Every showing starts from fixed defaults and the stored
// GENB choices; OK fills the options (and stores the choices when
// OpslaanVelden is "J"), Terug cancels the chart.
#include <string>

#include "platform/forms/Forms.h"
#include "reports/descendants/GenOptieVenster.h"

class GenSchParam : public GenOptieVenster {
 public:
  // Attaches the range rules to the four number fields and the handlers to both buttons. Values
  // are filled by Form_Load, not here.
  GenSchParam();

  forms::Label StamouderLabel{*this, "StamouderLabel", {120, 180, 1095, 255}, "Stamouder:"};
  // The bordered labels in this row are filled at every loading with the Stamouder's number, names
  // and period.
  forms::Label NrStamouder{*this, "NrStamouder", {1260, 180, 735, 255}, {.BorderStyle = 1}};
  forms::Label VoorNmStamouder{*this, "VoorNmStamouder", {2040, 180, 2895, 255}, {.BorderStyle = 1}};
  forms::Label AchterNmStamouder{*this, "AchterNmStamouder", {4980, 180, 2895, 255}, {.BorderStyle = 1}};
  forms::Label Periode{*this, "Periode", {7920, 180, 1335, 255}, {.Alignment = 2, .BorderStyle = 1}};

  forms::Label ZonenLabel{*this, "ZonenLabel", {120, 600, 975, 255}, "Zonen:"};
  // As a dropdown list it accepts only its own entries, so ListIndex plus one is the stored rule.
  // Its entries come from VulRegels.
  forms::ComboBox ZonenBox{
      *this, "ZonenBox", {1140, 540, 2895, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 0}};
  forms::Label GrensLeeftijdLabel{*this, "GrensLeeftijdLabel", {4680, 600, 1455, 255}, "Leeftijdsgrens"};
  // MaxLength 2 limits typing to two digits, while its rule allows 1 to 50. The value loaded from
  // the settings is not checked at OK while it is left unchanged.
  forms::TextBox GrensLeeftijd{
      *this, "GrensLeeftijd", {6240, 540, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 2}};
  forms::Label DochtersLabel{*this, "DochtersLabel", {120, 960, 975, 255}, "Dochters:"};
  forms::ComboBox DochtersBox{
      *this, "DochtersBox", {1140, 900, 2895, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 1}};
  forms::Label UitsluitLabel{*this, "UitsluitLabel", {120, 1380, 3255, 255}, "Takken uitsluiten ?"};
  forms::ComboBox UitsluitBox{
      *this, "UitsluitBox", {3480, 1320, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 3}};
  forms::Label MaxGenLabel{*this, "MaxGenLabel", {4680, 1380, 3615, 255}, "Uitvoer t/m generatie:"};
  // Enter here only confirms the text. The 1-80 check runs when the field is left and again at OK.
  forms::TextBox MaxGen{*this, "MaxGen", {8400, 1320, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 5}};
  forms::Label HorVerLabel{*this, "HorVerLabel", {120, 1740, 3255, 255}, "Uitvoer horizontaal of verticaal ?"};
  // Index 1 means vertical, stored as Vertikaal "J" and GenVertikaal -1.
  forms::ComboBox HorVerBox{
      *this, "HorVerBox", {3480, 1680, 1215, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 4}};
  forms::Label CentreerLabel{*this, "CentreerLabel", {4920, 1740, 3375, 255}, "Uitvoer Centreren ?"};
  // Tab order follows TabIndex, not screen position: UitsluitBox (3), HorVerBox (4), MaxGen (5),
  // while this list comes far later at 47.
  forms::ComboBox CentreerBox{
      *this, "CentreerBox", {8400, 1680, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 47}};
  forms::Label OokVNamenLabel{*this, "OokVNamenLabel", {120, 2100, 3255, 255}, "Ook Voornamen uitvoeren ?"};
  // Its index is stored unchanged as GenVoorNamen (0 none to 3 all), unlike the rule lists, which
  // add one.
  forms::ComboBox OokVNamenBox{
      *this, "OokVNamenBox", {3480, 2040, 1215, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 35}};
  forms::Label OokPartnersLabel{*this, "OokPartnersLabel", {4920, 2100, 2295, 255}, "Ook Partners uitvoeren ?"};
  // Its index is stored unchanged as GenPartners.
  forms::ComboBox OokPartnersBox{
      *this, "OokPartnersBox", {7320, 2040, 1455, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 41}};
  forms::Label PosVNamenLabel{*this, "PosVNamenLabel", {120, 2460, 3255, 255}, "Aantal posities voor voornaam (5-30):"};
  // Loaded straight from the stored text with no default, so a missing setting leaves it empty.
  // With no leeg message, the field is then range-checked at OK as it stands.
  forms::TextBox PosVNamen{
      *this, "PosVNamen", {3480, 2400, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 37}};
  forms::Label OokDatumsLabel{*this, "OokDatumsLabel", {4920, 2460, 2295, 255}, "Ook Datums uitvoeren ?"};
  forms::ComboBox OokDatumsBox{
      *this, "OokDatumsBox", {7320, 2400, 1455, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 45}};
  forms::Label PosANamenLabel{
      *this, "PosANamenLabel", {120, 2820, 3255, 255}, "Aantal posities voor achternaam (0-25):"};
  forms::TextBox PosANamen{
      *this, "PosANamen", {3480, 2760, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 39}};
  forms::Label OokPNrsLabel{*this, "OokPNrsLabel", {120, 3180, 3255, 255}, "Ook Persoonsnummers uitvoeren ?"};
  forms::ComboBox OokPNrsBox{
      *this, "OokPNrsBox", {3480, 3120, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 6}};
  forms::Label CopyrightLabel{*this, "CopyrightLabel", {4920, 3180, 3375, 255}, "Ook uw copyright vermelden ?"};
  forms::ComboBox CopyrightBox{
      *this, "CopyrightBox", {8400, 3120, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 8}};
  forms::Label OokVNrsLabel{*this, "OokVNrsLabel", {120, 3540, 3255, 255}, "Ook Volgnummers uitvoeren ?"};
  forms::ComboBox OokVNrsBox{
      *this, "OokVNrsBox", {3480, 3480, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 7}};
  forms::Label OokMV77Label{*this, "OokMV77Label", {4920, 3540, 3375, 255}, "Ook MV77 voor Windows vermelden ?"};
  // "Ja" sets the made-with text in GenMaakTekst; "Nee" empties it.
  forms::ComboBox OokMV77Box{
      *this, "OokMV77Box", {8400, 3480, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 9}};
  forms::Label OokRNrsLabel{*this, "OokRNrsLabel", {120, 3900, 3255, 255}, "Ook Relatienummers uitvoeren ?"};
  forms::ComboBox OokRNrsBox{
      *this, "OokRNrsBox", {3480, 3840, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 43}};
  forms::Label InHTMLLabel{*this, "InHTMLLabel", {4920, 3900, 3375, 255}, "Uitvoer voor Internet (HTML) ?"};
  // Like UitsluitBox, it shows "Ja" only when the stored value is "J". Most other yes/no lists
  // here show "Ja" unless "N" is stored.
  forms::ComboBox InHTMLBox{
      *this, "InHTMLBox", {8400, 3840, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 10}};
  forms::Label TitelLabel{*this, "TitelLabel", {120, 4320, 975, 255}, "Titel:"};
  // Set at loading to "Genealogie van" and the Stamouder's names. It is trimmed when left and
  // again when stored.
  forms::TextBox TitelTekst{*this, "TitelTekst", {1140, 4260, 8115, 285}, {.MaxLength = 80, .TabIndex = 11}};
  forms::Label InleidingLabel{*this, "InleidingLabel", {120, 4680, 975, 255}, "Inleiding:"};
  // Cleared at every loading. Their TabIndex values run 33, 32, 31, so tabbing visits the three
  // lines from the bottom up.
  forms::TextBox Inleiding1{*this, "Inleiding1", {1140, 4620, 8115, 285}, {.MaxLength = 80, .TabIndex = 33}};
  forms::TextBox Inleiding2{*this, "Inleiding2", {1140, 4920, 8115, 285}, {.MaxLength = 80, .TabIndex = 32}};
  forms::TextBox Inleiding3{*this, "Inleiding3", {1140, 5220, 8115, 285}, {.MaxLength = 80, .TabIndex = 31}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 12}};
  // The dialog stays open when a number field is refused. Otherwise it fills the options, stores
  // under the storing rule and unloads.
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 13}};

 protected:
  // Runs on each showing: fixed defaults first, then the GENB values, the age limit last, and
  // finally KeuzesGetoond marks what is shown.
  void Form_Load() override;
  // Reached through the IniWeergave member. Number fields are written as Getal of their text, so
  // "7.6" is stored as "8".
  void ZetKeuzes() const override;

 private:
  // Bound to OKButton.Click in the constructor.
  void OKButton_Click();

  // Compared as text at OK, so typing the same digits again also skips the check.
  std::string grensVanInstellingen_;  // the age limit as the settings gave it
};
