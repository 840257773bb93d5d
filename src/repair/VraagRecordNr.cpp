/*
 * A modal prompt for one record number, set up by a RecordVraag that gives its texts, the file and
 * record kind checked, and the Hoofdmodule member that takes the answer. Enter and leaving the box
 * run the same check. OK stores the number, Back stores -1, and closing by the close box leaves -1
 * through Form_Unload. Antwoord sets beantwoord_ before unloading, which is how Form_Unload tells
 * a chosen answer from a close.
 */
#include "repair/VraagRecordNr.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

VraagRecordNr::VraagRecordNr(const RecordVraag& vraag) : Form(vraag.naam), vraag_(vraag) {
  RecordNr.KeyDown = Bind(&VraagRecordNr::RecordNr_KeyDown);
  RecordNr.LostFocus = Bind(&VraagRecordNr::RecordNr_LostFocus);
  OKButton.Click = Bind(&VraagRecordNr::OKButton_Click);
  BackButton.Click = Bind(&VraagRecordNr::BackButton_Click);
}

void VraagRecordNr::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  if (*vraag_.titel) SetCaption(vraag_.titel);
  RecordNr.SetText("");
}

void VraagRecordNr::RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, vraag_.modus);
  // Cancel returns before the text is put back, so the box keeps what it held.
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNr.SetText(tekst);
  if (actie == kActieBevestigen && !tekst.empty()) {
    // The answer is cleared to 0 before the check, so no number from an earlier showing stays
    // while this one is checked.
    HM().*vraag_.antwoord = 0;
    NummerGeldig();
  }
}

bool VraagRecordNr::NummerGeldig() {
  std::string tekst = rt::Trim(rt::Left(RecordNr.Text(), 5));
  RecordNr.SetText(tekst);
  if (tekst.empty() || ControleerRecordNr(tekst, vraag_.soort, vraag_.vervolg)) return true;
  RecordNr.SetFocus();
  return false;
}

void VraagRecordNr::RecordNr_LostFocus() { NummerGeldig(); }

// OK checks the number again: OK may be pressed without the box being left,
// and a refused number (also one beyond the 16-bit range) must not reach the
// answer.
void VraagRecordNr::OKButton_Click() {
  if (!NummerGeldig()) return;
  Antwoord(static_cast<int16_t>(rt::Val(RecordNr.Text())));
}

void VraagRecordNr::BackButton_Click() { Antwoord(-1); }

void VraagRecordNr::Antwoord(int16_t waarde) {
  HM().*vraag_.antwoord = waarde;
  beantwoord_ = true;
  forms::Unload(*this);
}

// The close box cancels, as Back does.
void VraagRecordNr::Form_Unload(int16_t&) {
  if (!beantwoord_) HM().*vraag_.antwoord = -1;
}
