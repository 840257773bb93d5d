#pragma once
// The window shared by the four file checks: an explanation, the check's
// option boxes (all ticked when it opens), a counter of the records done,
// "&Start Controle" and "&Terug". One run a showing: the report is shown in
// the text viewer, and the window closes when the viewer does.
#include <memory>
#include <vector>

#include "platform/forms/Forms.h"
#include "repair/ControleRapport.h"

// What tells one check window from another.
struct ControleVensterSoort {
  const char* naam;   // the window's class name
  const char* titel;  // its caption
  const char* toelichting;
  const char* tellerNaam;  // the counter box and its label
  const char* tellerLabelNaam;
  const char* tellerLabel;
  ControleSoort rapport;
};

class ControleVenster : public forms::Form {
 protected:
  explicit ControleVenster(const ControleVensterSoort& soort);

  // The option lines of the report, in the order of the boxes.
  virtual std::vector<ControleOptie> Opties() const = 0;
  virtual std::unique_ptr<ControleRegels> Regels() const = 0;

  // Where option box i and its label go.
  static forms::Rect VakPlek(int i) { return {600, 1020 + 420 * i, 255, 255}; }
  static forms::Rect LabelPlek(int i) { return {960, 1020 + 420 * i, 4455, 255}; }

 private:
  const ControleVensterSoort& soort_;  // before the controls, which are made from it

 public:
  forms::Label LabelToelichting{*this, "LabelToelichting", {600, 420, 7215, 255}, soort_.toelichting};
  forms::Label TellerLabel{*this, soort_.tellerLabelNaam, {600, 4560, 3255, 255}, soort_.tellerLabel};
  forms::TextBox Teller{*this, soort_.tellerNaam, {3960, 4500, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 10}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1815, 375}, "&Start Controle", {.TabIndex = 11}};

 protected:
  void Form_Load() override;

 private:
  void OKButton_Click();
  void BackButton_Click();
};

// Opties() from check boxes: the report text of each with whether it is
// ticked.
struct OptieVak {
  const forms::CheckBox& vak;
  const char* rapportTekst;
};
std::vector<ControleOptie> LeesOpties(std::initializer_list<OptieVak> vakken);
