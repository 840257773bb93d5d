#pragma once
// The progress window "Vervang Plaatscode": when shown, it replaces the old
// place code of CorrPltsAlg by the new one in every person and relation
// record, shows the record it is at and the number of fields replaced, and
// waits for OK.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrPltsTemp : public forms::Form {
 public:
  CorrPltsTemp();

  forms::Label SchrijfLabel{*this, "SchrijfLabel", {600, 360, 4455, 255}, "Vervangen van de Plaatscodes"};
  forms::Label VervangingenLabel{*this, "VervangingenLabel", {600, 960, 2535, 255}, "Aantal vervangingen:"};
  forms::TextBox Vervangingen{*this, "Vervangingen", {3240, 900, 975, 315}, "1", {.Locked = true, .TabStop = false}};
  forms::Label PersNrLabel{*this, "PersNrLabel", {600, 1440, 2535, 255}, "Bezig met persoonsrecord:"};
  forms::TextBox PersoonsNr{*this, "PersoonsNr", {3240, 1380, 975, 315}, "1", {.Locked = true, .TabStop = false}};
  forms::Label RelNrLabel{*this, "RelNrLabel", {600, 1920, 2535, 255}, "Bezig met relatierecord:"};
  forms::TextBox RelatieNr{*this, "RelatieNr", {3240, 1860, 975, 315}, "1", {.Locked = true, .TabStop = false}};
  forms::Label GeduldLabel{*this, "GeduldLabel", {600, 2640, 3015, 255}, "Even geduld a.u.b.", {.Bold = true}};
  forms::CommandButton OKButton{*this, "OKButton", {120, 3660, 1455, 375}, "&OK", {.Default = true}};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void OKButton_Click();
  void Vervang();

  bool gedaan_ = false;
};
