/*
 * Declares the preferences dialog: five drop-down lists, each beside its label, which the table in
 * IniVoorkeur.cpp loads from and stores to the Genealogie section. Notes below explain the two
 * options marked (*).
 */
#pragma once
// How names, dates and marriages are shown. Some of the choices only serve
// the files' older DOS companion and are kept for it.
#include "settings/dialogs/IniDialoog.h"

class IniVoorkeur : public IniDialoog {
 public:
  IniVoorkeur();

  forms::Label NaamCapsLabel{*this, "NaamCapsLabel", {240, 420, 4095, 255}, "Uitvoer naam in HOOFDLETTERS:"};
  // All five boxes are drop-down lists, so only the entries VulVelden puts in them can be chosen.
  // Tab indices 2 to 6 follow the boxes from top to bottom.
  forms::ComboBox NaamCapsBox{
      *this, "NaamCapsBox", {4440, 360, 4695, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 2}};
  forms::Label FamNaamUitvoerLabel{
      *this, "FamNaamUitvoerLabel", {240, 1020, 4095, 255}, "Uitvoer familienaam bij kinderen:"};
  forms::ComboBox FamNaamUitvoerBox{
      *this, "FamNaamUitvoerBox", {4440, 960, 4695, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 3}};
  forms::Label DatumSeparatorLabel{*this, "DatumSeparatorLabel", {240, 1620, 4095, 255}, "Scheidingsteken in datums:"};
  forms::ComboBox DatumSeparatorBox{
      *this, "DatumSeparatorBox", {4440, 1560, 4695, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 4}};
  forms::Label HuwInkortenLabel{*this, "HuwInkortenLabel", {240, 2220, 4095, 255}, "Inkorten huwelijksgegevens ? (*)"};
  forms::Label HuwInkortenUitleg{
      *this, "HuwInkortenUitleg", {240, 2460, 4095, 255}, "(*) Zodra otr., huw.(wet) en huw.(kerk) bekend zijn"};
  forms::ComboBox HuwInkortenBox{
      *this, "HuwInkortenBox", {4440, 2160, 4695, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 5}};
  forms::Label CapsZoekenLabel{
      *this, "CapsZoekenLabel", {240, 3060, 4095, 255}, "Onderscheid hoofdletters bij zoeken ? (*)"};
  forms::ComboBox CapsZoekenBox{
      *this, "CapsZoekenBox", {4440, 3000, 4695, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 6}};
  forms::Label DosNoot{
      *this, "DosNoot", {240, 3840, 8895, 255}, "(*) Deze optie wordt slechts in de oude DOS-versie gebruikt"};
  // Placed at y 4095, just under DosNoot at 3840, so the two lines read as one note.
  forms::Label CompatibiliteitNoot{*this,
                                   "CompatibiliteitNoot",
                                   {240, 4095, 8895, 255},
                                   "Invoer hier is uitsluitend vanwege compatibiliteit opgenomen."};

 private:
  // Both walk kLijsten in IniVoorkeur.cpp, so a box added here is loaded and stored only once it
  // also has a row there.
  void VulVelden() override;
  void ZetInstellingen() override;
};
