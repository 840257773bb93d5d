/*
 * The shared course of a settings dialog: loading places the window, sets the title, fills the
 * fields and then lets weergave_ note them as shown; OK checks, stores through weergave_, rewrites
 * the file, runs NaSchrijven and unloads.
 */
#include "settings/dialogs/IniDialoog.h"

#include "platform/runtime/Text.h"

IniDialoog::IniDialoog(std::string naam, std::string titel, int terugTab)
    : Form(std::move(naam)),
      BackButton{*this, "BackButton", {120, 5640, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = terugTab}},
      OKButton{*this, "OKButton", {1695, 5640, 1455, 375}, "&OK", {.TabIndex = terugTab + 1}},
      titel_(std::move(titel)) {
  OKButton.Click = Bind(&IniDialoog::OKButton_Click);
  BackButton.Click = Bind(&IniDialoog::BackButton_Click);
}

void IniDialoog::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(titel_);
  VulVelden();
  // Comes after VulVelden, so that weergave_ notes the fields as the dialog fills them.
  weergave_.Getoond();
}

void IniDialoog::ToonInstelling(forms::TextBox& veld, const std::string& sectie, const std::string& sleutel) const {
  veld.SetText(ini.IniWaarde(sectie, sleutel));
}

void IniDialoog::ZetInstelling(const std::string& sectie, const std::string& sleutel,
                               const forms::TextBox& veld) const {
  ini.IniZet(sectie, sleutel, rt::Trim(veld.Text()));
}

void IniDialoog::OKButton_Click() {
  // A refused field returns here, before anything is stored or written.
  if (!VeldenGoed()) return;
  weergave_.Zet();
  ini.IniSchrijf();
  NaSchrijven();
  forms::Unload(*this);
}

void IniDialoog::BackButton_Click() { forms::Unload(*this); }
