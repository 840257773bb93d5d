/*
 * Declares the dialog's controls as members built in place, each with its name, position and
 * caption or style. The combo boxes are drop-down lists, so only listed choices can be picked.
 * TabIndex sets the keyboard order: it runs through the choices, then the texts, then Terug and
 * OK, with the HTML file last. Form_Load fills these members and OKButton_Click reads them.
 */
#pragma once
// "Index Genealogie / Parenteel Uitvoeropties": the options of the
// descendant index. Every showing starts from fixed defaults and the stored
// GEN choices, which the genealogy text shares; OK fills the options (and
// stores the choices when OpslaanVelden is "J"), Terug cancels the index.
#include "platform/forms/Forms.h"
#include "reports/descendants/GenOptieVenster.h"

class GenIdxParam : public GenOptieVenster {
 public:
  GenIdxParam();

  forms::Label StamouderLabel{*this, "StamouderLabel", {120, 180, 1095, 255}, "Stamouder:"};
  // Filled with the Stamouder's number, names and period by ToonStamouderKop at load.
  forms::Label NrStamouder{*this, "NrStamouder", {1260, 180, 735, 255}, {.BorderStyle = 1}};
  forms::Label VoorNmStamouder{*this, "VoorNmStamouder", {2040, 180, 2895, 255}, {.BorderStyle = 1}};
  forms::Label AchterNmStamouder{*this, "AchterNmStamouder", {4980, 180, 2895, 255}, {.BorderStyle = 1}};
  forms::Label Periode{*this, "Periode", {7920, 180, 1335, 255}, {.Alignment = 2, .BorderStyle = 1}};

  forms::Label ZonenLabel{*this, "ZonenLabel", {120, 600, 975, 255}, "Zonen:"};
  // Its list index plus 1 becomes GenVolgZonen.
  forms::ComboBox ZonenBox{
      *this, "ZonenBox", {1140, 540, 2895, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 0}};
  forms::Label GrensLeeftijdLabel{*this, "GrensLeeftijdLabel", {4680, 600, 1455, 255}, "Leeftijdsgrens"};
  // Two digits at most; it gives the age limit of the age test in VolgKind.
  forms::TextBox GrensLeeftijd{
      *this, "GrensLeeftijd", {6240, 540, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 2}};
  forms::Label DochtersLabel{*this, "DochtersLabel", {120, 960, 975, 255}, "Dochters:"};
  // Its list index plus 1 becomes GenVolgDochters.
  forms::ComboBox DochtersBox{
      *this, "DochtersBox", {1140, 900, 2895, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 1}};
  forms::Label PrsHerhaalLabel{*this, "PrsHerhaalLabel", {120, 1380, 3255, 255}, "Persoonsherhaling blijven volgen ?"};
  // Yes sets GenVolgHerh, so that repeat nodes are expanded during the build.
  forms::ComboBox PrsHerhaalBox{
      *this, "PrsHerhaalBox", {3480, 1320, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 3}};
  forms::Label UitsluitLabel{*this, "UitsluitLabel", {120, 1740, 3255, 255}, "Takken uitsluiten ?"};
  // Yes sets GenUitsluiten, which adds the exclusion dialog to the chain and gives excluded
  // persons no children.
  forms::ComboBox UitsluitBox{
      *this, "UitsluitBox", {3480, 1680, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 4}};
  forms::Label PerTakLabel{*this, "PerTakLabel", {4560, 1740, 3135, 255}, "Uitvoer per tak of per generatie ?"};
  // Index 1, per generation, sets GenPerGeneratie.
  forms::ComboBox PerTakBox{
      *this, "PerTakBox", {7740, 1680, 1515, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 5}};
  forms::Label MaxGenLabel{*this, "MaxGenLabel", {120, 2100, 3255, 255}, "Uitvoer t/m generatie:"};
  // Two digits, so at most 99 generations can be asked for; the build still stops at 63.
  forms::TextBox MaxGen{*this, "MaxGen", {3480, 2040, 495, 285}, {.Alignment = 2, .MaxLength = 2, .TabIndex = 6}};
  forms::Label OokNrsLabel{*this, "OokNrsLabel", {120, 2460, 3975, 255}, "Ook Persoons- en Relatienummers uitvoeren ?"};
  // Yes sets GenOokNummers: each index row then shows the record number in brackets.
  forms::ComboBox OokNrsBox{
      *this, "OokNrsBox", {4140, 2400, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 7}};
  forms::Label CopyrightLabel{*this, "CopyrightLabel", {5160, 2460, 3135, 255}, "Ook uw copyright vermelden ?"};
  // Tab index 9 comes after OokOpmBox's 8, in the row below it.
  forms::ComboBox CopyrightBox{
      *this, "CopyrightBox", {8400, 2400, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 9}};
  forms::Label OokOpmLabel{*this, "OokOpmLabel", {120, 2820, 3975, 255}, "Ook Opmerkingen uitvoeren ?"};
  // Yes sets GenOokOpm.
  forms::ComboBox OokOpmBox{
      *this, "OokOpmBox", {4140, 2760, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 8}};
  forms::Label OokMV77Label{*this, "OokMV77Label", {5160, 2820, 3135, 255}, "Ook MV77 voor Windows vermelden ?"};
  forms::ComboBox OokMV77Box{
      *this, "OokMV77Box", {8400, 2760, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 10}};
  forms::Label InHTMLLabel{*this, "InHTMLLabel", {120, 3180, 3975, 255}, "Uitvoer voor Internet (HTML) ?"};
  // Yes sets GenHtmlUitvoer: the HTML footer dialog joins the chain and the index is written as a
  // table.
  forms::ComboBox InHTMLBox{
      *this, "InHTMLBox", {4140, 3120, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 11}};
  forms::Label HTMLfileLabel{*this, "HTMLfileLabel", {120, 3600, 975, 255}, "HTML-file:"};
  // TabIndex 18 puts it after OK in the keyboard order; its trimmed text is the page that the
  // index rows link to.
  forms::TextBox HTMLfileTekst{*this, "HTMLfileTekst", {1140, 3540, 8115, 285}, {.MaxLength = 80, .TabIndex = 18}};
  forms::Label TitelLabel{*this, "TitelLabel", {120, 3960, 975, 255}, "Titel:"};
  // Starts as "Genealogie van" followed by the Stamouder's names.
  forms::TextBox TitelTekst{*this, "TitelTekst", {1140, 3900, 8115, 285}, {.MaxLength = 80, .TabIndex = 12}};
  forms::Label InleidingLabel{*this, "InleidingLabel", {120, 4320, 975, 255}, "Inleiding:"};
  // The three introduction lines start empty on each load.
  forms::TextBox Inleiding1{*this, "Inleiding1", {1140, 4260, 8115, 285}, {.MaxLength = 80, .TabIndex = 13}};
  forms::TextBox Inleiding2{*this, "Inleiding2", {1140, 4560, 8115, 285}, {.MaxLength = 80, .TabIndex = 14}};
  forms::TextBox Inleiding3{*this, "Inleiding3", {1140, 4860, 8115, 285}, {.MaxLength = 80, .TabIndex = 15}};
  // Cancel: Escape presses it.
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 16}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 17}};

 protected:
  void Form_Load() override;
  void ZetKeuzes() const override;

 private:
  void OKButton_Click();
};
