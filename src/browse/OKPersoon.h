#pragma once
// "Zoek Persoon op Naam": a person that a name search found (PersNr, with
// the names in FilterVoorNm and FilterAchterNm), and the question whether it
// is the right one. Ja and the close box leave PersNr; Nee (also Enter at
// first, and Escape) sets it to 0.
#include "platform/forms/Forms.h"

class OKPersoon : public forms::Form {
 public:
  OKPersoon();

  forms::Label GevondenLabel{*this, "GevondenLabel", {240, 120, 1215, 255}, "Gevonden:"};
  forms::Label PersNrLabel{*this, "PersNrLabel", {240, 480, 975, 255}, "PersNr"};
  forms::Label NaamLabel{*this, "NaamLabel", {1320, 480, 975, 255}, "Naam"};
  forms::Label PNr{*this, "PNr", {240, 780, 975, 255}};
  forms::Label Naam{*this, "Naam", {1320, 780, 5175, 255}};
  forms::Label InfoLabel{*this, "InfoLabel", {240, 1140, 975, 255}, "Info:"};
  forms::TextBox InfoTekst{*this,
                           "InfoTekst",
                           {240, 1440, 6255, 1575},
                           {.Locked = true, .MultiLine = true, .ScrollBars = 2, .TabStop = false}};
  forms::Label VraagLabel{*this, "VraagLabel", {240, 3120, 3015, 255}, "Is dit de juiste Persoon ?"};
  forms::CommandButton NeeButton{*this, "NeeButton", {240, 3540, 1215, 375}, "&Nee", {.Cancel = true, .TabIndex = 0}};
  forms::CommandButton JaButton{*this, "JaButton", {1560, 3540, 1215, 375}, "&Ja", {.TabIndex = 1}};

 protected:
  void Form_Load() override;

 private:
  void JaButton_Click();
  void NeeButton_Click();
};
