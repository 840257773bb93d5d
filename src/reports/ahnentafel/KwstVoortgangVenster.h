#pragma once
// The small progress window in which the ahnentafel is built or written: it
// does its work once, when it is activated, shows the slot and the person it
// is busy with, and closes itself when done. Terug or Escape while the work
// runs asks "Opbouw Afbreken ?" before the next step: Yes stops the work
// and leaves the window open (PersNr -1) until OK or Terug; No goes on as
// if nothing had been pressed.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"
#include "reports/ahnentafel/Voortgang.h"

class KwstVoortgangVenster : public forms::Form, public Voortgang {
 public:
  forms::Label KwartierenLabel{*this, "KwartierenLabel", {1020, 1080, 1275, 195}, "Aantal kwartieren:"};
  forms::TextBox Kwartieren{*this, "Kwartieren", {3240, 1080, 615, 285}, {.Locked = true, .TabStop = false}};
  forms::Label PersNrLabel{*this, "PersNrLabel", {1020, 1500, 1350, 195}, "Bezig met persoon:"};
  forms::TextBox PersoonsNr{*this, "PersoonsNr", {3240, 1500, 615, 285}, {.Locked = true, .TabStop = false}};
  forms::Label GeduldLabel{*this, "GeduldLabel", {2160, 2160, 1725, 195}, "Even geduld a.u.b.", {.Bold = true}};
  forms::CommandButton BackButton{*this, "BackButton", {60, 3660, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1620, 3660, 1455, 375}, "&OK", {.Default = true}};

  void ToonKwartieren(int16_t n) override;
  void ToonPersoon(int16_t nr) override;
  bool Afbreken() override;

 protected:
  KwstVoortgangVenster(std::string naam, std::string titel);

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
