/*
 * Runs the open-set dialog. Loading fills the combo from the settings and shows the active set; OK
 * cuts the chosen entry at its comma, opens that set's record files and, on success, records it in
 * the settings. Both OK and Terug update the main window's menus and unload the dialog.
 */
#include "shell/OpenSetForm.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"
#include "shell/BestandenSet.h"
#include "shell/MenuWindow.h"
#include "shell/SetLijst.h"

OpenSetForm::OpenSetForm() : Form("OpenSetForm") {
  SetPicklist.KeyDown = Bind(&OpenSetForm::SetPicklist_KeyDown);
  OKButton.Click = Bind(&OpenSetForm::OKButton_Click);
  CancelButton.Click = Bind(&OpenSetForm::CancelButton_Click);
}

void OpenSetForm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Open Bestandendset");
  // The name is saved before the list is filled, so ToonActieveSet can tell whether the active set
  // changed while it checked it.
  std::string vorigeNaam = HM().ActieveSetNaam;
  VulSetLijst(SetPicklist);
  ToonActieveSet(SetPicklist, vorigeNaam);
}

// Escape and F10 leave the dialog as Terug does; Enter does not confirm it.
void OpenSetForm::SetPicklist_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = SetPicklist.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return CancelButton_Click();
  SetPicklist.SetText(tekst);
}

void OpenSetForm::OKButton_Click() {
  std::string& actief = HM().ActieveSetNaam;
  const std::string& tekst = SetPicklist.Text();
  // An entry reads NAME,description, so "OMA,familie" gives OMA. An empty field gives
  // kGeenSetActief, and the dialog then stays open.
  actief = tekst.empty() ? kGeenSetActief : tekst.substr(0, tekst.find(','));
  if (actief == kGeenSetActief) {
    forms::MsgBox("Geen Bestandenset gekozen", forms::vbExclamation);
    return;
  }
  // The placeholder entry is no set: it skips validation and opening and goes straight on to the
  // status line.
  if (actief != kGeenSetAanwezig) {
    actief = rt::UCase(actief);
    if (!GeldigeSetNaam(actief)) {
      MeldOngeldigeSetNaam(actief);
      SluitRecordBestanden();
      actief = kGeenSetActief;
    } else if (!OpenRecordBestanden(PadenVanSet(actief), Plaatsbestand::OfCentraal)) {
      actief = kGeenSetActief;
    }
  }

  std::string status = kStatusTekst + actief;
  if (SetIsOpen()) {
    IniClass ini;
    // The description is taken from the settings by the set's index, not from the combo's text.
    std::string oms = ini.BestandenSetOms(ini.BestandenSetIndex(actief));
    if (!oms.empty()) status += "," + oms;
    ini.IniZet("Systeem", "Set", actief);
    ini.IniZet("Systeem", "SetOms", oms);
    ini.IniSchrijf();
  }
  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.Statusbalk.SetText(status);
  if (SetIsOpen()) {
    hoofd.SetGeopend();
  } else {
    hoofd.GeenSetGeopend();
  }
  forms::Unload(*this);
}

void OpenSetForm::CancelButton_Click() {
  MenusNaTerug();
  forms::Unload(*this);
}
