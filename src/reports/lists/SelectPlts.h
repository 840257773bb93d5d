#pragma once
// "Selecteer Plaatsen": the persons and relations whose chosen events took
// place in one place (matched on the stored place code, qualifier included).
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

class SelectPlts : public forms::Form {
 public:
  SelectPlts();

  forms::Label ZoekPlaatsnaam{*this, "ZoekPlaatsnaam", {240, 240, 2500, 255}, "Zoek naar de plaatsnaam:"};
  forms::TextBox PltsNm{*this, "PltsNm", {2880, 210, 3000, 285}, {.MaxLength = 25, .TabIndex = 0}};
  forms::Label PltsNr{*this, "PltsNr", {6000, 240, 900, 255}, ""};
  forms::Label PltsProv{*this, "PltsProv", {7000, 240, 600, 255}, ""};
  forms::Label LabelZoekPersonen{*this, "LabelZoekPersonen", {240, 840, 3500, 255}, "Zoek naar Personen met:"};
  forms::CheckBox ZoekGeb{*this, "ZoekGeb", {240, 1200, 255, 255}, {.TabIndex = 1, .Value = 1}};
  forms::Label LabelPersGeb{*this, "LabelPersGeb", {600, 1200, 3000, 255}, "Geboorteplaats"};
  forms::CheckBox ZoekDoop{*this, "ZoekDoop", {240, 1560, 255, 255}, {.TabIndex = 2, .Value = 1}};
  forms::Label LabelPersDoop{*this, "LabelPersDoop", {600, 1560, 3000, 255}, "Doopplaats"};
  forms::CheckBox ZoekOv{*this, "ZoekOv", {240, 1920, 255, 255}, {.TabIndex = 3, .Value = 1}};
  forms::Label LabelPersOv{*this, "LabelPersOv", {600, 1920, 3000, 255}, "Overlijdensplaats"};
  forms::CheckBox ZoekBegr{*this, "ZoekBegr", {240, 2280, 255, 255}, {.TabIndex = 4, .Value = 1}};
  forms::Label LabelPersBegr{*this, "LabelPersBegr", {600, 2280, 3000, 255}, "Begraafplaats"};
  forms::Label LabelZoekRelaties{*this, "LabelZoekRelaties", {4800, 840, 3500, 255}, "Zoek naar Relaties met:"};
  forms::CheckBox ZoekOtr{*this, "ZoekOtr", {4800, 1200, 255, 255}, {.TabIndex = 5, .Value = 1}};
  forms::Label LabelRelOtr{*this, "LabelRelOtr", {5160, 1200, 3500, 255}, "Plaats Ondertrouw"};
  forms::CheckBox ZoekWetHuw{*this, "ZoekWetHuw", {4800, 1560, 255, 255}, {.TabIndex = 6, .Value = 1}};
  forms::Label LabelRelWHuw{*this, "LabelRelWHuw", {5160, 1560, 3500, 255}, "Plaats Wettelijk Huwelijk"};
  forms::CheckBox ZoekKerkHuw{*this, "ZoekKerkHuw", {4800, 1920, 255, 255}, {.TabIndex = 7, .Value = 1}};
  forms::Label LabelRelKHuw{*this, "LabelRelKHuw", {5160, 1920, 3500, 255}, "Plaats Kerkelijk Huwelijk"};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 9}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 8}};

 protected:
  void Form_Load() override;

 private:
  void PltsNm_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PltsNm_LostFocus();
  void OKButton_Click();
  void BackButton_Click();
};

// Which events are searched, in the order persons then relations.
struct PlaatsGebeurtenissen {
  bool geb = true, doop = true, ov = true, begr = true;
  bool otr = true, wetHuw = true, kerkHuw = true;
};

// Writes a line per event whose stored place code is code, persons first,
// to the open report file, and the closing empty line; false when the count
// of a file to search could not be read (the list is then no whole one).
bool SchrijfPlaatsSelectie(int16_t code, const PlaatsGebeurtenissen& welke);
