/*
 * Wires the number and text fields of the descendant options dialogs. Each number field's rule is
 * kept under the field's address in regels_. Its keys go through the shared key filter, and Enter
 * or leaving the field runs ControleerGetal unless terug_ marks a cancel in progress. Choices
 * reach the settings through the IniWeergave member only when OpslaanVelden is "J".
 */
#include "reports/descendants/GenOptieVenster.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

void GenOptieVenster::GetalVeld(forms::TextBox& veld, const genopties::VeldRegel& regel, bool enterControleert) {
  // insert_or_assign lets a field be registered again with a new rule. GetalGoed looks the rule up
  // with at, which throws for a field never registered.
  regels_.insert_or_assign(&veld, regel);
  // Entering a number field clears terug_, so checks resume on every later leave.
  veld.GotFocus = [this] { terug_ = false; };
  veld.KeyDown = [this, &veld, enterControleert](int16_t& KeyCode, int16_t Shift) {
    GetalToets(veld, KeyCode, Shift, enterControleert);
  };
  veld.LostFocus = [this, &veld] { GetalVerlaten(veld); };
}

void GenOptieVenster::TekstVelden(std::initializer_list<forms::TextBox*> velden) {
  for (forms::TextBox* veld : velden) {
    veld->LostFocus = [veld] { veld->SetText(rt::Trim(veld->Text())); };
  }
}

bool GenOptieVenster::GetalGoed(forms::TextBox& veld) {
  if (genopties::ControleerGetal(veld, regels_.at(&veld))) return true;
  veld.SetFocus();
  return false;
}

void GenOptieVenster::Terug() {
  terug_ = true;
  HM().PersNr = -1;
  forms::Unload(*this);
}

void GenOptieVenster::GetalToets(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift, bool enterControleert) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  // A cancel leaves the text unchanged and skips the check.
  if (actie == kActieAnnuleren) return Terug();
  veld.SetText(tekst);
  if (actie == kActieBevestigen && enterControleert) GetalVerlaten(veld);
}

void GenOptieVenster::GetalVerlaten(forms::TextBox& veld) {
  if (!terug_) GetalGoed(veld);
}

void GenOptieVenster::BewaarKeuzes() const {
  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") != "J") return;
  weergave_.Zet();
  ini.IniSchrijf();
}
