#pragma once
// The position prompt: asks the new place of a child among the children of
// a relation (1 to 29) or of a relation among the relations of a person (1
// to 5), and answers it in VolgNr (-1 when cancelled). The caller moves the
// entry; a place beyond the last entry puts it last.
#include <cstdint>

#include "platform/forms/Forms.h"

class VolgNrDialoog : public forms::Form {
 public:
  // What sets the two windows apart: texts, upper bound and a slightly
  // different placing of the controls.
  struct Opzet {
    const char* caption;
    const char* prompt;
    int16_t hoogste;
    const char* bereikMelding;
    forms::Rect prompt_plaats;
    int labelTop;
    int veldTop;
    int knoppen;   // top of the buttons
    bool okEerst;  // OK comes before Terug in the tab order
  };

  VolgNrDialoog(const char* naam, const Opzet& opzet);

 private:
  const Opzet opzet_;

 public:
  forms::Label PromptTekst{*this, "PromptTekst", opzet_.prompt_plaats, opzet_.prompt};
  forms::Label VolgnrLabel{*this, "VolgnrLabel", {480, opzet_.labelTop, 615, 255}, "Volg Nr:"};
  forms::TextBox VolgNum{*this, "VolgNum", {1260, opzet_.veldTop, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::CommandButton BackButton{*this,
                                  "BackButton",
                                  {60, opzet_.knoppen, 1455, 375},
                                  "&Terug",
                                  {.Cancel = true, .TabIndex = opzet_.okEerst ? 2 : 1}};
  forms::CommandButton OKButton{
      *this, "OKButton", {1620, opzet_.knoppen, 1455, 375}, "&Opslaan", {.TabIndex = opzet_.okEerst ? 1 : 2}};

 protected:
  void Form_Load() override;

 private:
  void VolgNum_KeyDown(int16_t& KeyCode, int16_t Shift);
  // The range check of leaving the field; an empty field passes.
  bool WaardeGeldig();
  void OKButton_Click();
  void BackButton_Click();
};
