/*
 * A test window for driving the entry-field services by hand. The person-number field sends each
 * key through VerwerkToets, and Zoek fills the fields from a name search. Each VraagButton opens
 * one record-number prompt modally, then shows the number that the prompt left in the shared
 * state. Unloading the window ends the program, so Terug, Escape (through the key filter) and
 * closing it all stop the run.
 */
#include "support/ProefInvoer.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "browse/KoppelVensters.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "repair/VraagOpmRecord.h"
#include "repair/VraagPersRecord.h"
#include "repair/VraagPersVervolg.h"
#include "repair/VraagRelRecord.h"
#include "repair/VraagRelVervolg.h"
#include "support/ProefSet.h"

ProefInvoer::ProefInvoer() : Form("ProefInvoer") {
  PersoonNr.KeyDown = Bind(&ProefInvoer::PersoonNr_KeyDown);
  ZoekButton.Click = Bind(&ProefInvoer::ZoekButton_Click);
  VraagButton.Click = Bind(&ProefInvoer::VraagButton_Click);
  BackButton.Click = Bind(&ProefInvoer::BackButton_Click);
}

void ProefInvoer::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Proef Invoer");
}

void ProefInvoer::Form_Unload(int16_t&) { forms::End(); }

// The text goes through the filter and is written back only when the filter did not ask to cancel.
// On cancel, the window unloads instead, and the edited text is dropped.
void ProefInvoer::PersoonNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = PersoonNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  PersoonNr.SetText(tekst);
}

void ProefInvoer::ZoekButton_Click() {
  std::string voornaam = VoorNaam.Text();
  std::string achternaam = AchterNaam.Text();
  // A result of zero or below leaves every field as it was. Otherwise the number and the two
  // names, as held after the call, are put back in the fields.
  int16_t nr = ZoekPersoonOpNaam(voornaam, achternaam, "*");
  if (nr <= 0) return;
  PersoonNr.SetText(rt::CStr(nr));
  VoorNaam.SetText(voornaam);
  AchterNaam.SetText(achternaam);
}

// Each prompt as the repair menu shows it; the answer is shown afterwards.
void ProefInvoer::VraagButton_Click(int Index) {
  // Captions are set only for the first two prompts. Index 4, and any other index, falls to the
  // default. The answer is read from the shared state after the modal Show returns.
  Hoofdmodule& hm = HM();
  switch (Index) {
    case 0:
      forms::get<VraagPersRecord>().SetCaption("Corrigeren van een normaal Persoonsrecord");
      forms::get<VraagPersRecord>().Show(forms::vbModal);
      Antwoord.SetCaption("PersNr " + rt::CStr(hm.PersNr));
      break;
    case 1:
      forms::get<VraagRelRecord>().SetCaption("Corrigeren van een normaal Relatierecord");
      forms::get<VraagRelRecord>().Show(forms::vbModal);
      Antwoord.SetCaption("RelNr " + rt::CStr(hm.RelNr));
      break;
    case 2:
      forms::get<VraagOpmRecord>().Show(forms::vbModal);
      Antwoord.SetCaption("OpmNr " + rt::CStr(hm.OpmNr));
      break;
    case 3:
      forms::get<VraagPersVervolg>().Show(forms::vbModal);
      Antwoord.SetCaption("PersNr " + rt::CStr(hm.PersNr));
      break;
    default:
      forms::get<VraagRelVervolg>().Show(forms::vbModal);
      Antwoord.SetCaption("RelNr " + rt::CStr(hm.RelNr));
      break;
  }
}

// Unloading runs Form_Unload, which ends the program.
void ProefInvoer::BackButton_Click() { forms::Unload(*this); }

namespace proef {

// The shared state is reset and the windows are linked before the set is written, so the prompts
// find a fresh state and the open files 1 to 4. The window is shown modelessly.
void StartInvoer() {
  HM() = Hoofdmodule{};
  KoppelVensters();
  BouwProefSet();
  forms::get<ProefInvoer>().Show();
}

}  // namespace proef
