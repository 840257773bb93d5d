#pragma once
// What the six settings dialogs share: the window's place and size, the
// buttons Terug and OK, and the course of OK: check the fields, hand every
// field to IniZet, rewrite the settings file, close. A field left as the
// dialog showed it is no change of this program's own (IniWeergave.h).
// Terug closes and changes nothing. A dialog fills in its fields, their
// checks and what it stores.
#include <string>

#include "platform/forms/Forms.h"
#include "settings/IniClass.h"
#include "settings/IniWeergave.h"

class IniDialoog : public forms::Form {
 public:
  // No default button: Enter presses OK only when OK has the focus.
  forms::CommandButton BackButton;
  forms::CommandButton OKButton;

 protected:
  // Terug takes the tab position terugTab, OK the one after it.
  IniDialoog(std::string naam, std::string titel, int terugTab);

  void Form_Load() override;

  // Shows the current settings in the fields.
  virtual void VulVelden() = 0;
  // The fields' checks, run again by OK before anything is stored: a refused
  // field has shown its message and holds the focus.
  virtual bool VeldenGoed() { return true; }
  // Hands every field to IniZet, and does nothing else.
  virtual void ZetInstellingen() = 0;
  // What follows the rewrite of the settings file.
  virtual void NaSchrijven() {}

  // A text box shows a setting, and gives it back without blanks at either end.
  void ToonInstelling(forms::TextBox& veld, const std::string& sectie, const std::string& sleutel) const;
  void ZetInstelling(const std::string& sectie, const std::string& sleutel, const forms::TextBox& veld) const;

  IniClass ini;

 private:
  void OKButton_Click();
  void BackButton_Click();

  std::string titel_;
  IniWeergave weergave_{[this] { ZetInstellingen(); }};
};
