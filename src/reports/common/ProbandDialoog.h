#pragma once
// "Nummer Proband": the start dialog of the ahnentafel reports, and with
// another caption and prompt ("Nummer Stamouder") of the descendant
// reports. The user types a person number, picks a person (F2 or Zoek
// Persoon) or searches by name; OK sets PersNr and runs the report's chain
// of windows. A chain that was cancelled leaves the dialog loaded, so that
// the next use shows the same number and names again.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/Forms.h"

class ProbandDialoog : public forms::Form {
 public:
  forms::Label PromptTekst{*this, "PromptTekst", {540, 420, 4215, 255}, "Geef het Persoonsnummer van de Proband"};
  forms::Label PersNrLabel{*this, "PersNrLabel", {540, 960, 615, 255}, "Pers Nr:"};
  forms::TextBox RecordNr{*this, "RecordNr", {1380, 960, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::CommandButton ZoekButton{*this, "ZoekButton", {2280, 900, 1455, 375}, "&Zoek Persoon", {.TabIndex = 5}};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {540, 1560, 1335, 255}, "Voornaam"};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {3420, 1560, 1335, 255}, "Achternaam"};
  forms::TextBox VoorNm{*this, "VoorNm", {540, 1920, 2775, 285}, {.MaxLength = 30, .TabIndex = 1}};
  forms::TextBox AchterNm{*this, "AchterNm", {3420, 1920, 2775, 285}, {.MaxLength = 25, .TabIndex = 2}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 3660, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 3}};
  forms::CommandButton OKButton{*this, "OKButton", {1620, 3660, 1455, 375}, "&OK", {.Default = true, .TabIndex = 4}};

 protected:
  // achterNmOpEnter: Enter in the surname field trims it at once. wie:
  // "Proband" or "Stamouder", for the caption and the prompt.
  ProbandDialoog(std::string naam, bool achterNmOpEnter, std::string wie = "Proband");

  void Form_Load() override;

  // The report's windows after the proband has been chosen (PersNr).
  virtual void Keten() = 0;

  // Shows a window of the chain modally; false when it cancelled or failed.
  template <class Venster>
  static bool Stap() {
    forms::get<Venster>().Show(forms::vbModal);
    return !Afgebroken();
  }
  static bool Afgebroken();

  // Shows the report file in the viewer (html: the report's own HTML choice
  // for the viewer's Save As), then closes the dialog.
  void ToonRapport(const std::string& pad, const std::string& titel, std::optional<bool> html = std::nullopt);

 private:
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RecordNr_LostFocus();
  void NaamVeld_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift);
  void NaamVeld_LostFocus(forms::TextBox& veld);
  void ZoekButton_Click();
  void OKButton_Click();
  void BackButton_Click();

  bool achterNmOpEnter_;
  std::string wie_;
};
