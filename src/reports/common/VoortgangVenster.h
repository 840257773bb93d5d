#pragma once
// The small progress window in which a report is built or written: it does
// its work once, when it is activated, shows the count it has reached and
// the person it is busy with, and closes itself when done. Terug or Escape
// while the work runs asks "Opbouw Afbreken ?" before the next step: Yes
// stops the work and leaves the window open (PersNr -1) until OK or Terug;
// No goes on as if nothing had been pressed.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"
#include "reports/common/Voortgang.h"

// The name of the count's text box (its label is named with "Label" after
// it) and the label's caption.
struct VoortgangTeller {
  std::string naam;
  std::string label;
};

class VoortgangVenster : public forms::Form, public Voortgang {
 public:
  forms::Label AantalLabel;
  forms::TextBox Aantal;
  forms::Label PersNrLabel{*this, "PersNrLabel", {1020, 1500, 1350, 195}, "Bezig met persoon:"};
  forms::TextBox PersoonsNr{*this, "PersoonsNr", {3240, 1500, 615, 285}, {.Locked = true, .TabStop = false}};
  forms::Label GeduldLabel{*this, "GeduldLabel", {2160, 2160, 1725, 195}, "Even geduld a.u.b.", {.Bold = true}};
  forms::CommandButton BackButton{*this, "BackButton", {60, 3660, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1620, 3660, 1455, 375}, "&OK", {.Default = true}};

  void ToonAantal(int16_t n) override;
  void ToonPersoon(int16_t nr) override;
  bool Afbreken() override;

 protected:
  VoortgangVenster(std::string naam, std::string titel, const VoortgangTeller& teller);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int16_t& Cancel) override;

  // The work itself, run once at the first activation; true when the
  // window is to close itself.
  virtual bool Werk() = 0;

 private:
  void BackButton_Click();
  void OKButton_Click();

  std::string titel_;
  bool begonnen_ = false;
  bool bezig_ = false;
  int16_t persNrVoorAfbreken_ = 0;
};
