/*
 * Holds the helpers shared by the open and delete dialogs. VulSetLijst builds the combo from the
 * settings, ZoekInPicklist finds entries in it, ToonActieveSet reconciles HM().ActieveSetNaam with
 * the list and the settings, and MenusNaTerug turns the set menus off after Terug. While the list
 * is filled the placeholder sits at position 0, so searches start at 1.
 */
#include "shell/SetLijst.h"

#include "base/Hoofdmodule.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"
#include "shell/BestandenSet.h"
#include "shell/MenuWindow.h"

namespace {

// The settings hold at most this many sets (Set1 .. Set99); asking for the
// next key would only bring the settings' message for an unknown key.
constexpr int16_t kMaxSets = 99;

}  // namespace

int16_t ZoekInPicklist(const forms::ComboBox& lijst, const std::string& naam) {
  for (int16_t i = 1;; ++i) {
    // When nothing matches, the result equals ListCount, which callers test with <.
    if (i >= lijst.ListCount()) return i;
    const std::string& regel = lijst.List(i);
    if (regel.empty() || regel.substr(0, regel.find(',')) == naam) return i;
  }
}

void VulSetLijst(forms::ComboBox& lijst) {
  IniClass ini;
  ini.SetLijstBijwerken();
  lijst.Clear();
  lijst.AddItem(kGeenSetAanwezig);
  for (int16_t k = 1; k <= kMaxSets; ++k) {
    std::string naam = ini.bestandenset(k);
    // The name is added before the break, so the empty name that ends the list stays as its last
    // entry.
    lijst.AddItem(naam);
    if (naam.empty()) break;
    std::string oms = ini.BestandenSetOms(k);
    if (oms.empty()) continue;
    int16_t plaats = ZoekInPicklist(lijst, naam);
    // A description is joined by replacing the entry in place: for example, OMA at position 2
    // becomes "OMA,familie" at position 2.
    std::string regel = lijst.List(plaats) + "," + oms;
    lijst.RemoveItem(plaats);
    lijst.AddItem(regel, plaats);
  }
  int16_t plaats = ZoekInPicklist(lijst, kGeenSetAanwezig);
  // The placeholder is taken out once filling is done.
  if (plaats < lijst.ListCount()) lijst.RemoveItem(plaats);
}

void ToonActieveSet(forms::ComboBox& lijst, const std::string& vorigeNaam) {
  IniClass ini;
  std::string& actief = HM().ActieveSetNaam;
  int16_t index = 0;
  if (!IsPlaatshouder(actief)) {
    actief = rt::UCase(actief);
    index = ini.BestandenSetIndex(actief);
    // An index of 0 means the name is not in the list of sets.
    if (index == 0) {
      forms::MsgBox("MORIVANT.INI geeft ongeldige actieve bestandenset", forms::vbCritical);
      actief = kGeenSetActief;
    }
  }
  std::string tekst = actief;
  if (index > 0 && !ini.BestandenSetOms(index).empty()) tekst += "," + ini.BestandenSetOms(index);
  lijst.SetText(tekst);
  forms::get<MenuWindow>().Statusbalk.SetText(kStatusTekst + tekst);
  // The settings are written only when the active name changed and is a real set.
  if (actief != vorigeNaam && !IsPlaatshouder(actief)) {
    ini.IniZet("Systeem", "Set", actief);
    ini.IniZet("Systeem", "SetOms", ini.BestandenSetOms(index));
    ini.IniSchrijf();
  }
}

void MenusNaTerug() {
  // Only exactly kGeenSetActief turns the menus off; the placeholder name leaves them as they are.
  if (HM().ActieveSetNaam != kGeenSetActief) return;
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.ZetSetMenus(false);
  hoofd.ZetIni.SetEnabled(false);
}
