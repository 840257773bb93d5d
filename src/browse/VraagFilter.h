#pragma once
// The person picker's name filter "Zoek Persoon - Filter op Naam": a
// first-name and a surname pattern, kept in FilterVoorNm and FilterAchterNm.
// There is no Back button: Enter, Escape and the close box all confirm.
#include "platform/forms/Forms.h"

class VraagFilter : public forms::Form {
 public:
  VraagFilter();

  forms::ControlArray<forms::Label> PromptTekst{
      *this, "PromptTekst", {{0, {360, 240, 5895, 255}, "Alleen Personen tonen met de naam:"}}};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {360, 780, 1215, 255}, "Voornaam:"};
  forms::TextBox VoorNm{*this, "VoorNm", {1680, 720, 4095, 315}, {.TabIndex = 0}};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {360, 1200, 1215, 255}, "Achternaam:"};
  forms::TextBox AchterNm{*this, "AchterNm", {1680, 1140, 3495, 315}, {.TabIndex = 1}};
  forms::ControlArray<forms::Label> TipTekst{
      *this,
      "TipTekst",
      {{0, {360, 1800, 6015, 255}, "Het filter maakt onderscheid tussen HOOFDLETTERS en kleine letters"},
       {1, {360, 2100, 6015, 255}, "Gebruik een sterretje aan het eind als joker"}}};
  forms::CommandButton OKButton{
      *this, "OKButton", {360, 3540, 1215, 375}, "&OK", {.Cancel = true, .Default = true, .TabIndex = 2}};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void OKButton_Click();
};
