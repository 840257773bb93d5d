/*
 * Runs the new-set dialog. The name field is upper-cased on focus, trimmed on every key and
 * checked against the listed sets when it loses focus or Enter confirms it. OK turns the typed
 * name into HM().ActieveSetNaam, validates it, makes the set's directories and files, and appends
 * it to the list of sets. It then updates the main window: either the set is recorded and its
 * menus come on, or the set menus and Open go off.
 */
#include "shell/NieuweSet.h"

#include <algorithm>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"
#include "shell/BestandenSet.h"
#include "shell/MenuWindow.h"

NieuweSet::NieuweSet() : Form("NieuweSet") {
  SetNaam.GotFocus = Bind(&NieuweSet::SetNaam_GotFocus);
  SetNaam.KeyDown = Bind(&NieuweSet::SetNaam_KeyDown);
  SetNaam.LostFocus = Bind(&NieuweSet::SetNaam_LostFocus);
  OKButton.Click = Bind(&NieuweSet::OKButton_Click);
  BackButton.Click = Bind(&NieuweSet::BackButton_Click);
}

void NieuweSet::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Nieuwe Bestandenset");
  SetNaam.SetText("");
  SetOmsch.SetText("");
  // A set another copy of the program listed meanwhile exists already.
  IniClass().SetLijstBijwerken();
}

void NieuweSet::SetNaam_GotFocus() { SetNaam.SetText(rt::UCase(rt::Trim(SetNaam.Text()))); }

// A name keeps no blank at either end while it is typed. The caret stays
// where it was in the remaining text; a text the filter put in whole gets
// the caret at its end.
void NieuweSet::SetNaam_KeyDown(int16_t& KeyCode, int16_t Shift) {
  const std::string oud = SetNaam.Text();
  std::string tekst = oud;
  int16_t actie = kActieGeen;
  // The key handler may rewrite the text and reports through actie whether the key cancels or
  // confirms.
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  std::string nieuw = rt::Trim(tekst);
  if (nieuw != oud) {
    int caret = static_cast<int>(nieuw.size());
    // When only the trim changed the text, the caret moves left by the leading blanks removed. For
    // example, with oud "  AB" and the caret at 3 (between A and B), voorloop is 2 and the caret
    // becomes clamp(1, 0, 2) = 1, still between A and B.
    if (tekst == oud) {
      int voorloop = static_cast<int>(oud.size() - rt::LTrim(oud).size());
      caret = std::clamp(SetNaam.SelStart() - voorloop, 0, caret);
    }
    SetNaam.SetText(nieuw);
    SetNaam.SetSelStart(caret);
  }
  // The check runs after the trim, so it compares the trimmed text.
  if (actie == kActieBevestigen) ControleerNaam();
}

void NieuweSet::SetNaam_LostFocus() { ControleerNaam(); }

void NieuweSet::ControleerNaam() {
  SetNaam.SetText(rt::UCase(SetNaam.Text()));
  IniClass ini;
  // List positions run from 1 through the count inclusive.
  for (int16_t i = 1, n = ini.AantalBestandenSets(); i <= n; ++i) {
    if (ini.bestandenset(i) == SetNaam.Text()) {
      forms::MsgBox("Deze bestandenset bestaat al", forms::vbExclamation);
      SetNaam.SetFocus();
      return;
    }
  }
}

void NieuweSet::OKButton_Click() {
  std::string& actief = HM().ActieveSetNaam;
  std::string naam = rt::Trim(SetNaam.Text());
  // Only the part before the first comma counts. For example, " Abc,x " trims to "Abc,x", is cut
  // to "Abc" and is then upper-cased to "ABC". An empty result becomes kGeenSetActief.
  naam = naam.substr(0, naam.find(','));
  actief = naam.empty() ? kGeenSetActief : rt::UCase(naam);
  std::string oms;
  if (actief == kGeenSetActief) {
    forms::MsgBox("Geen Bestandenset gekozen", forms::vbExclamation);
  } else if (!GeldigeSetNaam(actief)) {
    MeldOngeldigeSetNaam(actief);
    actief = kGeenSetActief;
  } else if (std::string tekens = TekensBuitenDos(actief); !tekens.empty()) {
    MeldTekensBuitenDos(actief, tekens);
    actief = kGeenSetActief;
  } else if (!MaakSet()) {
    actief = kGeenSetActief;
  } else {
    IniClass ini;
    oms = rt::Trim(SetOmsch.Text());
    int16_t n = ini.AantalBestandenSets();
    bool bekend = false;
    for (int16_t i = 1; i <= n && !bekend; ++i) bekend = rt::UCase(ini.bestandenset(i)) == SetNaam.Text();
    // A name already listed is not appended again. Otherwise, with 3 sets listed, the settings get
    // Set4 = NAAM,description.
    if (!bekend) ini.IniZet("Sets", "Set" + rt::CStr(n + 1), actief + "," + oms);
  }

  MenuWindow& hoofd = forms::get<MenuWindow>();
  hoofd.Statusbalk.SetText(kStatusTekst + actief + "," + oms);
  if (SetIsOpen()) {
    IniClass ini;
    ini.IniZet("Systeem", "Set", actief);
    ini.IniZet("Systeem", "SetOms", oms);
    ini.IniSchrijf();
    hoofd.SetGeopend();
  } else {
    // Unlike GeenSetGeopend, this path also switches Open off.
    hoofd.ZetSetMenus(false);
    hoofd.ZetIni.SetEnabled(false);
    hoofd.OpenSet.SetEnabled(false);
  }
  // The record numbers go back to 0 whatever the outcome, so no number from an earlier set stays
  // current.
  HM().PersNr = 0;
  HM().RelNr = 0;
  HM().OpmNr = 0;
  forms::Unload(*this);
}

// Every directory is made when it is missing; a failure to make one stops
// the creation, so no set is half made.
bool NieuweSet::MaakSet() {
  SetPaden paden = PadenVanSet(HM().ActieveSetNaam);
  // The data directory comes first, then the set's own directory and its text directory. The ||
  // stops at the first failure, so later directories are not attempted.
  if (!MaakMap(IniClass().DataDir()) || !MaakMap(paden.map) || !MaakMap(paden.tekst)) return false;
  return OpenRecordBestanden(paden, Plaatsbestand::AlleenEigen);
}

void NieuweSet::BackButton_Click() { forms::Unload(*this); }
