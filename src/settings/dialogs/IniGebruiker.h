/*
 * The user-details dialog: a text box for each part of name, address, phone, e-mail and membership
 * number, and a drop-down list for sex, which IniGebruiker.cpp fills and stores through its table
 * of fields.
 */
#pragma once
// The user's own name, address and membership number, which reports and
// exports name as their sender.
#include "settings/dialogs/IniDialoog.h"

class IniGebruiker : public IniDialoog {
 public:
  // Passes 9 as terugTab, so Terug and OK follow the nine text boxes, whose tab positions run 0 to
  // 8.
  IniGebruiker();

  forms::Label VoorlettersLabel{*this, "VoorlettersLabel", {240, 240, 3015, 255}, "Voorletters:"};
  forms::Label VoorlettersUitleg{*this, "VoorlettersUitleg", {240, 480, 3015, 255}, "(Voorletters en/of Voornaam)"};
  forms::TextBox VoorlettersTekst{*this, "VoorlettersTekst", {3360, 240, 5775, 315}, {.MaxLength = 80, .TabIndex = 0}};
  forms::Label AchternaamLabel{*this, "AchternaamLabel", {240, 795, 3015, 255}, "Uw Achternaam:"};
  forms::Label AchternaamUitleg{*this, "AchternaamUitleg", {240, 1035, 3015, 255}, "(Voorvoegsels vooraan)"};
  forms::TextBox AchternaamTekst{*this, "AchternaamTekst", {3360, 795, 5775, 315}, {.MaxLength = 80, .TabIndex = 1}};
  forms::Label GeslachtLabel{*this, "GeslachtLabel", {240, 1350, 3015, 255}, "Uw Geslacht:"};
  // TabIndex 11 puts the list after Terug (9) and OK (10), so Tab reaches it last.
  forms::ComboBox GeslachtBox{
      *this, "GeslachtBox", {3360, 1350, 2415, 315}, {.Style = forms::vbComboDropdownList, .TabIndex = 11}};
  forms::Label AdresLabel{*this, "AdresLabel", {240, 1905, 3015, 255}, "Adres:"};
  forms::Label AdresUitleg{*this, "AdresUitleg", {240, 2145, 3015, 255}, "(Straatnaam en huisnummer)"};
  forms::TextBox AdresTekst{*this, "AdresTekst", {3360, 1905, 5775, 315}, {.MaxLength = 80, .TabIndex = 2}};
  forms::Label PostcodeLabel{*this, "PostcodeLabel", {240, 2460, 3015, 255}, "Postcode en Woonplaats:"};
  // Postcode and place share one row under one label: the postcode box ends at 3360 + 1215 = 4575,
  // 120 before the place box starts at 4695.
  forms::TextBox PostcodeTekst{*this, "PostcodeTekst", {3360, 2460, 1215, 315}, {.MaxLength = 80, .TabIndex = 3}};
  forms::TextBox WoonplaatsTekst{*this, "WoonplaatsTekst", {4695, 2460, 4440, 315}, {.MaxLength = 80, .TabIndex = 4}};
  forms::Label LandLabel{*this, "LandLabel", {240, 3015, 3015, 255}, "Land:"};
  forms::TextBox LandTekst{*this, "LandTekst", {3360, 3015, 5775, 315}, {.MaxLength = 80, .TabIndex = 5}};
  forms::Label TelefoonLabel{*this, "TelefoonLabel", {240, 3570, 3015, 255}, "Telefoon:"};
  forms::TextBox TelefoonTekst{*this, "TelefoonTekst", {3360, 3570, 5775, 315}, {.MaxLength = 80, .TabIndex = 6}};
  // Stored in the INTERNET section, while every other text box here stores under Gebruiker.
  forms::Label EmailLabel{*this, "EmailLabel", {240, 4125, 3015, 255}, "E-mail adres:"};
  forms::TextBox EmailTekst{*this, "EmailTekst", {3360, 4125, 5775, 315}, {.MaxLength = 80, .TabIndex = 7}};
  forms::Label PWRLidLabel{*this, "PWRLidLabel", {240, 4680, 3015, 255}, "Lidnummer PWR:"};
  forms::TextBox PWRLidTekst{*this, "PWRLidTekst", {3360, 4680, 5775, 315}, {.MaxLength = 80, .TabIndex = 8}};

 private:
  // Both walk one table of text box, section, key and variable, so a new text box needs an entry
  // there as well as a member here.
  void VulVelden() override;
  void ZetInstellingen() override;
};
