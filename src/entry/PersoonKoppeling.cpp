/*
 * Fills, links and checks the number and name boxes of a person named in the edit windows.
 * KoppelOpNaam acts only on an empty number box and NamenBijNummer only on a filled one, so a save
 * can call both in turn and each lets the other's case pass.
 */
#include "entry/PersoonKoppeling.h"

#include <cstdint>
#include <string>

#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "text/PersoonTekst.h"

void VulVakken(const GenoemdePersoon& persoon, forms::TextBox& nr, forms::TextBox& voornaam,
               forms::TextBox& achternaam) {
  std::string voor, achter;
  NamenMetStandaard(persoon, "", voor, achter);
  nr.SetText(NrTekst(persoon.nr));
  voornaam.SetText(voor);
  achternaam.SetText(achter);
}

NaamKoppeling KoppelOpNaam(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam,
                           const char* geslacht) {
  if (!rt::Trim(nr.Text()).empty()) return NaamKoppeling::Niemand;
  std::string voor = rt::Trim(voornaam.Text());
  std::string achter = rt::Trim(achternaam.Text());
  const int16_t gevonden = ZoekPersoonOpNaam(voor, achter, geslacht);
  if (gevonden >= 1) {
    nr.SetText(NrTekst(gevonden));
    voornaam.SetText(voor);
    achternaam.SetText(achter);
    return NaamKoppeling::Gevonden;
  }
  nr.SetText("");
  // With nothing found, only filled names refuse the save; two blank name boxes mean no person is
  // linked.
  if (rt::Trim(voornaam.Text()).empty() && rt::Trim(achternaam.Text()).empty()) return NaamKoppeling::Niemand;
  voornaam.SetFocus();
  return NaamKoppeling::Geweigerd;
}

bool NamenBijNummer(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam, const char* melding) {
  if (rt::Trim(nr.Text()).empty()) return true;
  std::string voor, achter, nrTekst;
  // The number is read with Val, so "12abc" counts as 12, and both sides of the comparison are
  // trimmed, so blanks around a stored name do not cause a refusal.
  PersoonNaam(static_cast<int16_t>(rt::Val(rt::Trim(nr.Text()))), voor, achter, nrTekst);
  if (rt::Trim(voornaam.Text()) == rt::Trim(voor) && rt::Trim(achternaam.Text()) == rt::Trim(achter)) return true;
  forms::MsgBox(melding, forms::vbExclamation);
  voornaam.SetFocus();
  return false;
}
