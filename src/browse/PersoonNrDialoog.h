#pragma once
// The person-number picker: a small prompt that asks for one person by
// number (checked when the field is left, with the names shown beside it),
// through the person picker, or by first name and surname, and hands the
// choice back in a shared variable. Four windows use it: the child to add
// to a relation, to remove from it or to move in its order, and the partner
// of a new relation.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

class PersoonNrDialoog : public forms::Form {
 public:
  // What sets the four windows apart.
  struct Opzet {
    const char* caption;
    const char* prompt;
    // The partner dialog: the answer goes to PartnerNr, there is no Terug
    // and OK is also the cancel button.
    bool partner = false;
    // The number is checked on leaving only when it changed since the field
    // got the focus.
    bool alleenGewijzigd = false;
  };

  PersoonNrDialoog(const std::string& naam, const Opzet& opzet);

 private:
  const Opzet opzet_;
  const int dx_;  // the partner dialog lies a little further right

 public:
  forms::Label PromptTekst{*this, "PromptTekst", {480 + dx_, 420, 3135, 255}, opzet_.prompt};
  forms::Label PersNrLabel{*this, "PersNrLabel", {480 + dx_, 960, 615, 255}, "Pers Nr:"};
  forms::TextBox RecordNr{*this, "RecordNr", {1320 + dx_, 960, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::CommandButton ZoekButton{*this, "ZoekButton", {2220 + dx_, 900, 1455, 375}, "&Zoek Persoon", {.TabIndex = 1}};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {480 + dx_, 1560, 1335, 255}, "Voornaam"};
  forms::TextBox VoorNm{*this, "VoorNm", {480 + dx_, 1920, 2775, 285}, {.MaxLength = 30, .TabIndex = 2}};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {3360 + dx_, 1560, 1335, 255}, "Achternaam"};
  forms::TextBox AchterNm{*this, "AchterNm", {3360 + dx_, 1920, 2775, 285}, {.MaxLength = 25, .TabIndex = 3}};
  // The partner dialog has no Terug: the button stays hidden there.
  forms::CommandButton BackButton{*this,
                                  "BackButton",
                                  {60, 3660, 1455, 375},
                                  "&Terug",
                                  {.Cancel = !opzet_.partner, .TabIndex = 4, .Visible = !opzet_.partner}};
  forms::CommandButton OKButton{
      *this,
      "OKButton",
      {opzet_.partner ? 120 : 1620, 3660, 1455, 375},
      opzet_.partner ? "&OK" : "&Opslaan",
      {.Cancel = opzet_.partner, .Default = opzet_.partner, .TabIndex = opzet_.partner ? 4 : 5}};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void Naam_KeyDown(forms::TextBox& naam, int16_t& KeyCode, int16_t Shift);
  void RecordNr_LostFocus();
  // Steps 1 to 6 of leaving the number field; false when it was refused.
  bool NummerGeldig();
  // Escape and F10 as the window's cancel button does.
  void Annuleer();
  void ZoekButton_Click();
  void OKButton_Click();
  void BackButton_Click();
  void Antwoord(int16_t nr);

  std::string bijFocus_;     // the number field's text when it got the focus
  int16_t relNr_ = 0;        // RelNr as the caller left it
  bool beantwoord_ = false;  // closed through OK or Terug
};
