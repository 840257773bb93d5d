#pragma once
// "Kwartierbladen Uitvoeropties": the layout (PWR or CBG) and the numbers
// of the ancestor sheet now shown in the sheet window, which it then saves
// to a file the user chooses or prints in Courier New 12, on one sheet of
// paper (the printer makes the font smaller where the paper needs it, and
// no empty line cuts the frame apart). It also asks for
// a title, introduction lines, copyright and made-with line, which are kept
// in the options but which neither layout prints. The dialog closes after
// one save, one print or Terug. Its choices are stored as the other option
// dialogs store theirs (KwstOptieVenster.h).
#include <string>

#include "platform/forms/Forms.h"
#include "settings/IniWeergave.h"

class KwstBldParam : public forms::Form {
 public:
  KwstBldParam();

  forms::Label KwstVanLabel{*this, "KwstVanLabel", {120, 180, 1455, 255}, "Kwartierstaat van"};
  forms::Label NrProband{*this, "NrProband", {1620, 180, 735, 255}};
  forms::Label VoorNmProband{*this, "VoorNmProband", {2460, 180, 2775, 255}};
  forms::Label AchterNmProband{*this, "AchterNmProband", {5340, 180, 2535, 255}};
  forms::Label Periode{*this, "Periode", {7980, 180, 1335, 255}};

  forms::Label PWR_CBG_Label{*this, "PWR_CBG_Label", {120, 780, 3735, 255}, "Layout volgens CBG of PWR ?"};
  forms::ComboBox PWR_CBG_Box{
      *this, "PWR_CBG_Box", {3960, 720, 1095, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 0}};
  forms::Label OokNrsLabel{*this, "OokNrsLabel", {120, 1200, 3735, 255}, "Ook Persoons- en Relatienummers uitvoeren ?"};
  forms::ComboBox OokNrsBox{
      *this, "OokNrsBox", {3960, 1140, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 1}};
  forms::Label CopyrightLabel{*this, "CopyrightLabel", {120, 1620, 3735, 255}, "Ook uw copyright vermelden ?"};
  forms::ComboBox CopyrightBox{
      *this, "CopyrightBox", {3960, 1560, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 2}};
  forms::Label OokMV77Label{*this, "OokMV77Label", {120, 2040, 3735, 255}, "Ook MV77 voor Windows vermelden ?"};
  forms::ComboBox OokMV77Box{
      *this, "OokMV77Box", {3960, 1980, 855, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 3}};
  forms::Label TitelLabel{*this, "TitelLabel", {120, 2700, 1095, 255}, "Titel:"};
  forms::TextBox TitelTekst{*this, "TitelTekst", {1320, 2640, 7935, 285}, {.MaxLength = 80, .TabIndex = 4}};
  forms::Label Inl1Label{*this, "Inl1Label", {120, 3120, 1095, 255}, "Inleiding:"};
  forms::TextBox Inleiding1{*this, "Inleiding1", {1320, 3060, 7935, 285}, {.MaxLength = 80, .TabIndex = 5}};
  forms::TextBox Inleiding2{*this, "Inleiding2", {1320, 3420, 7935, 285}, {.MaxLength = 80, .TabIndex = 6}};
  forms::TextBox Inleiding3{*this, "Inleiding3", {1320, 3780, 7935, 285}, {.MaxLength = 80, .TabIndex = 7}};

  forms::ControlArray<forms::CommandButton> OKButton{*this,
                                                     "OKButton",
                                                     {{0, {1680, 5880, 1455, 375}, "&Opslaan", {.TabIndex = 8}},
                                                      {1, {3240, 5880, 1455, 375}, "&Afdrukken", {.TabIndex = 9}}}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 10}};
  forms::FileDialog VraagFile;

 protected:
  void Form_Load() override;

 private:
  void TekstVeld_LostFocus(forms::TextBox& veld);
  void OKButton_Click(int Index);
  void BackButton_Click();
  void OpslaanBlad(int layout);
  void AfdrukkenBlad(int layout);
  void ZetKeuzes() const;

  IniWeergave weergave_{[this] { ZetKeuzes(); }};
};

// The file through which a sheet is printed.
std::string KwstBladPad();
