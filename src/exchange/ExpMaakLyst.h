#pragma once
// Writes the list of the selected records (EXP_LYST.TXT in the temporary
// directory) while it is shown, with counters, and closes itself. The
// export windows' list button shows it and then the list (ToonExpSelectie).
#include "platform/forms/Forms.h"

class ExpMaakLyst : public forms::Form {
 public:
  ExpMaakLyst();

  forms::Label SchrijfLabel{
      *this, "SchrijfLabel", {240, 240, 6135, 255}, "Schrijven van lijst met geslecteerde records."};
  forms::Label PersonenLabel{*this, "PersonenLabel", {240, 840, 1815, 255}, "Aantal personen:"};
  forms::TextBox Personen{*this, "Personen", {2160, 810, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::Label PersNrLabel{*this, "PersNrLabel", {3240, 840, 1815, 255}, "Bezig met persoon:"};
  forms::TextBox PersoonsNr{*this, "PersoonsNr", {5160, 810, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::Label RelatiesLabel{*this, "RelatiesLabel", {240, 1320, 1815, 255}, "Aantal relaties:"};
  forms::TextBox Relaties{*this, "Relaties", {2160, 1290, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::Label RelNrLabel{*this, "RelNrLabel", {3240, 1320, 1815, 255}, "Bezig met relatie:"};
  forms::TextBox RelatieNr{*this, "RelatieNr", {5160, 1290, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::Label GeduldLabel{*this, "GeduldLabel", {240, 2160, 3135, 255}, "Even geduld a.u.b.", {.Bold = true}};
  forms::CommandButton BackButton{*this, "BackButton", {120, 3480, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 3480, 1455, 375}, "&OK", {.Default = true}};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void OKButton_Click();
  void BackButton_Click();
  void schrijfPersonen();
  void schrijfRelaties();
};

// The list button of the export windows: the list written, then shown with
// the caption "Exporteren - Geselecteerde records".
void ToonExpSelectie();
