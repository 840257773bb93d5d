/*
 * Declares the system-settings dialog as an IniDialoog whose controls are fields built against the
 * dialog itself. VulVelden and ZetInstellingen are the same hooks IniVoorkeur uses to fill its
 * controls from the settings and store them back. NaSchrijven is a third hook, which IniVoorkeur
 * and IniVoorvoeg do not override.
 */
#pragma once
// The directories of the program, its data sets, its temporary files and the
// contact-service files, and whether option dialogs save their choices.
#include "settings/dialogs/IniDialoog.h"

class IniSysteem : public IniDialoog {
 public:
  IniSysteem();

  forms::Label ProgDirLabel{*this, "ProgDirLabel", {240, 300, 2895, 255}, "Programma Directory:"};
  // Disabled, so the program directory is shown but cannot be edited. Like every text box here, it
  // takes at most 80 characters.
  forms::TextBox ProgDirTekst{
      *this, "ProgDirTekst", {3240, 240, 5895, 315}, {.Enabled = false, .MaxLength = 80, .TabIndex = 3}};
  forms::Label ProgDirUitleg{*this, "ProgDirUitleg", {240, 600, 8895, 255}, "(Map met programmabestanden)"};
  forms::Label DataDirLabel{*this, "DataDirLabel", {240, 990, 2895, 255}, "Data Directory:"};
  // Each directory box spans x 3240 to 9135 (3240 + 5895), the same right edge as the explanation
  // labels (240 + 8895). The four directory rows step down by 690.
  forms::TextBox DataDirTekst{*this, "DataDirTekst", {3240, 930, 5895, 315}, {.MaxLength = 80, .TabIndex = 4}};
  forms::Label DataDirUitleg{*this, "DataDirUitleg", {240, 1290, 8895, 255}, "(Map met gegevensbestanden)"};
  forms::Label TempDirLabel{*this, "TempDirLabel", {240, 1680, 2895, 255}, "Tijdelijke Directory:"};
  forms::TextBox TempDirTekst{*this, "TempDirTekst", {3240, 1620, 5895, 315}, {.MaxLength = 80, .TabIndex = 5}};
  forms::Label TempDirUitleg{*this,
                             "TempDirUitleg",
                             {240, 1980, 8895, 255},
                             "(Map die door het programma gebruikt wordt voor tijdelijke bestanden)"};
  forms::Label TRXDirLabel{*this, "TRXDirLabel", {240, 2370, 2895, 255}, "TRX Directory:"};
  forms::TextBox TRXDirTekst{*this, "TRXDirTekst", {3240, 2310, 5895, 315}, {.MaxLength = 80, .TabIndex = 6}};
  forms::Label OpslaanParamsLabel{
      *this, "OpslaanParamsLabel", {240, 2910, 4815, 255}, "Keuzes opslaan bij invoerschermen ?"};
  // A drop-down list, so only its listed entries can be picked. Its tab index 2 puts it ahead of
  // the text boxes (3 to 7), although it sits below them.
  forms::ComboBox OpslaanParamsBox{
      *this, "OpslaanParamsBox", {5160, 2850, 1215, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 2}};
  forms::Label MV77EditorLabel{*this, "MV77EditorLabel", {240, 3450, 2895, 255}, "MV77 Editor:"};
  // Disabled like ProgDirTekst, so this value is only shown.
  forms::TextBox MV77EditorTekst{
      *this, "MV77EditorTekst", {3240, 3390, 5895, 315}, {.Enabled = false, .MaxLength = 80, .TabIndex = 7}};
  forms::Label MV77EditorUitleg{*this,
                                "MV77EditorUitleg",
                                {240, 3750, 8895, 255},
                                "(Alleen opgenomen vanwege compatibiliteit met DOS-versie MV77)"};

 private:
  void VulVelden() override;
  void ZetInstellingen() override;
  void NaSchrijven() override;
};
